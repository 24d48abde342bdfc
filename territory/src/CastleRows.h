#pragma once
// The castle's sheet lookups, shared by the castle screen and its level table: a cell of the row
// whose "idataindex" is the key. A row the content lacks, or a cell that is no number where one
// is read, is a logged content error naming sheet and key; the caller then leaves its label as
// it is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace territory::castle {

bool hasRow(std::string_view sheet, int64_t key);
// The same, logging a missing row as a content error.
bool present(std::string_view sheet, int64_t key);
// The cell, or none (logged) when the row is missing.
std::optional<std::string> cell(std::string_view sheet, int64_t key, std::string_view column);
// The cell as a whole number, or none (logged) when the row is missing or the cell is no number.
std::optional<int64_t> number(std::string_view sheet, int64_t key, std::string_view column);
// A rate cell as the percent the screen shows: the integer part of (x - 0.99) x 100 in single
// precision (1.05 gives 5, 1.1 gives 11, 1.0 gives 0); a trailing "%" is allowed. None (logged)
// when the row is missing or the cell is no number.
std::optional<int> percent(std::string_view sheet, int64_t key, std::string_view column);
// The same for a cell's text.
std::optional<int> percentOf(std::string_view text);
// The player's territory row ("99010003": 99010003); none (logged) without a player state or
// when the index is no number.
std::optional<int64_t> playerRow();

}  // namespace territory::castle
