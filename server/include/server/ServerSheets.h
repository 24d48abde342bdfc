#pragma once
// The server's reads of the table store, in one place. A lookup that finds nothing, or a cell
// that is not a number where a rule needs one, throws SheetError naming the sheet, column and key.
#include <cstdint>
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
    static int64_t int64Where(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                              const std::string& column);
    // A rate, parsed as a 32-bit float.
    static float floatWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                            const std::string& column);
    static float floatWhere(const std::string& sheet, const std::string& keyColumn, int key, const std::string& column) {
        return floatWhere(sheet, keyColumn, std::to_string(key), column);
    }
    // The cell as stored; "" when the sheet, the row or the column is missing.
    static std::string textWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                                 const std::string& column);
    // Whether a row's key column holds `key`.
    static bool hasRow(const std::string& sheet, const std::string& keyColumn, const std::string& key);
    // A cell of a column read whole; `where` names it in the error.
    static int intCell(const std::string& cell, const std::string& where);
    static std::vector<std::string> column(const std::string& sheet, const std::string& column);
};

}  // namespace server
