#pragma once
// Reading save-file objects field by field. Every failure throws FileFormatError naming the key,
// so a reader can build its records aside and keep nothing of a file it cannot load.
#include "engine/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

namespace jsonf {

using engine::Json;

// The value must be present and of that kind.
int integer(const Json& o, const char* key);
int64_t integer64(const Json& o, const char* key);
bool boolean(const Json& o, const char* key);
std::string text(const Json& o, const char* key);
// A text or null.
std::optional<std::string> optText(const Json& o, const char* key);
// Parsed from the value's text: a JSON number or a string holding one.
int intFromText(const Json& o, const char* key);
int64_t int64FromText(const Json& o, const char* key);
float floatFromText(const Json& o, const char* key);
// Arrays (null or absent reads as empty when `required` is false).
std::vector<int> intList(const Json& o, const char* key, bool required = true);
std::vector<std::string> textList(const Json& o, const char* key, bool required = true);
const Json& array(const Json& o, const char* key);

// A float written as the shortest decimal that reads back as the same float (0.1f is 0.1).
Json floatValue(float f);
// Compact one-line text; invalid UTF-8 in a text is replaced rather than failing the write.
std::string render(const Json& j);

}  // namespace jsonf

}  // namespace server
