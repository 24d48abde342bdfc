/*
 * Converts a boxed value of one kind into the integer, float or text that a parameter of another
 * kind reads. toInt and toFloat switch on the value's kind, send text through the
 * optional-returning parsers, and raise ParameterError naming the reader when there is no number
 * to give. toText raises no ParameterError and falls back to empty text.
 */
#include "Conversions.h"

#include "engine/GameObject.h"
#include "engine/anim/Avatar.h"
#include "engine/Text.h"
#include "statemachine/NamedParameter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace StateMachine {

namespace {

// The result is a view into `s`, so it must not outlive that string. Text of nothing but blanks
// gives an empty view.
std::string_view trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string_view(s).substr(b, e - b + 1);
}

[[noreturn]] void noNumber(const engine::Value& v, const NamedParameter& reader) {
    throw ParameterError(fmt::format("{} cannot read a {} value as a number", reader.describe(), v.kindName()));
}

[[noreturn]] void notANumber(const std::string& text, const NamedParameter& reader) {
    throw ParameterError(fmt::format("{} cannot read the text '{}' as a number", reader.describe(), text));
}

int32_t parseWholeText(const std::string& text, const NamedParameter& reader) {
    const std::optional<int32_t> out = wholeOfText(text);
    if (!out) notANumber(text, reader);
    return *out;
}

float parseFloatText(const std::string& text, const NamedParameter& reader) {
    const std::optional<float> out = numberOfText(text);
    if (!out) notANumber(text, reader);
    return *out;
}

}  // namespace

// Whole numbers are the shared parser's; spaces around the text are allowed.
std::optional<int32_t> wholeOfText(const std::string& text) { return engine::text::parseInt(trimmed(text)); }

std::optional<float> numberOfText(const std::string& text) {
    std::string_view s = trimmed(text);
    // from_chars takes a leading minus but no plus, so the plus is removed here to let "+1.5" read
    // as 1.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float out{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Parsing must use up the whole text: "1.5x" stops before the x and gives none, as do empty
    // text and a number outside float's range.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
}

int32_t roundToInt(double d, const NamedParameter& reader) {
    // Rounds by the current rounding mode, by default to nearest with ties to even: 2.5 gives 2
    // and 3.5 gives 4.
    double r = std::nearbyint(d);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The test runs on the rounded number, so 2147483647.4 still fits while 2147483647.5 rounds up
    // and is refused. It must precede the cast, which is undefined out of range.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw ParameterError(fmt::format("{}: {} is out of the integer range", reader.describe(), d));
    return static_cast<int32_t>(r);
}

int32_t toInt(const engine::Value& v, const NamedParameter& reader) {
    switch (v.kind()) {
        case engine::Value::Kind::Int: return *v.get<int>();
        case engine::Value::Kind::Float: return roundToInt(*v.get<float>(), reader);
        case engine::Value::Kind::Double: return roundToInt(*v.get<double>(), reader);
        case engine::Value::Kind::Bool: return *v.get<bool>() ? 1 : 0;
        // Text goes to the whole-number parser and not through roundToInt, so no rounding of a
        // fraction happens here.
        case engine::Value::Kind::Text: return parseWholeText(*v.get<std::string>(), reader);
        default: noNumber(v, reader);
    }
}

float toFloat(const engine::Value& v, const NamedParameter& reader) {
    switch (v.kind()) {
        // A float holds every whole number only up to 16777216; beyond that the nearest float is
        // taken, so 16777217 reads as 16777216.
        case engine::Value::Kind::Int: return static_cast<float>(*v.get<int>());
        case engine::Value::Kind::Float: return *v.get<float>();
        case engine::Value::Kind::Double: return static_cast<float>(*v.get<double>());
        case engine::Value::Kind::Bool: return *v.get<bool>() ? 1.0f : 0.0f;
        case engine::Value::Kind::Text: return parseFloatText(*v.get<std::string>(), reader);
        default: noNumber(v, reader);
    }
}

std::string toText(const engine::Value& v) {
    switch (v.kind()) {
        case engine::Value::Kind::None: return {};
        case engine::Value::Kind::Bool: return *v.get<bool>() ? "True" : "False";
        case engine::Value::Kind::Int: return fmt::format("{}", *v.get<int>());
        case engine::Value::Kind::Float: return fmt::format("{}", *v.get<float>());
        case engine::Value::Kind::Double: return fmt::format("{}", *v.get<double>());
        case engine::Value::Kind::Text: return *v.get<std::string>();
        case engine::Value::Kind::Vec2: {
            auto p = *v.get<engine::Vec2>();
            return fmt::format("({}, {})", p.x, p.y);
        }
        case engine::Value::Kind::Vec3: {
            auto p = *v.get<engine::Vec3>();
            return fmt::format("({}, {}, {})", p.x, p.y, p.z);
        }
        case engine::Value::Kind::Color: {
            auto c = *v.get<engine::Color>();
            return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
        }
        case engine::Value::Kind::Object: {
            // An object that is none of these three types has no name to show and gives empty
            // text.
            if (auto* g = v.object<engine::GameObject>()) return g->name();
            if (auto* c = v.object<engine::Component>()) return c->name();
            if (auto* a = v.object<engine::Avatar>()) return a->name();
            return {};
        }
        case engine::Value::Kind::Struct: return v.typeName();
    }
    // Reached only by a kind that has no case above.
    return {};
}

}  // namespace StateMachine
