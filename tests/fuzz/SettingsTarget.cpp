// The settings file: the input is the stored file. The store opens it, every key the text
// holds is read as each kind, one value is changed, and the store is written and read again.
#include "FuzzSandbox.h"

#include "engine/JsonText.h"
#include "engine/Module.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/Json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const fuzz::Sandbox& box = fuzz::Sandbox::get();
    box.clearStorage();
    box.writeStorage("settings.json", fuzz::asText(data, size));
    engine::World world(box.worldConfig());
    engine::Settings& s = world.settings();

    std::vector<std::string> keys;
    if (auto doc = engine::parseJson(fuzz::asText(data, size)); doc && doc->is_object())
        for (auto& [k, v] : doc->items()) keys.push_back(k);
    for (auto& k : keys) {
        (void)s.getInt(k, 1);
        (void)s.getFloat(k, 1.5f);
        (void)s.getString(k, "x");
        (void)s.hasKey(k);
    }
    s.setInt("fuzz.changed", 7);
    if (!s.save()) return 0;

    // What was written reads back whole.
    engine::Settings again;
    again.open(s.file());
    if (again.getInt("fuzz.changed") != 7) std::abort();
    for (auto& k : keys)
        if (s.hasKey(k) != again.hasKey(k)) std::abort();
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
}
