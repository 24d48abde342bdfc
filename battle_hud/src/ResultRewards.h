#pragma once
// The rewards of a result: the reply's experience per hero and its count-up labels, the drop kept
// as text for the box step, and the giving of that drop.
#include "engine/JsonFwd.h"

#include <map>
#include <string>

namespace battle_hud {

class BattleResult;

class ResultRewards {
public:
    // The reply's record; an empty record for a reply that is no JSON object.
    static engine::Json record(const std::string& reply);
    // The value as text: numbers in decimal, strings as they are, anything else as JSON ("" when
    // the key is missing).
    static std::string asText(const engine::Json& j, const char* key);
    // The number, 0 when the key is missing or holds no number.
    static int asInt(const engine::Json& j, const char* key);
    // "herosExp" ("heroIndex" → "obtainExp") into `exp`.
    static void readExp(const engine::Json& result, std::map<int, int>& exp);
    // A drop the box step can give: an 8-digit data index and a record key (a result without a
    // drop carries "-1" and "").
    static bool isDrop(const std::string& index, const std::string& key);

    // The won battle's reply: its experience, the four count-ups of the victory panel, the drop.
    static void countVictory(BattleResult& screen, const std::string& reply);
    // The plunder victory's reply: its three count-ups and the drop.
    static void countPlunder(BattleResult& screen, const std::string& reply);
    // Gives the drop to the player (the first free slot, its key registered) and shows it; a
    // result without a drop gives and shows nothing.
    static void giveDrop(const BattleResult& screen);

private:
    static void setPanelLabel(const BattleResult& screen, const std::string& path, int value, float delay);
    static void keepDrop(BattleResult& screen, const engine::Json& result);
};

}  // namespace battle_hud
