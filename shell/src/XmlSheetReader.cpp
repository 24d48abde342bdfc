// XML sheet assets: rows are the document element's child elements, cells their child elements.
#include "shell/SheetReader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cstring>

namespace sheetreader {
namespace {

bool isText(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

void appendTextBeneath(const pugi::xml_node& node, std::string& out) {
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        if (isText(c))
            out += c.value();
        else if (c.type() == pugi::node_element)
            appendTextBeneath(c, out);
    }
}

// All text beneath the cell, concatenated; the usual single text child is taken as it is.
std::string innerText(const pugi::xml_node& cell) {
    auto first = cell.first_child();
    if (!first) return {};
    if (isText(first) && !first.next_sibling()) return first.value();
    std::string out;
    appendTextBeneath(cell, out);
    return out;
}

size_t countElements(const pugi::xml_node& parent) {
    size_t n = 0;
    for (auto c = parent.first_child(); c; c = c.next_sibling()) n += c.type() == pugi::node_element;
    return n;
}

// Rows of one sheet mostly list their cells in the same order, so the column of the cell at a
// position is remembered and only looked up again when the name differs.
class ColumnCache {
public:
    ColumnCache(Sheet& sheet, size_t rows) : sheet_(sheet), rows_(rows) {}

    SheetColumn& column(size_t pos, const char* name) {
        if (pos < byPos_.size() && std::strcmp(byPos_[pos].name, name) == 0) return *byPos_[pos].column;
        SheetColumn& col = lookUp(name);
        if (pos >= byPos_.size()) byPos_.resize(pos + 1);
        byPos_[pos] = {name, &col};
        return col;
    }

private:
    SheetColumn& lookUp(const char* name) {
        auto it = sheet_.find(std::string_view(name));
        if (it == sheet_.end()) {
            it = sheet_.emplace(name, SheetColumn{}).first;
            it->second.reserve(rows_);
        }
        return it->second;
    }
    struct Slot {
        const char* name = "";
        SheetColumn* column = nullptr;
    };
    Sheet& sheet_;
    size_t rows_;
    std::vector<Slot> byPos_;
};

}  // namespace

bool readXml(std::string_view text, Sheet& out, std::string& error) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        error = fmt::format("malformed XML at offset {}: {}", res.offset, res.description());
        return false;
    }
    auto root = doc.document_element();
    if (!root) {
        error = "no document element";
        return false;
    }
    out.clear();
    ColumnCache columns(out, countElements(root));
    for (auto row = root.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        size_t pos = 0;
        for (auto cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (cell.type() != pugi::node_element) continue;
            columns.column(pos++, cell.name()).push_back(innerText(cell));
        }
    }
    return true;
}

}  // namespace sheetreader
