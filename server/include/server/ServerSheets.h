#pragma once
// The server's reads of the table store, in one place. A lookup that finds nothing, or a cell
// that is not a number where a rule needs one, throws SheetError naming the sheet, column and key.
#include <string>
#include <vector>

namespace server {

class ServerSheets {
public:
    static int intAt(const std::string& sheet, const std::string& column, int row);
    static int intWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                        const std::string& column);
    static int intWhere(const std::string& sheet, const std::string& keyColumn, int key, const std::string& column) {
        return intWhere(sheet, keyColumn, std::to_string(key), column);
    }
    static std::vector<std::string> column(const std::string& sheet, const std::string& column);
};

}  // namespace server
