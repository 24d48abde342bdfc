#pragma once
// The scripted tutorial battle ("TutorialBattleScene"): it plays mission "511001" of
// "missionstagesetup" with a borrowed party of "tutodata" heroes in place of the player's heroes,
// inventories and formation, and keeps itself alive over the round maps. Round 1 runs freely; at
// the start of rounds 2 and 3 the battle waits while a speech box over the speaking hero and
// floating labels teach a skill shot, the towers and a hero move (a numbered step, driven by
// touches, the box's fades, delayed calls and the battle's calls by name on `my`'s object). After
// the last round the heroes run off, the closing cut-scene plays, the real party comes back and
// the tutorial manager records the step. While `isBattleTutorial` is set the battle and the HUD
// hand these events here: "nextBattleTutoral", "skillEnd", "touchTower", "publicPopupClose" and
// "battleEndEvent". A lost round puts the real party back and starts the tutorial battle again.
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace shell {
class Char;
class Item;
class Monster;
}  // namespace shell

namespace tutorials {

class BattleTutorialControll : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleTutorialControll>& t);

    static constexpr const char* kMission = "511001";
    static constexpr const char* kMissionSheet = "missionstagesetup";
    static constexpr const char* kPartySheet = "tutodata";
    static constexpr const char* kTextSheet = "88010001";
    static constexpr const char* kScene = "TutorialBattleScene";
    static constexpr const char* kItemKeyPrefix = "itme:";
    static constexpr int kPartyLevel = 20;
    static constexpr int kMaxPartyRows = 3;  // formation cells 1, 4 and 7
    static constexpr int64_t kTouchGapTicks = 5000000;  // 0.5 s in 100-ns ticks
    // Paths below "GameScene".
    static constexpr const char* kBoxParent = "UI Root/BattleUIParent";
    static constexpr const char* kCharIcons = "UI Root/BattleUI/CharInfoIcon1100";
    static constexpr const char* kSkillIcons = "UI Root/BattleUI/SkillInfoIcon1300";
    static constexpr const char* kStartBanner = "UI Root/UI Camera/Start";
    static constexpr const char* kDefeatPanel = "UI Root/BattleUI/BattleResult5100/Defeat";

    static bool isBattleTutorial;
    static engine::Ref<BattleTutorialControll> my;

    BattleTutorialControll();
    ~BattleTutorialControll() override;

    void start() override;
    void update() override;
    void onDestroy() override;

    // The battle's calls, also by name.
    void nextBattleTutoral();
    void skillEnd();
    void touchTower();
    void publicPopupClose();
    void battleEndEvent();
    // Click handlers added by name to "SkillIcon4/Skill" and "CharIcon1/Back".
    void touch();
    void touch2();
    // Delayed calls and completion callbacks by name.
    void round1_1();
    void round2_1();
    void skillEnd2();
    void curBattleTutorialStepUp();
    void textBoxAlphaValue(float alpha);
    void nextTextView(int row);
    void publicPopup(int row);
    // Places the box over the speaker's map object (+ (2.3, 2.6, 0)), fills the name and starts
    // typing the text, and fades the box in; `complete` runs by name when the fade-in ends.
    void TextViewOn(int charIndex, const std::string& name, const std::string& text, const std::string& complete);
    // "scripttap", then the box fades out; `complete` runs by name with `param` when it has.
    void TextVoewOff(const std::string& complete, const engine::Value& param = {});
    // Run when the closing cut-scene ends: the real party back, `endTutorial`, this object gone.
    void battleTutorialEnd();
    // The touch handler's gate, in order: a step, nothing typed, a finger or the first mouse
    // button held, more than 0.5 s since the last accepted touch (the time kept from here on),
    // the box shown, a step not handled yet (kept). True when the touch counts.
    bool touchGate(bool held, int64_t nowTicks);
    engine::GameObject* textGo() const { return tempGO.get(); }

    std::vector<shell::Char> tempMyCharList;
    std::vector<std::shared_ptr<shell::Item>> tempMyItemList;
    std::vector<std::shared_ptr<shell::Monster>> tempMyFollwerList;
    std::vector<int> tempMyBattlePosition;
    // The device record's key-to-slot maps of the real inventories, put back with the lists.
    std::map<std::string, int> tempItemIndexDic;
    std::map<std::string, int> tempMonIndexDic;
    std::string textBox;  // the speech-box template
    engine::Ref<engine::Transform> tempTextBox;
    engine::Ref<engine::ui::Sprite> tempTextBoxSprite;
    int CurBattleTutorialStep = -1;
    engine::Ref<engine::GameObject> tempGO;
    int tempInt = 0;
    bool isTextBoxIng = false;
    engine::Ref<engine::ui::Label> tempLabel;
    std::string tempText;
    int tempIndex = 0;
    int64_t lastTouchTime = 0;

private:
    // The defeat panel, looked for at every frame until found and then kept while it lives
    // (finding it walks every object of the world).
    engine::Transform* defeatPanel();
    engine::Ref<engine::Transform> defeatPanel_;

    engine::Routine stageStart();
    engine::Routine textView(float delay);
    engine::Routine endEvent();
    void OnSceneLoaded();
    // Set-up: the player's party aside, the "tutodata" party in its place.
    void borrowParty();
    // The real party (and the device record's slot maps) back; nothing when none is borrowed.
    void restoreParty();
    void buildTextBox();
    void stepTouch();
    // Every "CharIcon…/Back" and "SkillIcon…/Skill" collider on or off.
    void setIconColliders(bool on);
    // The icon's button child ("Back" or "Skill"): collider on or off, the handler added or
    // removed, the icon's "TG" shown or hidden.
    void iconLesson(const char* icons, const char* icon, const char* button, const char* handler, bool on);
    // A clone of that icon's "TG" under the box parent, at scale one at `at`.
    void cloneMarker(const char* icons, const char* icon, const std::string& name, engine::Vec3 at);
    void despawnLabel();
    // The map object of the party hero with this hero number (none logged).
    engine::Transform* heroObject(int charIndex) const;
    engine::Vec3 towerPosition() const;
    // A shown defeat panel: the real party back, the flag off, the tutorial battle again.
    void retryAfterDefeat();
    // "disable" to every active unit (once requiring a receiver); without, each unit destroyed too.
    void clearUnits(bool requireReceiver);
    // Every unit disabled and destroyed, the groups and the unit pool emptied.
    void clearField();
    // Colliders on, `touch` off, the flag cleared, the real party back.
    void handBack();
    // The box's alpha from `from` to `to` over 1 s; `complete` by name with `param` at the end.
    void fadeBox(float from, float to, const std::string& complete, const engine::Value& param);
    bool borrowed_ = false;
    uint64_t sceneLoadedListener_ = 0;
    bool listening_ = false;
};

}  // namespace tutorials
