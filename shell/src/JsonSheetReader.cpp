// JSON sheet assets, read in one pass of events straight into the sheet's columns.
#include "shell/SheetReader.h"

#include "engine/JsonText.h"
#include "engine/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>

namespace shell {

namespace sheetreader {
namespace {

using json = nlohmann::ordered_json;

// Collects a nested value (an array or object inside a cell) so that it can be turned into text.
class Capture {
public:
    bool active() const { return !stack_.empty(); }
    // Starts a new tree. The stack holds pointers into root_, from the outermost container to the
    // innermost one still open.
    void begin(json start) {
        root_ = std::move(start);
        stack_.assign(1, &root_);
    }
    void key(std::string& k) { key_ = std::move(k); }
    void value(json v) { place(std::move(v)); }
    // The new container is placed in its parent and its address pushed. The address stays good
    // because the parent gains no further elements until this child has closed.
    void open(json container) { stack_.push_back(place(std::move(container))); }
    // True when the outermost container has just closed.
    bool close() {
        stack_.pop_back();
        return stack_.empty();
    }
    json& result() { return root_; }

private:
    json* place(json v) {
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        // Uses the key seen last; when an object repeats a key, the later value replaces the
        // earlier one.
        return &(top[key_] = std::move(v));
    }
    json root_;
    std::vector<json*> stack_;
    std::string key_;
};

// The integer arrays of the skill sheets read as "3/10/25"; every other nested value as its JSON text.
std::string nestedText(const json& v, bool joinIntegers) {
    // Only wrapped sheets ask for joining. [3,10,25] becomes "3/10/25", [3,"a"] stays JSON text
    // because one element is not an integer, and an empty array becomes an empty text.
    if (joinIntegers && v.is_array()) {
        bool allIntegers = true;
        for (auto& e : v) allIntegers = allIntegers && e.is_number_integer();
        if (allIntegers) {
            std::string out;
            for (size_t i = 0; i < v.size(); ++i) {
                if (i) out += '/';
                out += v[i].dump();
            }
            return out;
        }
    }
    return v.dump();
}

// Builds the columns of a run of row objects. The first row fixes the columns; later rows must
// hold each of them, and their other keys are ignored.
class RowBuilder {
public:
    explicit RowBuilder(Sheet& sheet) : sheet_(sheet) {}

    size_t rows() const { return rows_; }
    // The sheet and the slots are cleared together, because each slot points at a column inside
    // the sheet.
    void reset() {
        sheet_.clear();
        columns_.clear();
        rows_ = 0;
    }
    void beginRow() {
        // One flag for each known column, cleared so that endRow can tell which ones this row
        // filled.
        present_.assign(columns_.size(), 0);
        pos_ = 0;
        slot_ = -1;
    }
    void key(const std::string& k) {
        // rows_ stays 0 until the first row has ended, so every key of that row may add a column
        // and no later row can.
        slot_ = rows_ == 0 ? firstRowSlot(k) : laterRowSlot(k);
        ++pos_;
    }
    void cell(std::string text) {
        // The key is not among the first row's columns, so its value is dropped.
        if (slot_ < 0) return;
        auto s = static_cast<size_t>(slot_);
        // In the first row, columns appear after beginRow sized the flags, so the flags grow along
        // with them.
        if (s >= present_.size()) present_.resize(s + 1, 0);
        if (present_[s])
            columns_[s].column->back() = std::move(text);  // a repeated key: the last value holds
        else
            columns_[s].column->push_back(std::move(text));
        present_[s] = 1;
    }
    // False with a description when the row lacks a column.
    bool endRow(std::string& error) {
        // With columns "id" and "name", a row holding only "id" stops here with an error naming
        // "name". The row is then not counted, though the cells it added remain in the sheet.
        for (size_t i = 0; i < columns_.size(); ++i) {
            if (i < present_.size() && present_[i]) continue;
            error = fmt::format("row {} lacks the key \"{}\"", rows_, columns_[i].name);
            return false;
        }
        ++rows_;
        return true;
    }

private:
    int firstRowSlot(const std::string& k) {
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].name == k) return static_cast<int>(i);
        // The slot keeps the column's address, so columns must not move in memory while later keys
        // add more of them.
        auto& col = sheet_[k];
        columns_.push_back({k, &col});
        return static_cast<int>(columns_.size() - 1);
    }
    int laterRowSlot(const std::string& k) {
        // Rows usually repeat the first row's key order, so the column at the same position is
        // tried before the full search.
        if (pos_ < columns_.size() && columns_[pos_].name == k) return static_cast<int>(pos_);
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].name == k) return static_cast<int>(i);
        return -1;
    }
    struct Slot {
        std::string name;
        SheetColumn* column;
    };
    Sheet& sheet_;
    std::vector<Slot> columns_;
    std::vector<char> present_;
    size_t rows_ = 0;
    size_t pos_ = 0;
    int slot_ = -1;
};

