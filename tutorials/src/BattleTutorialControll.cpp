/*
 * Plays a scripted battle with a borrowed party, steered by one counter, `CurBattleTutorialStep`.
 * `start` launches `stageStart`, which hands the rounds to the HUD, swaps the player's party for
 * the sheet's heroes and sets up the first stage. From round 2 on, messages sent by name and the
 * touches read in `update` move the counter, and its value picks the next text row, marker or
 * button. Fades and delayed invokes also call back by method name, so control often returns
 * through the table in `describe`. However the battle ends, `restoreParty` has to put the real
 * party back.
 */
#include "tutorials/BattleTutorialControll.h"

#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle_hud/BattleUI.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UICamera.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/DelegateWizard.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"
#include "shell/Monster.h"
#include "shell/PublicUILabelView.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "tutorials/TutorialBillboard.h"
#include "tutorials/TutorialManager.h"

#include <optional>

namespace tutorials {

// Static, so it outlives the object: true from `start` until `handBack`, or until `onDestroy` when
// the party is still borrowed. While it is false `update` does nothing.
bool BattleTutorialControll::isBattleTutorial = false;
engine::Ref<BattleTutorialControll> BattleTutorialControll::my;

namespace {

// Empty follower entries appended for one accepted hero, so a party of three leaves `hasMonster`
// with 15 null entries.
constexpr int kFollowerSlots = 5;
constexpr int kRoundCoin = 10;
constexpr double kSetUpDelay = 0.1;
constexpr double kFirstRowDelay = 0.4;
constexpr double kSkillRowDelay = 3.0;
constexpr double kTowerStepDelay = 1.8;
constexpr double kMoveStepDelay = 0.5;
// Typing starts 0.7 s after `TextViewOn`, while the one-second fade-in still runs, then goes on at
// one character per 0.05 s. A text of 41 characters waits 39 of the short gaps after the first
// delay and stands complete after about 0.7 + 39 * 0.05 = 2.65 s.
constexpr float kTypeFirstDelay = 0.7f;
constexpr float kTypeDelay = 0.05f;
constexpr double kFadeSeconds = 1.0;
constexpr double kRunOffDelay = 1.5;
constexpr double kClearDelay = 2.0;
constexpr engine::Vec3 kBoxOffset{2.3f, 2.6f, 0};
constexpr engine::Vec3 kSkillMarkerOffset{0, 1, 0};
constexpr engine::Vec3 kTowerMarkerOffset{0, 2, 0};
constexpr engine::Vec2 kLabelPoint{0.5f, 0.73f};
constexpr const char* kTower = "castleweapon1";
// Used as a fade's completion handler and as an invoke. `describe` registers the method under this
// same constant, so the two cannot drift apart.
constexpr const char* kStepUp = "curBattleTutorialStepUp";

const shell::AutoXmlParser* store() { return shell::AutoXmlParser::Instance.get(); }

// An object below the root "GameScene"; a missing one is logged unless `quiet`.
engine::Transform* rootPath(const std::string& path, bool quiet = false) {
    // Looks the path up afresh at each call and keeps no pointer, since the objects may be
    // replaced when a scene loads. A null result is a normal outcome that callers test for.
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    if (!t && !quiet) ELOG_ERROR("content error: the tutorial battle finds no \"GameScene/{}\"", path);
    return t;
}


// A cell of the tutorial mission's row of "missionstagesetup"; "" when there is none.
std::string missionCell(const std::string& column) {
    // The row is found by matching "imissionindex" with the mission number, so rows of the sheet
    // may be reordered freely.
    const shell::AutoXmlParser* s = store();
    if (!s) return {};
    const int row = s->sheetAttributeFind(BattleTutorialControll::kMissionSheet, "imissionindex", BattleTutorialControll::kMission);
    return row < 0 ? std::string() : s->getXmlAttributeIndexItem(BattleTutorialControll::kMissionSheet, column, row);
}

std::string cell(const char* sheet, const std::string& column, int row) {
    const shell::AutoXmlParser* s = store();
    return s ? s->getXmlAttributeIndexItem(sheet, column, row) : std::string();
}

std::string languageColumn(const char* column) { return shell::LanguageMgr::Instance().getSheetLanguageString(column); }

// Lets a null transform through as a null component, so the result of `find` can be passed in
// directly and a caller needs a single check for a missing object as well as a missing component.
template <class T>
T* componentAt(engine::Transform* t) {
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

}  // namespace

// The strings are the contract with code that works by name: `invoke`, `startRoutine`, button
// targets, fade callbacks and `sendMessage`. Renaming one here, or correcting its spelling,
// disconnects the places that use the old string.
void BattleTutorialControll::describe(engine::TypeInfo<BattleTutorialControll>& t) {
    t.base<engine::Behaviour>();
    t.field("textBox", &BattleTutorialControll::textBox);
    t.field("CurBattleTutorialStep", &BattleTutorialControll::CurBattleTutorialStep);
    t.method("nextBattleTutoral", &BattleTutorialControll::nextBattleTutoral);
    t.method("skillEnd", &BattleTutorialControll::skillEnd);
    t.method("touchTower", &BattleTutorialControll::touchTower);
    t.method("publicPopupClose", &BattleTutorialControll::publicPopupClose);
    t.method("battleEndEvent", &BattleTutorialControll::battleEndEvent);
    t.method("touch", &BattleTutorialControll::touch);
    t.method("touch2", &BattleTutorialControll::touch2);
    t.method("round1_1", &BattleTutorialControll::round1_1);
    t.method("round2_1", &BattleTutorialControll::round2_1);
    t.method("skillEnd2", &BattleTutorialControll::skillEnd2);
    t.method(kStepUp, &BattleTutorialControll::curBattleTutorialStepUp);
    t.method("textBoxAlphaValue", &BattleTutorialControll::textBoxAlphaValue);
    t.method("nextTextView", &BattleTutorialControll::nextTextView);
    t.method("publicPopup", &BattleTutorialControll::publicPopup);
    t.method("battleTutorialEnd", &BattleTutorialControll::battleTutorialEnd);
    t.routine("stageStart", &BattleTutorialControll::stageStart);
    t.routine("textView", &BattleTutorialControll::textView);
    t.routine("endEvent", &BattleTutorialControll::endEvent);
}

// ---- life cycle ------------------------------------------------------------------------------

BattleTutorialControll::BattleTutorialControll() = default;
BattleTutorialControll::~BattleTutorialControll() = default;

// The object must survive scene loads, because the rounds after the first are noticed through the
// scene-loaded event. The listener holds a `Ref` and tests it, so an event that comes after the
// object's end does nothing. Step -1 means that no lesson is running: touches are ignored and the
// battle starts without talk.
void BattleTutorialControll::start() {
    my = engine::Ref<BattleTutorialControll>(this);
    isBattleTutorial = true;
    tempTextBox = {};
    CurBattleTutorialStep = -1;
    world().dontDestroyOnLoad(gameObject());
    engine::Ref<BattleTutorialControll> self(this);
    sceneLoadedListener_ = world().sceneLoaded().add([self](const std::string&, int) {
        if (self) self->OnSceneLoaded();
    });
    listening_ = true;
    startRoutine("stageStart");
}

void BattleTutorialControll::onDestroy() {
    // Gone before the hand-over (the run ends): the player state keeps the real party.
    if (borrowed_) {
        // Reached when the object goes before `handBack` ran. After a normal end `borrowed_` is
        // already false, and the block is skipped.
        restoreParty();
        isBattleTutorial = false;
    }
    tempMyCharList.clear();
    tempMyItemList.clear();
    tempMyFollwerList.clear();
    tempMyBattlePosition.clear();
    tempTextBox = {};
    tempTextBoxSprite = {};
    tempLabel = {};
    tempGO = {};
    // Compared first, because after a lost round another controller may have registered itself
    // before this one is destroyed, and its registration must stay.
    if (my.get() == this) my.reset();
    if (listening_) world().sceneLoaded().remove(sceneLoadedListener_);
    listening_ = false;
}

// ---- set-up ------------------------------------------------------------------------------------

engine::Routine BattleTutorialControll::stageStart() {
    // The HUD gets its round list, coins and stage type before `NextMapLoad`, which works from
    // them. The party is then exchanged, and only after that does `setFilter` run and the stage
    // set itself up, so both see the borrowed heroes.
    battle_hud::BattleUI* hud = battle_hud::BattleUI::My();
    std::vector<std::string> rounds{missionCell("icamproundsetup1")};
    for (int r = 2; r <= 5; ++r) {
        std::string id = missionCell("icamproundsetup" + std::to_string(r));
        // "-1" marks an unused round cell. With ids in columns 1 to 3 and "-1" in 4 and 5,
        // `rounds` has three entries, and `roundCoins` becomes three tens because it is sized from
        // the HUD's list.
        if (id != "-1") rounds.push_back(std::move(id));
    }
    if (rounds.front().empty()) ELOG_ERROR("content error: \"{}\" has no row {} to play", kMissionSheet, kMission);
    if (hud) {
        hud->setRoundList({rounds.front()});
        for (size_t r = 1; r < rounds.size(); ++r) hud->addRoundList(rounds[r]);
        hud->roundCoins.assign(hud->roundIndexList.size(), kRoundCoin);
        hud->stageType = battle::STAGETYPE::STORY;
        hud->NextMapLoad();
    } else {
        ELOG_ERROR("content error: the tutorial battle has no battle HUD at \"GameScene/{}\"", battle_hud::BattleUI::kPath);
    }
    borrowParty();
    // Hero and skill icons start untouchable; the lessons open one of them at a time through
    // `iconLesson`.
    setIconColliders(false);
    // The handler is attached here once, while the button's touch area is still off. Step 4
    // therefore passes no handler to `iconLesson`; attaching it again there would register it
    // twice.
    if (auto* button = componentAt<engine::ui::Button>(rootPath(std::string(kSkillIcons) + "/SkillIcon4/Skill")))
        button->addTarget(gameObject(), "touch");
    if (hud) hud->setFilter();
    co_await engine::wait::seconds(kSetUpDelay);
    // The first round's map loads behind the black screen; its stage may come a few frames later.
    while (!battle::BattleStage::battleStage) co_await engine::wait::nextFrame();
    battle::BattleStage::battleStage->startSetUp();
}

void BattleTutorialControll::borrowParty() {
    // Moves the real lists into the `temp` members, then fills the player state with heroes built
    // from the party sheet. Without a player state nothing is lent and `borrowed_` stays as it
    // was, so `restoreParty` has nothing to undo.
    auto info = shell::UserData::userInfo;
    auto device = shell::UserData::userSaveData;
    if (!info) {
        ELOG_ERROR("the tutorial battle has no player state to lend its party to");
        return;
    }
    tempMyCharList = std::move(info->charList);
    tempMyFollwerList = std::move(info->hasMonster);
    tempMyItemList = std::move(info->hasItem);
    tempMyBattlePosition = std::move(info->battlePosition);
    if (device) {
        // The index tables are copied, not moved: the device object goes on using its own, which
        // are sorted for the borrowed items further down.
        tempItemIndexDic = device->invenItemIndexDic;
        tempMonIndexDic = device->invenMonIndexDic;
    }
    // Set as soon as the real party has left the player state. From here on `restoreParty` is the
    // one way back.
    borrowed_ = true;
    // A moved-from container has unspecified contents, so the four lists are set explicitly before
    // heroes are added. The formation has nine cells, with 0 for an empty one.
    info->battlePosition.assign(9, 0);
    info->charList = {};
    info->hasMonster = {};
    info->hasItem = {};
    const shell::AutoXmlParser* s = store();
    const std::vector<std::string> heroes =
        s && s->xmlSheetContainsAttribute(kPartySheet, "icharacterindex") ? s->getSheetAttributeList(kPartySheet, "icharacterindex")
                                                                          : std::vector<std::string>{};
    for (int r = 0; r < static_cast<int>(heroes.size()); ++r) {
        if (r >= kMaxPartyRows) {
            ELOG_ERROR("content error: \"{}\" row {} has no formation cell (at most {} heroes); left out", kPartySheet, r,
                       kMaxPartyRows);
            continue;
        }
        // A row is taken whole or not at all. The five numbers are parsed before anything is
        // pushed, so a bad cell leaves no item or follower entry without its hero.
        const std::optional<int> index = engine::text::parseInt(heroes[static_cast<size_t>(r)]);
        const std::optional<int> arms = engine::text::parseInt(cell(kPartySheet, "iarms", r));
        const std::optional<int> armor = engine::text::parseInt(cell(kPartySheet, "iarmor", r));
        const std::optional<int> skill1 = engine::text::parseInt(cell(kPartySheet, "iskill1", r));
        const std::optional<int> skill2 = engine::text::parseInt(cell(kPartySheet, "iskill2", r));
        if (!index || !arms || !armor || !skill1 || !skill2) {
            ELOG_ERROR("content error: \"{}\" row {} is not five numbers; left out", kPartySheet, r);
            continue;
        }
        shell::Char hero;
        // The sheet counts heroes from 0 and the player state from 1. `heroObject` searches by the
        // number used here.
        hero.charIndex = *index + 1;
        hero.level = kPartyLevel;
        hero.skillSet[0] = *skill1;
        hero.skillSet[1] = *skill2;
        // Weapon and armour get consecutive keys made from the row: row 0 uses suffixes 0 and 1,
        // row 1 uses 2 and 3. The hero refers to its equipment by these keys, so the item pushed
        // below must carry the identical string.
        const std::string weaponKey = kItemKeyPrefix + std::to_string(2 * r);
        const std::string armourKey = kItemKeyPrefix + std::to_string(2 * r + 1);
        hero.itemEquip[0] = weaponKey;
        hero.itemEquip[1] = armourKey;
        info->hasItem.push_back(std::make_shared<shell::Item>(*arms, weaponKey, 0.0f, 0));
        info->hasItem.push_back(std::make_shared<shell::Item>(*armor, armourKey, 0.0f, 0));
        for (int f = 0; f < kFollowerSlots; ++f) info->hasMonster.push_back(nullptr);
        info->charList.push_back(std::move(hero));
        // The cell comes from the sheet row, the value from the hero's place in `charList`,
        // counted from 1. Rows 0, 1 and 2 land in cells 1, 4 and 7. If row 0 was left out, row 1
        // still goes to cell 4 but stores 1.
        info->battlePosition[static_cast<size_t>(3 * r + 1)] = static_cast<int>(info->charList.size());
    }
    if (device) {
        // Runs after the loop, so that the inventory order is made from the borrowed items and
        // followers.
        device->sortInvenItem(shell::invenSortItemType::Class);
        device->sortInvenMon(shell::invenSortMonType::Class);
    }
}

void BattleTutorialControll::restoreParty() {
    // The flag makes a second call harmless. `handBack` restores first and `onDestroy` follows;
    // without the check, the emptied `temp` lists could be moved over the real party.
    if (!borrowed_) return;
    borrowed_ = false;
    if (auto info = shell::UserData::userInfo) {
        info->hasItem = std::move(tempMyItemList);
        info->hasMonster = std::move(tempMyFollwerList);
        info->charList = std::move(tempMyCharList);
        info->battlePosition = std::move(tempMyBattlePosition);
    }
    if (auto device = shell::UserData::userSaveData) {
        device->invenItemIndexDic = std::move(tempItemIndexDic);
        device->invenMonIndexDic = std::move(tempMonIndexDic);
        // Saved after both index tables are back, so the stored device data describes the real
        // inventory and not the borrowed one.
        shell::UserData::LoginDataSave();
    }
    tempMyItemList = {};
    tempMyFollwerList = {};
    tempMyCharList = {};
    tempMyBattlePosition = {};
    tempItemIndexDic = {};
    tempMonIndexDic = {};
}

// Switches the touch areas of both icon rows together. Children of the skill row without
// "SkillIcon" in their name are other objects and are passed over.
void BattleTutorialControll::setIconColliders(bool on) {
    if (engine::Transform* icons = rootPath(kCharIcons))
        for (int i = 0; i < icons->childCount(); ++i)
            if (auto* area = componentAt<engine::ui::TouchArea>(icons->child(i)->find("Back"))) area->setEnabled(on);
    if (engine::Transform* icons = rootPath(kSkillIcons))
        for (int i = 0; i < icons->childCount(); ++i) {
            engine::Transform* icon = icons->child(i);
            if (icon->gameObject()->name().find("SkillIcon") == std::string::npos) continue;
            if (auto* area = componentAt<engine::ui::TouchArea>(icon->find("Skill"))) area->setEnabled(on);
        }
}

// ---- the round hook and the arrivals -----------------------------------------------------------

void BattleTutorialControll::OnSceneLoaded() {
    // Round 1 is set up by `stageStart`, so nothing is sent for it here. Entering round 2 puts the
    // counter at 0, which starts the lessons; a later round keeps the step it has reached. Sending
    // "startSetUp" depends on the step being 0 or more, so the reset has to come first.
    battle_hud::BattleUI* hud = battle_hud::BattleUI::My();
    const int round = hud ? hud->curRound : 0;
    if (round == 2) CurBattleTutorialStep = 0;
    if (round > 1 && CurBattleTutorialStep >= 0) {
        if (engine::GameObject* map = engine::GameObject::find("BattleMapRoot")) map->sendMessage("startSetUp");
        else ELOG_ERROR("content error: round {} of the tutorial battle has no \"BattleMapRoot\"", round);
    }
}

// Decides what follows a finished set-up. At step -1 the fight simply begins. At 0 the talk of
// round 2 opens with row 0 after a short delay, and at 7 the next round's talk opens with row 6.
// In those two cases the counter moves on before the text is requested, so a repeated call does
// not open the same talk twice.
void BattleTutorialControll::nextBattleTutoral() {
    if (!tempTextBox) buildTextBox();
    switch (CurBattleTutorialStep) {
    case -1:
        if (auto* stage = battle::BattleStage::battleStage.get()) stage->battleStart();
        break;
    case 0:
        CurBattleTutorialStep = 1;
        invoke("round1_1", kFirstRowDelay);
        break;
    case 7:
        CurBattleTutorialStep = 8;
        nextTextView(6);
        break;
    default:
        break;
    }
}

void BattleTutorialControll::buildTextBox() {
    engine::GameObject* box = textBox.empty() ? nullptr : world().instantiate(textBox);
    if (!box) {
        ELOG_ERROR("content error: the tutorial battle's speech box \"{}\" cannot be made", textBox);
        return;
    }
    tempTextBox = engine::Ref<engine::Transform>(box->transform());
    box->addComponent<TutorialBillboard>();
    tempTextBoxSprite = engine::Ref<engine::ui::Sprite>(componentAt<engine::ui::Sprite>(box->transform()->find("BubbleSprite")));
    if (!tempTextBoxSprite) ELOG_ERROR("content error: the speech box \"{}\" has no sprite \"BubbleSprite\"", textBox);
    // Kept inactive while it is moved under its parent and its rotation and scale are reset. It is
    // then active for the rest of the battle and hidden by alpha 0 alone, which is why `touchGate`
    // can test for an active box even between two texts.
    box->setActive(false);
    if (engine::Transform* parent = rootPath(kBoxParent)) box->transform()->setParent(parent);
    box->transform()->setLocalRotation(engine::Quat::identity());
    box->transform()->setLocalScale({1, 1, 1});
    box->setActive(true);
    textBoxAlphaValue(0);
}

// ---- the speech box --------------------------------------------------------------------------

void BattleTutorialControll::round1_1() { nextTextView(0); }

void BattleTutorialControll::round2_1() {
    ++CurBattleTutorialStep;
    nextTextView(6);
}

// Called at step 4, it moves to 5, and three seconds later `skillEnd2` shows row 5. When that row
// has faded in, the counter becomes 6, the step at which a touch starts the fight.
void BattleTutorialControll::skillEnd() {
    ++CurBattleTutorialStep;
    invoke("skillEnd2", kSkillRowDelay);
}

void BattleTutorialControll::skillEnd2() { nextTextView(CurBattleTutorialStep); }

void BattleTutorialControll::curBattleTutorialStepUp() { ++CurBattleTutorialStep; }

void BattleTutorialControll::textBoxAlphaValue(float alpha) {
    if (tempTextBoxSprite) tempTextBoxSprite->setAlpha(alpha);
}

// The row's fade-in ends with `kStepUp`, so showing a row also advances the counter by one. Row 0
// shown at step 1 leads to step 2. An unreadable speaker number is logged and counts as speaker 0.
void BattleTutorialControll::nextTextView(int row) {
    const std::optional<int> speaker = engine::text::parseInt(cell(kTextSheet, "icharacter", row));
    if (!speaker) ELOG_ERROR("content error: \"{}\" row {} has no speaker number", kTextSheet, row);
    TextViewOn(speaker.value_or(0), cell(kTextSheet, languageColumn("sname"), row),
               cell(kTextSheet, languageColumn("sdialogue"), row), kStepUp);
}

// Maps a hero number to its object on the map: first the hero in the borrowed party, then an
// object named after its `DefIndex`. Gives null, with a log line, if either is missing.
engine::Transform* BattleTutorialControll::heroObject(int charIndex) const {
    auto info = shell::UserData::userInfo;
    if (info)
        for (const shell::Char& hero : info->charList) {
            if (hero.charIndex != charIndex) continue;
            const std::string name = std::to_string(hero.DefIndex());
            if (engine::GameObject* unit = engine::GameObject::find(name)) return unit->transform();
            ELOG_ERROR("content error: the tutorial battle finds no map object \"{}\" of hero {}", name, charIndex);
            return nullptr;
        }
    ELOG_ERROR("content error: the tutorial battle's party has no hero {}", charIndex);
    return nullptr;
}

void BattleTutorialControll::TextViewOn(int charIndex, const std::string& name, const std::string& text,
                                        const std::string& complete) {
    // Blocks touches until `textView` has typed the last character. It must be cleared on the
    // early return too, or `touchGate` would refuse touches from then on.
    isTextBoxIng = true;
    if (!tempTextBox || !tempTextBoxSprite) {
        ELOG_ERROR("the tutorial battle has no speech box to show");
        isTextBoxIng = false;
        return;
    }
    // Speakers count from 0 and heroes from 1, hence the added 1. Without a map object the box
    // keeps its last place and the text still appears.
    if (engine::Transform* speaker = heroObject(charIndex + 1)) tempTextBox->setPosition(speaker->position() + kBoxOffset);
    engine::Transform* bubble = tempTextBoxSprite->transform();
    if (auto* nameLabel = componentAt<engine::ui::Label>(bubble->find("NameLabel"))) {
        // The player's own hero speaks under the name the player chose, or under an empty one if
        // none is stored. The hero is recognised by speaker number 0 or by the localised name.
        const bool player = charIndex == 0 || name == shell::LanguageMgr::Instance().getInCodeLanguageString("마이어스");
        auto info = shell::UserData::userInfo;
        nameLabel->setText(player && info ? info->player_name.value_or("") : name);
    }
    tempLabel = engine::Ref<engine::ui::Label>(componentAt<engine::ui::Label>(bubble->find("TalkLabel")));
    if (tempLabel) tempLabel->setText("");
    tempIndex = 1;
    tempText = text;
    // Typing and fading run side by side. `tempText` and `tempIndex` must be set before the start,
    // since the routine receives nothing but its delay.
    startRoutine("textView", engine::Value(kTypeFirstDelay));
    fadeBox(0, 1, complete, {});
}

// Changes the alpha from `from` to `to` through `textBoxAlphaValue` and then calls `complete` with
// `param`; an empty `complete` ends silently. It dereferences `tempTextBox`, so callers check the
// box first.
void BattleTutorialControll::fadeBox(float from, float to, const std::string& complete, const engine::Value& param) {
    engine::tween::Args fade;
    fade.fromFloat = from;
    fade.toFloat = to;
    fade.time = kFadeSeconds;
    fade.ease = engine::tween::Ease::Linear;
    fade.onUpdate = {"textBoxAlphaValue", engine::Ref<engine::GameObject>(gameObject()), {}};
    if (!complete.empty()) fade.onComplete = {complete, engine::Ref<engine::GameObject>(gameObject()), param};
    engine::tween::valueTo(tempTextBox->gameObject(), engine::tween::Kind::ValueFloat, std::move(fade));
}

engine::Routine BattleTutorialControll::textView(float delay) {
    co_await engine::wait::seconds(delay);
    // Decoded to whole code points, so that a cut between two characters cannot split a multi-byte
    // one such as a Korean syllable.
    const std::u32string text = engine::ui::utf8::decode(tempText);
    // Each run shows one prefix and starts the next run. For five characters the runs at
    // `tempIndex` 1, 2 and 3 show that many; at 4 the test 5 < 5 fails and the full text is set.
    if (static_cast<size_t>(tempIndex) + 1 < text.size()) {
        std::u32string shown = text.substr(0, static_cast<size_t>(tempIndex));
        // A line break is written in the text as a backslash and an "n". A prefix that ends
        // between the two gets its "n" added, so the label does not briefly show a lone backslash.
        if (!shown.empty() && shown.back() == U'\\') shown += U'n';
        if (tempLabel) tempLabel->setText(engine::ui::utf8::encode(shown));
        ++tempIndex;
        startRoutine("textView", engine::Value(kTypeDelay));
        co_return;
    }
    if (tempLabel) tempLabel->setText(tempText);
    tempLabel = {};
    isTextBoxIng = false;
}

// Fades the box out and passes `complete` on to the fade, so the next text or popup starts after
// the old one has gone. With no box, `complete` is not called.
void BattleTutorialControll::TextVoewOff(const std::string& complete, const engine::Value& param) {
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("scripttap");
    if (tempTextBox) fadeBox(1, 0, complete, param);
}

// ---- touches ---------------------------------------------------------------------------------

void BattleTutorialControll::update() {
    // The defeat panel is tested before touches. `retryAfterDefeat` clears the flag, so a further
    // update before the object is gone stops at this line.
    if (!isBattleTutorial) return;
    if (engine::Transform* defeat = defeatPanel(); defeat && defeat->gameObject()->activeInHierarchy()) {
        retryAfterDefeat();
        return;
    }
    const engine::Input& input = world().input();
    bool finger = false;  // a lifted finger no longer counts
    for (const engine::Touch& t : input.touches())
        if (t.phase != engine::Touch::Phase::Ended && t.phase != engine::Touch::Phase::Canceled) finger = true;
    if (touchGate(finger || input.mouseButton(0), world().clock().nowTicks())) stepTouch();
}

engine::Transform* BattleTutorialControll::defeatPanel() {
    // Looked up quietly, because this runs every frame and a missing panel would otherwise fill
    // the log. Once found, the reference is reused.
    if (!defeatPanel_) defeatPanel_ = rootPath(kDefeatPanel, true);
    return defeatPanel_.get();
}

// Lets one touch through per step. `held` stays true for many frames, so a minimum gap in time and
// the last handled step in `tempInt` both have to agree before a touch counts. The time is stored
// even when the later checks refuse the touch, which starts the gap anew.
bool BattleTutorialControll::touchGate(bool held, int64_t nowTicks) {
    if (CurBattleTutorialStep == -1 || isTextBoxIng || !held) return false;
    if (nowTicks - lastTouchTime <= kTouchGapTicks) return false;
    lastTouchTime = nowTicks;
    if (!tempTextBoxSprite || !tempTextBoxSprite->gameObject()->activeInHierarchy()) return false;
    if (CurBattleTutorialStep == tempInt) return false;
    tempInt = CurBattleTutorialStep;
    return true;
}

// Steps with an action of their own come first: 4 opens the skill button, 6 starts the fight, 11
// introduces the tower and 13 moves on to the second tower tap. The remaining talk steps fall
// through to the next row.
void BattleTutorialControll::stepTouch() {
    const int step = CurBattleTutorialStep;
    ELOG_INFO("tutorial battle: touch at step {}", step);
    switch (step) {
    case 4:
        TextVoewOff("publicPopup", engine::Value(3));
        iconLesson(kSkillIcons, "SkillIcon4", "Skill", nullptr, true);
        return;
    case 6:
        CurBattleTutorialStep = 7;
        TextVoewOff("");
        if (auto* stage = battle::BattleStage::battleStage.get()) stage->battleStart();
        return;
    case 11:
        TextVoewOff("publicPopup", engine::Value(9));
        invoke(kStepUp, kTowerStepDelay);
        return;
    case 13:
        despawnLabel();
        publicPopup(11);
        invoke(kStepUp, kMoveStepDelay);
        return;
    default:
        break;
    }
    // At 5 and 7, and above 11, the lesson waits for something other than a screen touch, such as
    // the end of a skill or a tap on the tower.
    if (step == 5 || step == 7 || step > 11) return;
    // Turns the step into the next row. Step 2 gives row 1 and step 3 gives row 2. The step from 7
    // to 8 was made without showing a row, so from there on the distance is two: step 9 gives row
    // 7 and step 10 gives row 8.
    TextVoewOff("nextTextView", engine::Value(step <= 7 ? step - 1 : step - 2));
}

// ---- floating labels and the lessons ---------------------------------------------------------

void BattleTutorialControll::publicPopup(int row) {
    // Row 9 opens the tower lesson. The hero icon is switched off and a copy of its marker is
    // placed above the tower before the label appears.
    if (row == 9) {
        iconLesson(kCharIcons, "CharIcon1", "Back", "touch2", false);
        cloneMarker(kCharIcons, "CharIcon1", "Tower1TG", towerPosition() + kTowerMarkerOffset);
    }
    engine::ui::UICamera* ui = engine::ui::UICamera::main(world());
    engine::Camera* camera = ui ? ui->gameObject()->getComponent<engine::Camera>() : nullptr;
    // Held in `tempGO` so that `despawnLabel` can remove it. The callers that replace a label
    // despawn the old one before coming here, since this assignment drops the reference to it.
    tempGO = engine::Ref<engine::GameObject>(
        shell::PublicUILabelView::publicLabelView(cell(kTextSheet, languageColumn("sdialogue"), row), camera, kLabelPoint));
}

void BattleTutorialControll::despawnLabel() {
    if (tempGO) tempGO->sendMessage("despawn");
    tempGO = {};
}

void BattleTutorialControll::publicPopupClose() { despawnLabel(); }

// Switches touch area, click handler and guide marker together, so an icon is not marked while it
// cannot be pressed. With a null `handler` the button's targets stay as they are.
void BattleTutorialControll::iconLesson(const char* icons, const char* icon, const char* button, const char* handler,
                                        bool on) {
    engine::Transform* at = rootPath(std::string(icons) + "/" + icon);
    if (!at) return;
    engine::Transform* press = at->find(button);
    if (auto* area = componentAt<engine::ui::TouchArea>(press)) area->setEnabled(on);
    if (auto* clicks = componentAt<engine::ui::Button>(press); clicks && handler) {
        if (on) clicks->addTarget(gameObject(), handler);
        else clicks->removeTarget(gameObject(), handler);
    }
    if (engine::Transform* marker = at->find("TG")) marker->gameObject()->setActive(on);
    else ELOG_ERROR("content error: the tutorial battle finds no guide marker \"{}/TG\"", icon);
}

void BattleTutorialControll::cloneMarker(const char* icons, const char* icon, const std::string& name, engine::Vec3 at) {
    engine::Transform* marker = rootPath(std::string(icons) + "/" + icon + "/TG");
    engine::Transform* parent = rootPath(kBoxParent);
    if (!marker || !parent) return;
    // The original marker is usually switched off just before it is copied, so the copy has to be
    // activated itself. The name is what later code finds it by: `touchTower` removes "Tower1TG"
    // that way.
    engine::GameObject* copy = world().instantiate(*marker->gameObject(), parent);
    copy->setName(name);
    copy->transform()->setLocalScale({1, 1, 1});
    copy->transform()->setPosition(at);
    copy->setActive(true);
}

engine::Vec3 BattleTutorialControll::towerPosition() const {
    if (engine::GameObject* tower = engine::GameObject::find(kTower)) return tower->transform()->position();
    ELOG_ERROR("content error: the tutorial battle's round has no \"{}\"", kTower);
    return {};
}

// The press of the skill button taught at step 4. It closes the button again and moves the
// guidance to hero 1 on the map. The counter stays at 4 until `skillEnd` arrives.
void BattleTutorialControll::touch() {
    ELOG_INFO("tutorial battle: skill button at step {}", CurBattleTutorialStep);
    despawnLabel();
    iconLesson(kSkillIcons, "SkillIcon4", "Skill", "touch", false);
    engine::Transform* hero = heroObject(1);
    cloneMarker(kSkillIcons, "SkillIcon4", "SkillTG", (hero ? hero->position() : engine::Vec3{}) + kSkillMarkerOffset);
}

void BattleTutorialControll::touchTower() {
    // The tower counts at two steps and is ignored otherwise. At 12 the counter becomes 13 and row
    // 10 appears. At 14 it becomes 15, row 12 appears, the hero icon opens with `touch2` and the
    // tower's marker goes away.
    if (CurBattleTutorialStep != 12 && CurBattleTutorialStep != 14) return;
    ELOG_INFO("tutorial battle: tower touched at step {}", CurBattleTutorialStep);
    despawnLabel();
    ++CurBattleTutorialStep;
    publicPopup(CurBattleTutorialStep - 3);
    if (CurBattleTutorialStep != 15) return;
    iconLesson(kCharIcons, "CharIcon1", "Back", "touch2", true);
    if (engine::GameObject* marker = engine::GameObject::find("Tower1TG")) world().destroy(marker);
}

void BattleTutorialControll::touch2() {
    ELOG_INFO("tutorial battle: hero icon at step {}", CurBattleTutorialStep);
    despawnLabel();
    iconLesson(kCharIcons, "CharIcon1", "Back", "touch2", false);
    cloneMarker(kCharIcons, "CharIcon1", "TowerTG", towerPosition() + kTowerMarkerOffset);
    // Reads the step before it is raised: at step 15 the label shows row 13, and then the counter
    // becomes 16. Swapping these two lines would show the wrong row.
    publicPopup(CurBattleTutorialStep - 2);
    ++CurBattleTutorialStep;
}

// ---- the end ---------------------------------------------------------------------------------

void BattleTutorialControll::battleEndEvent() {
    ELOG_INFO("tutorial battle: the last round is won");
    // Makes `touchGate` refuse touches while the closing routine runs.
    CurBattleTutorialStep = -1;
    startRoutine("endEvent");
}

// Works on its own copy of the unit list, because disabling a unit may change the shared one, and
// tests each reference again before use. With `requireReceiver` set, it stops after the "disable"
// messages; without it, the surviving fighters, inactive ones included, also get
// `endDestoryEnumy`.
void BattleTutorialControll::clearUnits(bool requireReceiver) {
    std::vector<engine::Ref<battle::OvrinBehaviourScript>> units = battle::OvrinBehaviourScript::OvrinScriptList();
    for (auto& unit : units) {
        if (!unit || !unit->gameObject()->activeInHierarchy()) continue;
        unit->gameObject()->sendMessage("disable", {}, requireReceiver);
    }
    if (requireReceiver) return;
    for (auto& unit : units)
        if (unit)
            if (auto* fighter = unit->getComponent<battle::CharBattle>()) fighter->endDestoryEnumy();
}

engine::Routine BattleTutorialControll::endEvent() {
    co_await engine::wait::seconds(kRunOffDelay);
    // The list is taken after the wait, so units that vanished meanwhile are not in it. The active
    // units tagged "My" run off and get two seconds before the field is emptied.
    std::vector<engine::Ref<battle::OvrinBehaviourScript>> units = battle::OvrinBehaviourScript::OvrinScriptList();
    for (auto& unit : units)
        if (unit && unit->compareTag("My") && unit->gameObject()->activeInHierarchy())
            unit->gameObject()->sendMessage("battleEndRun");
    co_await engine::wait::seconds(kClearDelay);
    clearUnits(true);
    battle::CharUnit::charUnitClear();
    if (engine::Transform* banner = rootPath(kStartBanner)) banner->gameObject()->setActive(false);
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    clearField();
    const std::string id = missionCell("iendeventindex");
    // The closing scene ends at a time unknown here, so the callback holds a `Ref` and does
    // nothing if the controller is gone by then.
    engine::Ref<BattleTutorialControll> self(this);
    cutscenes::RN_Mgr::_Instance().OpenDirScene("D_" + id, [self] {
        if (self) self->battleTutorialEnd();
    });
}

void BattleTutorialControll::clearField() {
    clearUnits(false);
    battle::CharUnit::charUnitClear();
    if (auto* pool = battle::BattleUnitPoolManager::my.get()) pool->Clear();
}

// Undoes what `stageStart` changed: icons touchable, the skill button without its tutorial
// handler, flag off, real party back. Both ways out of the battle pass through here.
void BattleTutorialControll::handBack() {
    setIconColliders(true);
    if (auto* button = componentAt<engine::ui::Button>(rootPath(std::string(kSkillIcons) + "/SkillIcon4/Skill")))
        button->removeTarget(gameObject(), "touch");
    isBattleTutorial = false;
    restoreParty();
}

void BattleTutorialControll::battleTutorialEnd() {
    ELOG_INFO("tutorial battle: the closing scene is over; the real party comes back");
    // The party is restored before the manager ends the tutorial, so whatever `endTutorial` starts
    // finds the player's own heroes.
    handBack();
    if (TutorialManager* manager = TutorialManager::My()) manager->endTutorial();
    world().destroy(gameObject());
}

// A lost round: the defeat panel would let the player leave with the borrowed party and the flag
// set, so the real party comes back (nothing is recorded) and the tutorial battle starts afresh.
void BattleTutorialControll::retryAfterDefeat() {
    ELOG_INFO("tutorial battle: a round is lost; the tutorial battle starts again");
    if (engine::Transform* defeat = rootPath(kDefeatPanel)) defeat->gameObject()->setActive(false);
    // The panel is hidden, the counter reset and the party returned before the scene is loaded
    // again, so the new run borrows from the real party and not from the tutorial's.
    CurBattleTutorialStep = -1;
    handBack();
    clearField();
    if (auto* loader = shell::LevelLoader::My()) loader->LoadLevelAsync(kScene);
    // Exempt from removal on scene loads, this object would stay beside the reloaded battle unless
    // it is destroyed by hand.
    world().destroy(gameObject());
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::BattleTutorialControll)
