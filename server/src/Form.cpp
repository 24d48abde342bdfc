/*
 * Turns request text into numbers and keeps the key/value pairs of one form. The parse functions
 * report failure by returning false and leave the output untouched, while the form's own getters
 * throw a RequestError that names the key. integer goes through text, which goes through find, so
 * a missing key and a malformed number give different messages.
 */
#include "server/Form.h"

#include "engine/Text.h"

#include "server/ServerErrors.h"

#include <charconv>
#include <cmath>

namespace server {

namespace {
template <class T>
bool into(const std::optional<T>& parsed, T& out) {
    if (parsed) out = *parsed;
    return parsed.has_value();
}
}  // namespace

bool parseInt(std::string_view text, int& out) { return into(engine::text::parseInt(text), out); }
bool parseInt64(std::string_view text, int64_t& out) { return into(engine::text::parseInt64(text), out); }

bool parseFloat(std::string_view text, float& out) {
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be used up: "1.5" passes, while "1.5x", an empty text and "inf" are
    // refused.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

void Form::add(const std::string& key, std::string value) {
    // A repeated key replaces the earlier value in its old position, so find has one match at
    // most.
    for (auto& f : fields_)
        if (f.first == key) {
            f.second = std::move(value);
            return;
        }
    fields_.emplace_back(key, std::move(value));
}

const std::string* Form::find(const std::string& key) const {
    for (auto& f : fields_)
        if (f.first == key) return &f.second;
    return nullptr;
}

const std::string& Form::text(const std::string& key) const {
    const std::string* v = find(key);
    if (!v) throw RequestError(key, "form key \"" + key + "\" is missing");
    return *v;
}

int Form::integer(const std::string& key) const {
    const std::string& v = text(key);
    int out = 0;
    if (!parseInt(v, out)) throw RequestError(key, "form key \"" + key + "\" is not a number: \"" + v + "\"");
    return out;
}

}  // namespace server
