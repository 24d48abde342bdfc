/*
 * Helpers for keeping root objects across scene loads, storing settings, releasing assets, turning
 * vectors into angles and reordering the characters of a string. The settings, asset and scene
 * helpers act on the current world. Each string reordering has a _Parser counterpart that undoes
 * it, apart from trailing characters that do not fill a group, which are dropped.
 */
#include "bremto/BRUtilities.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace models::bremto {

namespace {

constexpr float kDegPerRad = 57.29578f;

// Cuts the tail that does not fill a group: "abcde" with groups of 2 becomes "abcd".
std::string completeGroups(const std::string& s, size_t group) { return s.substr(0, s.size() - s.size() % group); }

// Turns every third group of three by `by` places to the left (1 forward, 2 back).
std::string turnThrees(const std::string& s, int by) {
    std::string out = completeGroups(s, 3);
    // g counts groups and moves on by 3, so the turned groups begin at characters 0, 9, 18 and so
    // on. Turning "abc" by 1 gives "bca", and turning that by 2 gives "abc" again.
    for (size_t g = 0; g * 3 < out.size(); g += 3)
        std::rotate(out.begin() + static_cast<long>(g * 3), out.begin() + static_cast<long>(g * 3) + by,
                    out.begin() + static_cast<long>(g * 3) + 3);
    return out;
}

}  // namespace

void BRUtilities::gamemanagerInit() {
    auto& world = engine::World::current();
    for (const char* name : {"Root", "UI Root"}) {
        if (engine::GameObject* g = engine::GameObject::find(name)) world.dontDestroyOnLoad(g);
        else ELOG_WARN("BRUtilities: no scene object \"{}\" to keep", name);
    }
}

void BRUtilities::save(const std::string& key, int v) { engine::World::current().settings().setInt(key, v); }
void BRUtilities::save(const std::string& key, float v) { engine::World::current().settings().setFloat(key, v); }
void BRUtilities::save(const std::string& key, const std::string& v) {
    engine::World::current().settings().setString(key, v);
}

void BRUtilities::memory_clear() { engine::World::current().resources().unloadUnusedAssets(); }

float BRUtilities::vector3ToDeg(engine::Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length == 0) return 0;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = std::clamp(v.x / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kDegPerRad;
    // acos only covers 0 to 180, so the sign of y selects the other half: (0, -1, 0) gives 90 and
    // then 270.
    return v.y < 0 ? 360.0f - angle : angle;
}

float BRUtilities::vector3ToDeg(float x, float y) {
    const float angle = std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
    return y < 0 ? angle + 360.0f : angle;
}

std::string BRUtilities::to_StringPassword_even2(const std::string& s) const {
    std::string out = completeGroups(s, 2);
    // Swaps the first pair in every four characters, so "abcdef" becomes "bacdfe". Doing it twice
    // restores the text, which is why the parser calls this same method.
    for (size_t i = 0; i + 1 < out.size(); i += 4) std::swap(out[i], out[i + 1]);
    return out;
}

std::string BRUtilities::to_StringPassword_even2_Parser(const std::string& s) const { return to_StringPassword_even2(s); }

std::string BRUtilities::to_StringPassword_odd3(const std::string& s) const { return turnThrees(s, 1); }

std::string BRUtilities::to_StringPassword_odd3_Parser(const std::string& s) const { return turnThrees(s, 2); }

}  // namespace models::bremto
