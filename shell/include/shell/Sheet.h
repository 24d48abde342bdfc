#pragma once
// A table sheet as the table store keeps it: column name to the column's cells, in row order.
// Every cell is text; callers parse a cell each time they use it. Maps compare transparently,
// so lookups by a string view or a literal allocate nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shell {

using SheetColumn = std::vector<std::string>;
using Sheet = std::map<std::string, SheetColumn, std::less<>>;
using SheetMap = std::map<std::string, Sheet, std::less<>>;

}  // namespace shell
