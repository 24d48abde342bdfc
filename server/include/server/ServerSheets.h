#pragma once
// The server's reads of the table store, in one place. Lookups that find nothing, or a cell that
// is not a number where a rule needs one, throw SheetError naming the sheet, column and key.
#include <optional>
#include <string>
#include <vector>

class ServerSheets {
public:
    // Where the sheets come from: the game's table store, or a test's own.
    class Source {
    public:
        virtual ~Source() = default;
        // "" when the sheet, column or row does not exist.
        virtual std::string cell(const std::string& sheet, const std::string& column, int row) = 0;
        // The cell of `column` in the first row whose `keyColumn` cell equals `key`; "" when none.
        virtual std::string find(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                                 const std::string& column) = 0;
        // The whole column; none when the sheet or column does not exist.
        virtual std::optional<std::vector<std::string>> column(const std::string& sheet,
                                                               const std::string& column) = 0;
    };

    // nullptr: the table store.
    static void setSource(Source* s);
    static Source& source();

    static int intAt(const std::string& sheet, const std::string& column, int row);
    static int intWhere(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                        const std::string& column);
    static int intWhere(const std::string& sheet, const std::string& keyColumn, int key, const std::string& column) {
        return intWhere(sheet, keyColumn, std::to_string(key), column);
    }
    static std::vector<std::string> column(const std::string& sheet, const std::string& column);
};
