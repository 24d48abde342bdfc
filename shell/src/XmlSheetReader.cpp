// XML sheet assets: rows are the document element's child elements, cells their child elements.
#include "shell/SheetReader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cstring>
#include <string_view>

namespace shell {

namespace sheetreader {
namespace {

// Elements nested deeper than this are refused before a document is built.
constexpr int kMaxXmlNesting = 256;

// Where the markup that starts at `at` ("<" already seen) ends, just past its closing text.
size_t skipMarkup(std::string_view text, size_t at, std::string_view close) {
    size_t end = text.find(close, at);
    return end == std::string_view::npos ? text.size() : end + close.size();
}

// The end of a start or end tag, past its ">"; quoted attribute values may hold ">".
size_t skipTag(std::string_view text, size_t at, bool& selfClosing) {
    char quote = 0;
    for (size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = i > at && text[i - 1] == '/';
            return i + 1;
        }
    }
    selfClosing = false;
    return text.size();
}

// The deepest element nesting of the text, counted without building anything; stops once it
// passes `limit`. Comments, CDATA, declarations and processing instructions open no level.
int xmlNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    for (size_t i = text.find('<'); i != std::string_view::npos && i < text.size(); i = text.find('<', i)) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            i = skipMarkup(text, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipMarkup(text, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipMarkup(text, i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = skipMarkup(text, i + 2, ">");
        } else {
            bool closing = rest.starts_with("</");
            bool selfClosing = false;
            i = skipTag(text, i + 1, selfClosing);
            if (closing)
                depth = depth > 0 ? depth - 1 : 0;
            else if (!selfClosing && ++depth > deepest)
                deepest = depth;
            if (deepest > limit) return limit + 1;
        }
    }
    return deepest;
}

bool isText(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// All text beneath `top` in document order, walked without recursion.
void appendTextBeneath(const pugi::xml_node& top, std::string& out) {
    pugi::xml_node n = top.first_child();
    while (n) {
        if (isText(n)) out += n.value();
        if (n.type() == pugi::node_element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != top && !n.next_sibling()) n = n.parent();
        if (n == top) return;
        n = n.next_sibling();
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
    if (xmlNestingDepth(text, kMaxXmlNesting) > kMaxXmlNesting) {
        error = fmt::format("elements nested deeper than {} levels", kMaxXmlNesting);
        return false;
    }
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

}  // namespace shell
