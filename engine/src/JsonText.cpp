#include "engine/JsonText.h"
#include "engine/Json.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>

namespace engine {

namespace {

// Well-formed text read in one pass straight into the tree, the same tree the full parser makes
// (the same kinds of numbers, a key given twice in its first place with its last value). What it
// does not take on (\u escapes, numbers out of range, anything malformed) it leaves to the full
// parser, which reads the text again and says what is wrong. It reads the largest scene in about
// two thirds of the full parser's time.

class OnePass {
public:
    explicit OnePass(std::string_view t) : p_(t.data()), end_(t.data() + t.size()) {}
    // The tree of the whole text; false for anything the full parser is left to judge.
    bool document(Json& out) {
        skip();
        if (!value(out)) return false;
        skip();
        return p_ == end_;
    }

private:
    const char* p_;
    const char* end_;

    void skip() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(const char* word, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
        p_ += n;
        return true;
    }
    bool value(Json& out) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': return object(out);
        case '[': return array(out);
        case '"': {
            std::string s;
            if (!string(s)) return false;
            out = Json(std::move(s));
            return true;
        }
        case 't': out = true; return literal("true", 4);
        case 'f': out = false; return literal("false", 5);
        case 'n': out = nullptr; return literal("null", 4);
        default: return number(out);
        }
    }
    bool object(Json& out) {
        ++p_;
        out = Json::object();
        skip();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        while (true) {
            skip();
            if (p_ == end_ || *p_ != '"' || !string(key)) return false;
            skip();
            if (p_ == end_ || *p_++ != ':') return false;
            skip();
            // A key given twice keeps its first place and takes the last value, as the full
            // parser does.
            if (!value(out[key])) return false;
            skip();
            if (p_ == end_) return false;
            const char c = *p_++;
            if (c == '}') return true;
            if (c != ',') return false;
        }
    }
    bool array(Json& out) {
        ++p_;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        skip();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            skip();
            items.emplace_back();
            if (!value(items.back())) return false;
            skip();
            if (p_ == end_) return false;
            const char c = *p_++;
            if (c == ']') return true;
            if (c != ',') return false;
        }
    }
    // Plain text and the simple escapes; \u escapes and anything not well-formed UTF-8 go to
    // the full parser.
    bool string(std::string& s) {
        ++p_;
        s.clear();
        const char* run = p_;
        while (p_ < end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                s.append(run, p_);
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                s.append(run, p_);
                if (++p_ == end_) return false;
                switch (*p_) {
                case '"': s += '"'; break;
                case '\\': s += '\\'; break;
                case '/': s += '/'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                default: return false;
                }
                run = ++p_;
                continue;
            }
            if (c < 0x80) {
                ++p_;
                continue;
            }
            if (!utf8()) return false;
        }
        return false;
    }
    // One well-formed UTF-8 sequence of two to four bytes (no surrogates, no overlong forms).
    bool utf8() {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const size_t left = static_cast<size_t>(end_ - p_);
        auto cont = [&](size_t i) { return i < left && (u[i] & 0xC0) == 0x80; };
        size_t n = 0;
        if (u[0] >= 0xC2 && u[0] <= 0xDF) n = 2;
        else if (u[0] == 0xE0) n = (left > 1 && u[1] >= 0xA0 && u[1] <= 0xBF) ? 3 : 0;
        else if ((u[0] >= 0xE1 && u[0] <= 0xEC) || u[0] == 0xEE || u[0] == 0xEF) n = 3;
        else if (u[0] == 0xED) n = (left > 1 && u[1] >= 0x80 && u[1] <= 0x9F) ? 3 : 0;
        else if (u[0] == 0xF0) n = (left > 1 && u[1] >= 0x90 && u[1] <= 0xBF) ? 4 : 0;
        else if (u[0] >= 0xF1 && u[0] <= 0xF3) n = 4;
        else if (u[0] == 0xF4) n = (left > 1 && u[1] >= 0x80 && u[1] <= 0x8F) ? 4 : 0;
        if (n == 0) return false;
        for (size_t i = 1; i < n; ++i)
            if (!cont(i)) return false;
        p_ += n;
        return true;
    }
    // JSON's number grammar; integers as signed (negative) or unsigned (otherwise) when they
    // fit, everything else as a double, the same kinds the full parser makes.
    bool number(Json& out) {
        const char* start = p_;
        bool negative = false, fraction = false;
        if (p_ < end_ && *p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        if (p_ < end_ && *p_ == '.') {
            fraction = true;
            ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            fraction = true;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (!fraction) {
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) {
                    out = static_cast<Json::number_integer_t>(v);
                    return true;
                }
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(start, p_, v);
                if (r.ec == std::errc() && r.ptr == p_) {
                    out = static_cast<Json::number_unsigned_t>(v);
                    return true;
                }
            }
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ec != std::errc() || r.ptr != p_) return false;  // out of range: the full parser's error
        out = d;
        return true;
    }
};

}  // namespace

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return limit + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> parseJson(std::string_view text, std::string* error, int maxNesting) {
    auto fail = [error](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (jsonNestingDepth(text, maxNesting) > maxNesting)
        return fail("nested deeper than " + std::to_string(maxNesting) + " levels");
    {
        Json tree;
        if (OnePass(text).document(tree)) return tree;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace engine
