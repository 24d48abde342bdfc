#pragma once
// Utilities many screens share: refreshing the client's resource figures from the local server,
// item-grade lookups, the player's territory number, local time stamps, the tutorials' guide
// effects, recording a finished tutorial step and the coupon box's text clean-up. Static
// functions only; they keep no state. The local server is reached through `ServerLink`.
#include "shell/CustomDelegate.h"
#include "shell/ResourcesName.h"

#include <cstdint>
#include <string>

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace shell {

class VelLib {
public:
    // The two resource bars of the overlay, below "GameScene".
    static constexpr const char* kPublicBar = "UI Root/VelUI/ResourceTap";
    static constexpr const char* kAltarBar = "UI Root/VelUI/AltarUI/ResourceTap";

    // Copies gold, honour, diamonds, stat points, skill points and plunder tickets from the
    // server's user record into the client, redraws every resource label and the shown bars. A
    // reply that is not a user record is logged and changes nothing.
    static void ResetPublicResource();
    // The same for the altar's bar, and only while that bar is shown (otherwise no request).
    static void ResetAltarResource();
    // The client's amount as the figures show it ("1,234,567", "0").
    static std::string getResourceString(ResourcesName resName);
    // The grade ("iclass") of an item by its 8-digit data index: "9902" weapons, "9903" armour,
    // "9904" accessories; "1" for any other family or when the lookup is empty.
    static std::string getItemGradeForXmlSheet(const std::string& dataIndex);
    static std::string getItemGradeForXmlSheet(const std::string& sheetName, const std::string& dataIndex);
    // The player's territory key with every "9901" taken out, as a number ("99010003": 3); -1
    // (logged) when what is left is not a number.
    static int getTerritoryIndex();
    // The clock's local date and time minus the local date and time of 1970-01-01 00:00 UTC, in
    // milliseconds.
    static int64_t getNowTime();
    // The hour stamp YYMMDDHH of the clock's local date and time, computed in 32-bit arithmetic.
    static int64_t getNowTimeYYMMDD();
    // Every descendant takes the layer, depth first; the transform itself keeps its own.
    static void setLayer(engine::Transform* tra, int layer);
    // Whether a direct child is a hero area: "CPos" and exactly three characters more.
    static bool isInCPos(engine::Transform* tra);
    // The first clip whose name without its first 9 characters is `index`; "" when none (a name
    // shorter than that is no match).
    static std::string getTerritoryCameraAniName(engine::Animation* ani, const std::string& index);
    // Puts the effect below the parent at its origin, unrotated, at the scale, and shows it.
    static engine::GameObject* setGuideEffect(engine::Transform* parent, engine::GameObject* effect, float scale);
    // Puts the effect back below its home parent, hidden.
    static void ResetGuideEffect(engine::Transform* homeParent, engine::GameObject* effect);
    // Records a finished tutorial step, the one way every tutorial does: nothing without a player
    // state (logged) or when the step is listed already; else PUT "user/tutorial/update/"
    // {"index"}, and only the server's "1" adds the step to the client's list and runs the
    // callback (any other answer is logged and leaves the step open, so it runs again). True when
    // the step was listed now.
    static bool setTutorialListUpdate(const std::string& tutorialNumber, CustomDelegate del = {});
    // Removes every space of a text that does not begin with one; one that does comes back as it is.
    static std::string subGap(const std::string& text);

    // The first empty slot of the client's item (follower) inventory; the inventory's size when
    // none is empty.
    static int getItemEmptySlot();
    static int getMonsterEmptySlot();
    // The home scene of a territory number: 1-2 "11010002", 3-4 "11010008", 5-12 "11010010", else "".
    static std::string getTerritorySceneName(int territoryNumber);
};

}  // namespace shell
