#pragma once
// Small table sheets for tests: a store on its own object whose sheets are given as rows.
#include "engine/TestLoop.h"
#include "shell/AutoXmlParser.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace shelltest {

// A sheet from its column names and rows of cells in that order.
inline shell::Sheet sheetOf(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows) {
    shell::Sheet sheet;
    for (auto& c : columns) sheet[c];
    for (auto& row : rows)
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i) sheet[columns[i]].push_back(row[i]);
    return sheet;
}

// Publishes an empty table store on a new object; the test fills `xmlData` itself.
inline shell::AutoXmlParser& tableStore(engine::TestLoop& loop) {
    auto* store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
    shell::AutoXmlParser::Instance = store;
    store->isInit = true;
    return *store;
}

}  // namespace shelltest
