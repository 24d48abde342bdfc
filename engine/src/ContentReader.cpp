/*
 * Reads fields out of a JSON object and reports problems to a LoadContext, each message prefixed
 * with the place in the content. Every lookup that goes through take() records its key as used,
 * and finish() then reports the keys nobody asked for. That makes finish() the last call, after
 * all fields are read or named through known(). Nested readers share the context but track their
 * own used keys.
 */
#include "engine/ContentReader.h"

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine {

namespace {

const char* kindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

}  // namespace

// Only a pointer to the caller's object is kept, so that object must outlive the reader. Anything
// but an object leaves obj_ null, and every lookup then finds nothing.
ContentReader::ContentReader(const Json& object, LoadContext& ctx, std::string where)
    : obj_(object.is_object() ? &object : nullptr), ctx_(ctx), where_(std::move(where)) {}

std::optional<Json> ContentReader::parse(std::string_view text, LoadContext& ctx) {
    std::string why;
    auto doc = parseJson(text, &why);
    if (!doc) ctx.error("not valid JSON: " + why);
    return doc;
}

std::optional<Json> ContentReader::readFile(const std::filesystem::path& file, LoadContext& ctx) {
    auto text = files::read(file);
    // An unreadable file returns nullopt without an error in ctx; only text that fails to parse is
    // reported there.
    if (!text) return std::nullopt;
    return parse(*text, ctx);
}

bool ContentReader::has(const std::string& key) const { return obj_ && obj_->contains(key); }

const Json* ContentReader::take(const std::string& key) {
    if (!obj_) return nullptr;
    auto it = obj_->find(key);
    if (it == obj_->end()) return nullptr;
    // The key is recorded before its kind is checked, so a value of the wrong kind is not reported
    // a second time as unknown.
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) used_.push_back(key);
    return &*it;
}

void ContentReader::known(std::initializer_list<const char*> keys) {
    for (const char* k : keys) take(k);
}

void ContentReader::error(const std::string& field, const std::string& what) {
    std::string at = where_.empty() ? std::string() : where_ + ": ";
    if (!field.empty()) at += "field '" + field + "': ";
    ctx_.error(at + what);
}

void ContentReader::wrongKind(const std::string& key, const Json* j) {
    error(key, std::string("a value of the wrong kind or out of range (") + kindName(*j) + ")");
}

const Json* ContentReader::list(const std::string& key) {
    const Json* j = take(key);
    if (!j) return nullptr;
    if (j->is_array()) return j;
    error(key, std::string("must be a list, not ") + kindName(*j));
    return nullptr;
}

const Json* ContentReader::map(const std::string& key) {
    const Json* j = take(key);
    if (!j) return nullptr;
    if (j->is_object()) return j;
    error(key, std::string("must be an object, not ") + kindName(*j));
    return nullptr;
}

ContentReader ContentReader::object(const std::string& key) {
    // Stands in for a missing or mistyped field: the reader made from it is invalid but can still
    // be queried. The path grows with each level, so key "b" under "a" reports as "a/b".
    static const Json none;
    const Json* j = map(key);
    return ContentReader(j ? *j : none, ctx_, where_.empty() ? key : where_ + "/" + key);
}

ContentReader ContentReader::element(const Json& j, std::string where) {
    ContentReader r(j, ctx_, std::move(where));
    if (!r.valid()) r.error({}, std::string("must be an object, not ") + kindName(j));
    return r;
}

int ContentReader::finish() {
    // With no object there are no keys to judge, so the count is 0.
    if (!obj_) return 0;
    int unknown = 0;
    for (auto& [k, v] : obj_->items()) {
        if (std::find(used_.begin(), used_.end(), k) != used_.end()) continue;
        error({}, "unknown key '" + k + "'");
        ++unknown;
    }
    return unknown;
}

}  // namespace engine
