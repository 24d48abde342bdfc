#pragma once
// General helpers of the in-house library: integer arithmetic, angles of vectors, the settings
// store, memory and the scene objects kept across loads, and two pairs of character-reordering
// transforms (groups of two and of three; an incomplete tail group is dropped, and a transform
// followed by its inverse gives back the complete groups).
#include "engine/Math.h"

#include <string>

namespace models::bremto {

class BRUtilities {
public:
    static int add(int x, int y) { return x + y; }
    static int max(int x, int y) { return x > y ? x : y; }
    static int min(int x, int y) { return x < y ? x : y; }

    // Keeps the scene objects "Root" and "UI Root" alive across scene loads.
    static void gamemanagerInit();
    static void save(const std::string& key, int v);
    static void save(const std::string& key, float v);
    static void save(const std::string& key, const std::string& v);
    // Drops the assets nothing holds any more.
    static void memory_clear();
    // Degrees from the x axis, 0 to 360 (the negative y half counted from 360 down).
    static float vector3ToDeg(engine::Vec3 v);
    static float vector3ToDeg(float x, float y);

    // Groups of two: every even group (0, 2, ...) swaps its characters.
    std::string to_StringPassword_even2(const std::string& s) const;
    std::string to_StringPassword_even2_Parser(const std::string& s) const;
    // Groups of three: every group whose number is a multiple of three turns left by one
    // ("abc" to "bca"); the inverse turns it right.
    std::string to_StringPassword_odd3(const std::string& s) const;
    std::string to_StringPassword_odd3_Parser(const std::string& s) const;
};

}  // namespace models::bremto