// Events of the JSON reader. Ordinary sheets: [ {row}, ... ]. Wrapped sheets:
// { "key": ..., "last": [ {row}, ... ] }, where only the last key's array counts.
class SheetSax {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    // rowsDepth_ is the depth inside the array of rows: 1 for an ordinary sheet, 2 when an object
    // wraps it. A row's own keys and cells are one level deeper.
    SheetSax(Sheet& out, bool wrapped) : rows_(out), wrapped_(wrapped), rowsDepth_(wrapped ? 2 : 1) {}

    bool null() { return scalar(json(nullptr), "null"); }
    bool boolean(bool v) { return scalar(json(v), v ? "true" : "false"); }
    bool number_integer(number_integer_t v) { return scalar(json(v), std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) { return scalar(json(v), std::to_string(v)); }
    // Keeps the number as written in the file, so 1.50 remains "1.50" as a cell. Inside a nested
    // value, the parsed number is kept instead.
    bool number_float(number_float_t v, const string_t& raw) { return scalar(json(v), raw); }
    bool string(string_t& v) {
        if (capture_.active()) {
            capture_.value(json(std::move(v)));
            return true;
        }
        // The empty json is only a placeholder: scalar uses its first argument solely during a
        // capture, which was ruled out above.
        return scalar(json(), std::move(v));
    }
    bool binary(binary_t&) { return fail("binary values are not allowed"); }

    bool start_object(std::size_t) {
        // While a capture is active, nested containers go to it and depth_ does not change.
        if (capture_.active()) return capture_.open(json::object()), true;
        if (depth_ == 0) return wrapped_ ? (depth_ = 1, true) : fail("the text is not an array of objects");
        if (depth_ == rowsDepth_) return beginRow();
        return beginCapture(json::object());
    }
    bool start_array(std::size_t) {
        if (capture_.active()) return capture_.open(json::array()), true;
        if (depth_ == 0) return wrapped_ ? fail("the text is not an object") : (depth_ = 1, true);
        if (wrapped_ && depth_ == 1) return beginRows();
        // An array in place of a row ends an ordinary sheet at once. In a wrapped sheet the error
        // is only noted, and the array is captured so that its contents are not mistaken for
        // cells.
        if (depth_ == rowsDepth_ && (!notARow() || !wrapped_)) return false;
        return beginCapture(json::array());
    }
    bool key(string_t& k) {
        if (capture_.active()) return capture_.key(k), true;
        if (wrapped_ && depth_ == 1) return newTopKey(k);
        rows_.key(k);
        return true;
    }
    bool end_object() {
        if (capture_.active()) return endCapture();
        // Outside a capture, the closing object is either a row or the wrapping object itself.
        if (depth_ == rowsDepth_ + 1) return endRow();
        depth_ = 0;
        return true;
    }
    bool end_array() {
        if (capture_.active()) return endCapture();
        // Leaves the array of rows: back to 0 in an ordinary sheet, or to 1 in a wrapped one,
        // where another key may follow.
        depth_ = rowsDepth_ - 1;
        return true;
    }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& e) {
        // An error already recorded by a handler is kept.
        if (error_.empty()) error_ = fmt::format("malformed JSON at byte {}: {}", pos, e.what());
        return false;
    }

