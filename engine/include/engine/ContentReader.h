#pragma once
// The one reader of content and stored files. A cursor over one JSON object that knows its file
// (through the LoadContext) and its object path. Getters read through the field codecs; a value
// of the wrong kind is a content error naming the file, the object path and the field, and the
// getter gives nothing, so the caller keeps its default and the rest loads. Every key a getter
// looked at counts as known; `finish()` reports the others as unknown ("positon"). Nothing here
// throws.
#include "engine/Describe.h"
#include "engine/JsonFwd.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ContentReader {
    template <class T>
    struct HoldsReference : std::false_type {};
    template <class T>
    struct HoldsReference<Ref<T>> : std::true_type {};
    template <class T>
    struct HoldsReference<std::vector<T>> : HoldsReference<T> {};

public:
    // `where` is the object path shown in errors ("" for the top of the file).
    ContentReader(const Json& object, LoadContext& ctx, std::string where = {});

    // Parses outside text (nesting limited, never throws). A fault is a content error of the
    // context's file and gives nothing.
    static std::optional<Json> parse(std::string_view text, LoadContext& ctx);
    // Reads and parses a file; a missing file gives nothing without an error.
    static std::optional<Json> readFile(const std::filesystem::path& file, LoadContext& ctx);

    // False when the cursor does not stand on an object (already reported by whoever made it).
    bool valid() const { return obj_ != nullptr; }
    bool has(const std::string& key) const;
    const std::string& where() const { return where_; }
    LoadContext& context() { return ctx_; }

    // The value through its field codec; nothing when absent or of the wrong kind (reported).
    // Object references resolve once the whole tree exists, into the field itself: read them
    // with `read`, never through a copy.
    template <class T>
    std::optional<T> get(const std::string& key) {
        static_assert(!HoldsReference<T>::value, "object references are read in place with read()");
        T out{};
        if (!read(key, out)) return std::nullopt;
        return out;
    }
    // Reads into `field` in place; false when absent or of the wrong kind (reported).
    template <class T>
    bool read(const std::string& key, T& field) {
        const Json* j = take(key);
        if (!j) return false;
        std::string savedField = ctx_.field;
        std::string savedPath = ctx_.objectPath;
        ctx_.field = key;
        ctx_.objectPath = where_;
        bool ok = FieldCodec<T>::read(*j, field, ctx_);
        ctx_.field = savedField;
        ctx_.objectPath = savedPath;
        if (!ok) wrongKind(key, j);
        return ok;
    }
    template <class T>
    T get(const std::string& key, T fallback) {
        auto v = get<T>(key);
        return v ? std::move(*v) : std::move(fallback);
    }

    // The raw value, marked as known; nothing when absent.
    const Json* raw(const std::string& key) { return take(key); }
    // A list, or nothing (absent, or reported when it is not a list).
    const Json* list(const std::string& key);
    // A map of keys to values (a JSON object), or nothing (absent, or reported).
    const Json* map(const std::string& key);
    // A nested object; an invalid cursor when absent or not an object (reported).
    ContentReader object(const std::string& key);
    // A cursor on `j` (an element of a list) at the path `where`; reports a value that is not
    // an object and gives an invalid cursor.
    ContentReader element(const Json& j, std::string where);

    // Marks keys as known without reading them.
    void known(std::initializer_list<const char*> keys);
    // A content error at this object, about `field` (may be empty).
    void error(const std::string& field, const std::string& what);
    // Reports every key no getter looked at. Returns how many there were.
    int finish();

private:
    const Json* take(const std::string& key);
    void wrongKind(const std::string& key, const Json* j);

    const Json* obj_ = nullptr;
    LoadContext& ctx_;
    std::string where_;
    std::vector<std::string> used_;
};

}  // namespace engine
