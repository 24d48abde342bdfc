#pragma once
// Parsing outside text (content files, save files, settings, replies) into JSON trees. Never
// throws: malformed text, numbers out of range and nesting deeper than the limit are errors
// reported through `error`, so one bad file can never end the game.
#include "engine/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nested deeper than this are refused before a tree is built.
inline constexpr int kMaxJsonNesting = 256;

// The deepest nesting of arrays and objects in `text` (brackets inside strings do not count).
// The scan stops as soon as the depth passes `limit`, returning limit + 1.
int jsonNestingDepth(std::string_view text, int limit = kMaxJsonNesting);

// The parsed tree, or nullopt with a one-line reason in `error` (when given).
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr,
                              int maxNesting = kMaxJsonNesting);

}  // namespace engine