    // After a successful pass: false with a description when the sheet breaks a rule.
    bool finish(std::string& error) {
        if (!error_.empty()) return error = error_, false;
        if (wrapped_ && lastKey_.empty()) return error = "the object has no keys", false;
        // newTopKey clears this for each key, so what remains here concerns the last key alone.
        if (!candidateError_.empty()) return error = candidateError_, false;
        if (rows_.rows() == 0) return error = "the sheet has no rows", false;
        return true;
    }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }
    // A value outside any nested capture: a cell, or something where a row or the rows belong.
    bool scalar(json v, std::string text) {
        // Inside a capture, the value joins the nested tree and the text form is not used.
        if (capture_.active()) return capture_.value(std::move(v)), true;
        if (depth_ == rowsDepth_ + 1) return rows_.cell(std::move(text)), true;
        if (depth_ == rowsDepth_) return notARow();
        if (wrapped_ && depth_ == 1) return notRows();
        return fail("the text is not an array of objects");
    }
    bool beginRow() {
        rows_.beginRow();
        depth_ = rowsDepth_ + 1;
        return true;
    }
    bool endRow() {
        std::string why;
        depth_ = rowsDepth_;
        if (rows_.endRow(why)) return true;
        if (!wrapped_) return fail(why);
        // A wrapped sheet reads on, since a later key may replace these rows. Only the first fault
        // under a key is kept.
        if (candidateError_.empty()) candidateError_ = fmt::format("under \"{}\": {}", lastKey_, why);
        return true;
    }
    bool notARow() {
        if (!wrapped_) return fail(fmt::format("element {} is not an object", rows_.rows()));
        if (candidateError_.empty()) candidateError_ = fmt::format("\"{}\" holds an element that is not an object", lastKey_);
        return true;
    }
    // The value of this top-level key is no array of rows. That is an error only if no further key
    // follows, so the reading goes on.
    bool notRows() {
        candidateError_ = fmt::format("the last key \"{}\" does not hold an array of objects", lastKey_);
        return true;
    }
    // Drops the rows and any fault of the previous key. For { "a": 1, "b": [ {row} ] }, the fault
    // noted for "a" disappears here and the rows of "b" are the result.
    bool newTopKey(const std::string& k) {
        lastKey_ = k;
        rows_.reset();
        candidateError_.clear();
        return true;
    }
    bool beginRows() {
        depth_ = 2;
        return true;
    }
    bool beginCapture(json start) {
        // At this depth the value belongs to a top-level key; it is captured merely to get past
        // it.
        if (wrapped_ && depth_ == 1) notRows();
        capture_.begin(std::move(start));
        return true;
    }
    bool endCapture() {
        if (!capture_.close()) return true;
        // Only a capture made inside a row becomes a cell. One that stood in place of a row or of
        // the rows is discarded.
        if (depth_ == rowsDepth_ + 1) rows_.cell(nestedText(capture_.result(), wrapped_));
        return true;
    }

    RowBuilder rows_;
    Capture capture_;
    bool wrapped_;
    int rowsDepth_;
    // Levels entered so far, from 0 outside the text to rowsDepth_ + 1 inside a row; nested cell
    // values are not counted.
    int depth_ = 0;
    std::string lastKey_;
    // A fault that counts only if its key turns out to be the last one, whereas error_ stops the
    // reading at once.
    std::string candidateError_;
    std::string error_;
};

// Shared by both formats. On failure, out may still hold the columns read up to that point, so
// callers must go by the return value.
bool readJson(std::string_view text, Sheet& out, std::string& error, bool wrapped) {
    out.clear();
    // Cells are turned into text recursively, so deep nesting is refused before any event.
    if (engine::jsonNestingDepth(text) > engine::kMaxJsonNesting)
        return error = fmt::format("nested deeper than {} levels", engine::kMaxJsonNesting), false;
    SheetSax sax(out, wrapped);
    bool parsed = false;
    try {
        // Returns false when a handler stops the reading or the text is malformed; in both cases
        // sax normally holds the reason, and finish passes it on.
        parsed = json::sax_parse(text.begin(), text.end(), &sax);
    } catch (const std::exception& e) {
        return error = fmt::format("malformed JSON: {}", e.what()), false;
    }
    if (!parsed && sax.error().empty()) return error = "malformed JSON", false;
    return sax.finish(error);
}

}  // namespace

bool readJsonRows(std::string_view text, Sheet& out, std::string& error) { return readJson(text, out, error, false); }

bool readWrappedJson(std::string_view text, Sheet& out, std::string& error) { return readJson(text, out, error, true); }

}  // namespace sheetreader

}  // namespace shell
