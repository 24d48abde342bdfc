/*
 * Runs one battle map from set-up to result. `start` launches a set-up routine, which reads the
 * map's positions, places heroes with their followers, binds the HUD, then places enemies and
 * castle weapons and starts the timed waves. `battleStart` shows the banner and then switches the
 * units on; `stageEnd` leads to `endEvent`, which picks defeat, the next round, a cut-scene or the
 * final result. Positions have to be collected by `SetSMPos` before `position` is asked for one.
 * Hero HP sits in a static table because it has to outlive the map between rounds.
 */
#include "battle/BattleStage.h"

#include "battle/BattleUnitPoolManager.h"
#include "battle/BuffManager.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/EnemySpawner.h"
#include "battle/FollowerParamInfo.h"
#include "battle/OvrinBehaviourScript.h"
#include "PlunderSetUp.h"
#include "battle/SheetRow.h"
#include "bremto/BHManager.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Panel.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/DelegateWizard.h"
#include "shell/CharSoundType.h"
#include "shell/Item.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "statemachine/StateMachineBehaviour.h"
#include "battle/TutorialLink.h"
#include "worldmap/Launch.h"
#include "cutscenes/RN_Mgr.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "battle/CameraTween.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <fmt/format.h>

namespace battle {

namespace {

constexpr const char* kPositionRoot = "BattlePos";
constexpr int kSlots = 12;

// Round ids serve as row keys, so a stray blank in the list would make the lookup miss. The
// `unsigned char` parameter keeps `isspace` defined for bytes above 127.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; }), s.end());
    return s;
}

const char* roundSheet(STAGETYPE type) {
    switch (type) {
        case STAGETYPE::STORY: return "morvaneround";
        case STAGETYPE::TRIBUTE: return "tributestageround";
        case STAGETYPE::BOSS: return "bossround";
    }
    return "";
}

// The active participants with exactly that tag.
std::vector<engine::GameObject*> activeTagged(const char* tag) {
    // The units are gathered before anything is sent, so callers loop over their own list and not
    // over the shared one, which a message may change.
    std::vector<engine::GameObject*> found;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy() && entry->gameObject()->compareTag(tag))
            found.push_back(entry->gameObject());
    return found;
}

// The first hero of the list with that character index (a plunder's formation entries name them so).
const shell::Char* heroOfCharIndex(const shell::UserInfo& info, int charIndex) {
    for (const auto& hero : info.charList)
        if (hero.charIndex == charIndex) return &hero;
    return nullptr;
}

void sendEndChar(const std::vector<engine::GameObject*>& units) {
    for (auto* unit : units) unit->sendMessage("endChar", engine::Value(false), true);
}

constexpr const char* kNoCutScene = "-1";
// Seconds between the end of the last round and the cut-scene or the HUD's end, counted after the
// 0.1 s at the top of `endEvent`.
constexpr double kFinalWait = 2.6;
constexpr double kCameraMoveTime = 4.0;

}  // namespace

engine::Ref<BattleStage> BattleStage::battleStage;

// Keyed by the character digit that `finishHero` takes from the unit's name, not by the hero's
// place in `charList`. `giveFollowers` looks a hero up here to decide whether followers come.
std::map<int, int>& BattleStage::HeroHpSet() {
    static std::map<int, int> heroHp;
    return heroHp;
}

// The registered names are part of the contract: `battleStart` and `stageEnd` start
// "battleStartView" and "endEvent" by name alone, so a renamed entry has to be changed there too.
void BattleStage::describe(engine::TypeInfo<BattleStage>& t) {
    t.base<engine::Behaviour>();
    t.field("isPlunderMap", &BattleStage::isPlunderMap);
    t.field("nStageType", &BattleStage::nStageType);
    t.field("maxEnumyPos", &BattleStage::maxEnumyPos);
    t.field("cameraPosIndex", &BattleStage::cameraPosIndex);
    t.field("isBlackScreen", &BattleStage::isBlackScreen);
    t.method("setBackScreen", &BattleStage::setBackScreen);
    t.method("setBackMatName", &BattleStage::setBackMatName);
    t.method("startSetUp", &BattleStage::startSetUp);
    t.method("SetSMPos", &BattleStage::SetSMPos);
    t.method("stageNextTimeGen", &BattleStage::stageNextTimeGen);
    t.method("battleStart", &BattleStage::battleStart);
    t.method("stageEnd", &BattleStage::stageEnd);
    t.routine("battleStartView", &BattleStage::battleStartView);
    t.routine("StartSetUp", &BattleStage::StartSetUp);
    t.routine("PillageSetUp", &BattleStage::PillageSetUp);
    t.method("pillageSetUp", &BattleStage::pillageSetUp);
    t.routine("StageTimeGen", &BattleStage::StageTimeGen);
    t.routine("endEvent", &BattleStage::endEvent);
    t.method("cameraMove", &BattleStage::cameraMove);
}

void BattleStage::onEnable() {
    battleStage = engine::Ref<BattleStage>(this);
    charUnitTimeGenDataList.clear();
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* hud = root->transform()->find("UI Root/BattleUI")) hud->gameObject()->setActive(true);
    if (auto* buffs = BuffManager::My()) buffs->buffTimeStart();
    auto* hud = BattleHudLink::current();
    // The HUD's timer is set to zero in round 1 and not by later set-ups here, so its reading on
    // entry is kept as the zero point for this map's waves.
    roundTime = hud ? static_cast<int>(hud->curTime()) : 0;
}

// The back-screen starts off with nothing remembered (the fields' own values): a back-screen laid
// before the first frame is kept.
void BattleStage::start() {
    playMusic();
    battleStage = engine::Ref<BattleStage>(this);
    auto* hud = BattleHudLink::current();
    // A plunder is always its battle's one round.
    if (isPlunderMap || (hud && hud->CurRound() == 1)) HeroHpSet().clear();
    // In a guided battle neither set-up is started from here.
    if (isPlunderMap) pillageSetUp();
    else if (!TutorialLink::guided()) startSetUp();
}

void BattleStage::onDestroy() {
    // The wave routine is stopped before its list is emptied, so it cannot run on against a map
    // that is being taken down.
    stopRoutine("StageTimeGen");
    charUnitTimeGenDataList.clear();
    stopAllRoutines();
    stagePosDic.clear();
    // Another map may have put itself here already, since `onEnable` and `start` both set the
    // reference; clearing it without the test would drop the live map.
    if (battleStage.get() == this) battleStage.reset();
    tempMatDic.clear();
    if (auto* sound = shell::SoundManager::my.get()) sound->bgmSoundStop();
    if (auto* buffs = BuffManager::My()) buffs->buffTimeStop();
}

// One of the five battle tracks, "battle_1" to "battle_5".
void BattleStage::playMusic() {
    // The draw is spread over 0 to 9999 and reduced to five: 0.43217 gives 4321, 4321 % 5 is 1,
    // and "battle_2" plays.
    int r = static_cast<int>(engine::Random::stream("battle").value() * 10000.0f);
    if (auto* sound = shell::SoundManager::my.get()) sound->bgmSoundPlay("battle_" + std::to_string(r % 5 + 1), true);
}

// The lower-case methods can be called by message and merely start the routine of the same name in
// capitals, which does the work over several frames.
void BattleStage::startSetUp() { startRoutine("StartSetUp", StartSetUp()); }

void BattleStage::pillageSetUp() { startRoutine("PillageSetUp", PillageSetUp()); }

engine::Routine BattleStage::PillageSetUp() { return PlunderSetUp::run(*this); }

// Flattens the three levels under "BattlePos" into one table, so that `position` can look a place
// up by a single string. It starts from an empty table and may be run again.
void BattleStage::SetSMPos() {
    stagePosDic.clear();
    engine::Transform* root = transform()->find(kPositionRoot);
    if (!root) return;
    for (int a = 0; a < root->childCount(); ++a) {
        engine::Transform* first = root->child(a);
        for (int b = 0; b < first->childCount(); ++b) {
            engine::Transform* second = first->child(b);
            for (int c = 0; c < second->childCount(); ++c) {
                engine::Transform* third = second->child(c);
                // The three names are joined with nothing between them, so different branches can
                // meet in one key: "A", "B1", "2" and "A", "B", "12" both give "AB12".
                std::string key = first->gameObject()->name() + second->gameObject()->name() + third->gameObject()->name();
                if (stagePosDic.count(key)) {
                    ELOG_ERROR("battle map \"{}\": the position key \"{}\" is used twice; the first is kept", stageName, key);
                    continue;
                }
                stagePosDic.emplace(key, engine::Ref<engine::Transform>(third));
            }
        }
    }
}

engine::Transform* BattleStage::position(const std::string& key) const {
    auto it = stagePosDic.find(key);
    // An entry whose transform is gone counts as missing too. Callers get null and have to skip
    // the placement.
    if (it != stagePosDic.end() && it->second) return it->second.get();
    ELOG_ERROR("battle map \"{}\": no position \"{}\" under \"{}\"", stageName, key, kPositionRoot);
    return nullptr;
}

int BattleStage::enemyPos(int slot) const {
    // Folds the slots into rows. With the fallback of 7, slots 1 to 6 keep their number, 7 becomes
    // 0 + 1 = 1, 8 becomes 1 + 1 = 2 and 12 becomes 5 + 1 = 6.
    const int divisor = maxEnumyPos > 0 ? maxEnumyPos : 7;
    return slot % divisor + slot / divisor;
}

// ---- the round set-up ------------------------------------------------------------------------

engine::Routine BattleStage::StartSetUp() {
    auto* hud = BattleHudLink::current();
    if (hud) hud->setFilter();
    if (engine::Transform* camera = transform()->find("Mapinfo/Camera/Game Camera/UI Camera"))
        camera->setLocalEulerAngles({});
    stageName = world().activeScene() ? world().activeScene()->name() : "";
    // Has to come before the heroes, enemies and towers are placed: `beginHero` and `finishHero`
    // ask `position` for their places.
    SetSMPos();
    // Only the tribute type is taken over from the HUD; otherwise the map's own `nStageType`
    // stands. It decides the round sheet and the number of enemy slots below.
    if (hud && hud->nStageType() == STAGETYPE::TRIBUTE) nStageType = STAGETYPE::TRIBUTE;
    co_await engine::wait::seconds(0.1);

    // Round 1 gives the units fresh parameters; later rounds bring back the HP they had. Without a
    // HUD it counts as a later round.
    const bool isRoundStart = hud && hud->CurRound() == 1;
    std::vector<HeroPlacement> heroes;
    for (int cell = 1; cell <= 9; ++cell) {
        HeroPlacement hero = beginHero(cell);
        // An empty `group` is the sign that the cell gave no hero, whatever the reason, so such
        // cells never enter `heroes`.
        if (!hero.group) continue;
        if (hero.waitsForWeapon) {
            // `beginHero` paused the graph and destroyed the old animation component; the graph
            // resumes one frame later, before the weapon goes on.
            co_await engine::wait::nextFrame();
            if (auto* runner = hero.unit->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = false;
        }
        finishHero(hero, isRoundStart);
        // The list stays in cell order, which `bindHud` relies on when it numbers the buttons and
        // icons.
        heroes.push_back(hero);
    }

    const std::string sheet = roundSheet(nStageType);
    std::optional<SheetRow> roundRow;
    if (hud) {
        auto rounds = hud->RoundIndexList();
        const int round = hud->CurRound();
        // Round numbers start at 1 and the list at 0; a round outside the list gets an empty id
        // instead of reading past the end.
        std::string id = round >= 1 && round <= static_cast<int>(rounds.size()) ? withoutBlanks(rounds[static_cast<size_t>(round - 1)]) : "";
        ELOG_INFO("battle round {}: {}", round, id);
        roundRow.emplace(sheet, "iroundindex", id);
    }
    bindHud(heroes);
    // Without a row no enemy is placed and no wave is stored. The battle does not hang on that:
    // `battleStartView` ends a round that has nothing to defeat.
    if (roundRow && roundRow->found()) {
        placeEnemies(*roundRow);
        placeTowers(*roundRow);
    }
    if (hud) hud->hpGageStart();
    if (hud && hud->CurRound() == 1) setUpTimer();
    if (!charUnitTimeGenDataList.empty()) startRoutine("StageTimeGen", StageTimeGen());
}

// First half of placing a hero: the unit is taken from the pool, put into a group and set on its
// start position. It is split from `finishHero` because a frame may have to pass before the weapon
// is set. The group is created last of what can fail, so a returned group implies a unit and a
// valid `heroIndex`.
BattleStage::HeroPlacement BattleStage::beginHero(int cell, bool plunder) {
    HeroPlacement hero;
    hero.cell = cell;
    auto info = shell::UserData::userInfo;
    if (!info || cell - 1 >= static_cast<int>(info->battlePosition.size())) return hero;
    const int entry = info->battlePosition[static_cast<size_t>(cell - 1)];
    // Zero marks an empty cell and is passed over without a log line, unlike an entry that names
    // an unknown hero.
    if (entry == 0) return hero;
    const shell::Char* named = plunder ? heroOfCharIndex(*info, entry) : info->formationHero(entry);
    if (!named) {
        ELOG_ERROR("battle set-up: formation cell {} names hero {}, which the player does not have", cell, entry);
        return hero;
    }
    // Pointer subtraction gives the index, so `named` has to point into `charList` itself and not
    // at a copy.
    hero.heroIndex = static_cast<int>(named - info->charList.data());
    engine::Transform* at = position("StartPosMy" + std::to_string(cell));
    auto* pool = BattleUnitPoolManager::my.get();
    if (!at || !pool) return hero;
    const shell::Char& record = info->charList[static_cast<size_t>(hero.heroIndex)];
    hero.unit = pool->Spawn(shell::CellNumber::eightDigits(record.DefIndex()), true);
    if (!hero.unit) return hero;
    hero.group = std::make_shared<CharUnit>();
    hero.group->unitIndex = cell;
    // A taken key is logged and the set-up goes on with the new group.
    if (!CharUnit::charUnitAdd(hero.group)) ELOG_ERROR("battle set-up: the group key of cell {} is taken", cell);
    hero.unit->transform()->setPosition(at->position());
    hero.unit->transform()->setLocalEulerAngles({0, 90, 0});
    hero.unit->transform()->setLocalScale({1, 1, 1});
    if (auto* legacy = hero.unit->getComponent<engine::Animation>()) {
        // The graph is paused before the component goes, so it does not run while the animation is
        // being removed; `StartSetUp` lifts the pause.
        if (auto* runner = hero.unit->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = true;
        world().destroy(legacy);
        hero.waitsForWeapon = true;
    }
    // A hero from the unit pool still wears the weapon of its last set-up.
    hero.unit->sendMessage("weaponRemove", engine::Value(), true);
    return hero;
}

void BattleStage::finishHero(HeroPlacement& hero, bool isRoundStart, bool plunder) {
    auto info = shell::UserData::userInfo;
    const shell::Char& record = info->charList[static_cast<size_t>(hero.heroIndex)];
    engine::GameObject* unit = hero.unit;
    unit->sendMessage("weaponSet", engine::Value(shell::CellNumber::eightDigits(record.WeaponIndex())), true);
    setWeaponRange(*unit, record);
    const std::string& name = unit->name();
    // The digit is the fourth character of the object's name: a '3' there gives 3, and a shorter
    // name or another character gives 0.
    const int charIndex = name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[3])) ? name[3] - '0' : 0;
    // Has to stay before `giveFollowers`: round 1 begins with an emptied HP table, and outside a
    // plunder followers come only for a character with HP in it.
    if (isRoundStart) unit->sendMessage("charParametersSet", engine::Value(charIndex), true);
    auto* leader = unit->getComponent<StatParticipant>();
    // Later rounds skip the fresh parameters and ask for the stored HP instead, 0.6 s from now.
    if (leader && !isRoundStart) leader->invoke("hpSet", 0.6);
    if (auto* battleUnit = dynamic_cast<CharBattle*>(leader)) battleUnit->setCharInfo(hero.heroIndex);
    hero.group->setChar(leader);
    hero.group->isEnumy = false;
    std::vector<FollowerParamInfo> followers = giveFollowers(*hero.group, hero.heroIndex, charIndex, plunder);
    // The start position was required, but this one is optional: without it the hero still fights
    // and only the group's move target stays unset.
    if (engine::Transform* target = position("MovePosMy" + std::to_string(hero.cell)))
        hero.group->setSMPosMove(target->position());
    if (!isRoundStart) return;
    // `followers[i]` belongs to `patDic[i]`, which holds as long as the group's members are
    // exactly those `giveFollowers` added, in the same order. Both bounds are tested in case the
    // lists differ in length.
    for (size_t i = 0; i < followers.size() && i < hero.group->patDic.size(); ++i)
        if (auto& member = hero.group->patDic[i])
            member->gameObject()->sendMessage("followerParameterSet", engine::Value::ofStruct(followers[i]), true);
}

// A weapon of range 3 or more sets the unit's "AttackRange"; a shorter one leaves the graph's.
void BattleStage::setWeaponRange(engine::GameObject& unit, const shell::Char& record) {
    auto info = shell::UserData::userInfo;
    std::vector<int> worn = record.ItemEquip();
    // The first worn entry is an index into `hasItem`, not an item id. A negative or too large
    // index, or an empty place, means there is no weapon to read.
    const int slot = worn.empty() ? -1 : worn[0];
    if (slot < 0 || slot >= static_cast<int>(info->hasItem.size()) || !info->hasItem[static_cast<size_t>(slot)]) return;
    SheetRow arms("arms", "iitemdataindex", std::to_string(info->hasItem[static_cast<size_t>(slot)]->dataindex));
    auto range = arms.toFloat("iattrange");
    if (!range || *range < 3) return;
    if (auto* runner = unit.getComponent<StateMachine::StateMachineBehaviour>()) runner->SetParameter("AttackRange", *range);
}

// Followers come only while the hero has HP on record; each is a member of the hero's group.
std::vector<FollowerParamInfo> BattleStage::giveFollowers(CharUnit& group, int heroIndex, int charIndex, bool plunder) {
    std::vector<FollowerParamInfo> added;
    auto hp = HeroHpSet().find(charIndex);
    // No entry and an HP of 0 are treated alike: a fallen hero's followers stay away. A plunder
    // skips this test.
    if (!plunder && (hp == HeroHpSet().end() || hp->second <= 0)) return added;
    auto info = shell::UserData::userInfo;
    for (int k = 0; k < 5; ++k) {
        const int dataIndex = info->getCharFollowerDataIndex(heroIndex, k);
        // Both values mean that place k has no follower. The loop goes on, since a later place may
        // be filled.
        if (dataIndex == -1 || dataIndex == 0) continue;
        SheetRow row("follower", "idataindex", shell::CellNumber::eightDigits(dataIndex));
        auto image = row.text("iimageindex");
        auto* hub = models::bremto::QDManager::my.get();
        auto prefab = image && hub ? hub->prefabDic.Item(*image) : nullptr;
        if (!prefab) {
            if (image) ELOG_ERROR("battle set-up: no object template named \"{}\"", *image);
            continue;
        }
        if (StatParticipant* member = group.addPat(prefab)) {
            member->transform()->setLocalScale({1, 1, 1});
            // Recorded only after the member exists, so a follower without a template leaves no
            // gap and the list still matches the group.
            added.emplace_back(shell::CellNumber::eightDigits(dataIndex), info->getCharFollowerEvo(heroIndex, k));
        }
    }
    return added;
}

// Skill buttons and hero icons, packed from the first in cell order; an empty skill slot j is
// passed as -(j + 1) so the button knows which of its two places it fills.
void BattleStage::bindHud(const std::vector<HeroPlacement>& heroes) {
    // Numbers follow the order of the list, not the cells: heroes from cells 2 and 5 get buttons
    // 1, 2 and 3, 4 and icons 1 and 2.
    auto* hud = BattleHudLink::current();
    auto info = shell::UserData::userInfo;
    if (!hud || !info) return;
    const int n = static_cast<int>(heroes.size());
    int button = 1;
    for (int k = 0; k < n; ++k) {
        const HeroPlacement& hero = heroes[static_cast<size_t>(k)];
        const shell::Char& record = info->charList[static_cast<size_t>(hero.heroIndex)];
        for (int j = 0; j < 2; ++j) {
            // With a `skillSet` of {-1, 4} the two buttons receive -1 and 2. The value passed is
            // the place, not the skill's number.
            const int slot = record.skillSet[static_cast<size_t>(j)] == -1 ? -(j + 1) : j + 1;
            hud->setSkillUnit(button++, hero.group->Char(), record, slot, n, k);
        }
        hud->setCharUnit(k + 1, *hero.group, record, n, k);
    }
}

void BattleStage::placeEnemies(const SheetRow& round) {
    const int slots = nStageType == STAGETYPE::BOSS ? 1 : kSlots;
    EnemySpawner spawner(*this);
    for (int s = 1; s <= slots; ++s) {
        // The slot becomes the two-digit end of the column name: slot 3 reads "iposition103",
        // "inumber103" and "itime103".
        const std::string nn = fmt::format("{:02d}", s);
        auto code = round.text("iposition1" + nn);
        if (!code || *code == "-1") continue;
        // A boss round reads neither column and keeps these values: one enemy, placed at once.
        std::optional<int> count = 1, time = -1;
        if (nStageType != STAGETYPE::BOSS) {
            count = round.toInt("inumber1" + nn);
            time = round.toInt("itime1" + nn);
        }
        // In the other stage types a slot with an unreadable number or time is left out, while the
        // remaining slots are still placed.
        if (!count || !time) continue;
        // A time of 1 or more makes the slot a wave for `StageTimeGen`; 0 and below puts it on the
        // field now. Both ways pass one less than the sheet's number, so 4 goes on as 3.
        if (*time >= 1) {
            charUnitTimeGenDataList.emplace_back(s, *code, *count - 1, *time);
            continue;
        }
        spawner.spawn(s, *code, *count - 1, false);
    }
}

void BattleStage::placeTowers(const SheetRow& round) {
    engine::Transform* mounts = transform()->find("BattlePos/WeaponPos/WP");
    if (!mounts) return;
    EnemySpawner spawner(*this);
    for (int j = 1; j <= 5; ++j) {
        engine::Transform* mount = mounts->find(std::to_string(j));
        // The map decides first: a mount it lacks is skipped even when the round names a tower for
        // it. Mount 2 reads the column "ibarricade702".
        if (!mount) continue;
        auto code = round.text(fmt::format("ibarricade7{:02d}", j));
        if (code && *code != "-1") spawner.tower(j, *code, *mount);
    }
}

// Round 1 only: the timer stopped and full, its length and star marks from the stage's set-up
// row (a tribute stage's when the started index begins with '5'), 600 s in the tutorial battle.
void BattleStage::setUpTimer() {
    // The link is used without a test, so the caller must have one; `StartSetUp` checks before
    // calling.
    auto* hud = BattleHudLink::current();
    hud->setTimeState(TimerState::stop);
    hud->setTimer(1);
    hud->setCurTime(0);
    // These values stand in a guided battle and also when the stage's row lacks one of the four
    // numbers or its gauge is not positive.
    float max = 600, star3 = 0.25f, star2 = 0.5f, star1 = 0.75f;
    if (!TutorialLink::guided()) {
        const std::string index = BattleHudLink::currentLaunch().formValue("s_idx");
        const bool tribute = !index.empty() && index[0] == '5';
        SheetRow row(tribute ? "tributestagesetup" : "morvanestagesetup", tribute ? "imissionindex" : "istageindex", index);
        auto gauge = row.toFloat("itimegauge");
        auto t1 = row.toFloat("itime1"), t2 = row.toFloat("itime2"), t3 = row.toFloat("itime3");
        if (gauge && t1 && t2 && t3 && *gauge > 0) {
            max = *gauge;
            // Marks are shares of the full time: a gauge of 300 with an "itime1" of 60 puts
            // "star3" at 0.2. The test above keeps the division away from zero.
            star3 = *t1 / *gauge;
            star2 = *t2 / *gauge;
            star1 = *t3 / *gauge;
        }
    }
    hud->setMaxTime(max);
    hud->setStarMark("star3", star3);
    hud->setStarMark("star2", star2);
    hud->setStarMark("star1", star1);
    // Matches the `setCurTime(0)` above; an older reading left here would delay this round's
    // waves.
    roundTime = 0;
}

// ---- timed waves -----------------------------------------------------------------------------

engine::Routine BattleStage::StageTimeGen() {
    // One pass of a poll: it waits, spawns what is due and starts itself again until no wave is
    // left, so a wave can come a little over 0.1 s late.
    co_await engine::wait::seconds(0.1);
    auto* hud = BattleHudLink::current();
    // Seconds since this map was entered: with `roundTime` 42 and the timer at 52.5 it is 10.5.
    // The HUD's timer is the clock, so waves stand still while it is stopped.
    const double t = hud ? static_cast<double>(hud->curTime()) - roundTime : 0.0;
    auto due = CharUnitTimeGenData::takeDue(charUnitTimeGenDataList, t);
    EnemySpawner spawner(*this);
    for (const auto& entry : due) {
        if (auto* sound = shell::SoundManager::my.get()) sound->effectSoundDelayPlay("regeneration");
        spawner.spawn(entry.IntPos(), entry.MonName(), entry.MonNum(), true);
    }
    // The new units get a frame before the message below, which goes to each active participant
    // and not just to the newcomers.
    co_await engine::wait::nextFrame();
    if (!due.empty())
        for (auto& participant : OvrinBehaviourScript::OvrinScriptList())
            if (participant && participant->gameObject()->activeInHierarchy())
                participant->gameObject()->sendMessage("timeBattleStart", engine::Value(), false);
    if (charUnitTimeGenDataList.empty()) co_return;
    // Started again under the same name, so that `stopRoutine("StageTimeGen")` in `onDestroy` also
    // reaches the later passes.
    startRoutine("StageTimeGen", StageTimeGen());
}

// ---- the back-screen -------------------------------------------------------------------------
std::shared_ptr<engine::Material> BattleStage::darkMaterial() {
    auto* registry = models::bremto::BHManager::my.get();
    if (registry) {
        auto it = registry->materialsDic.find("BackScreen");
        if (it != registry->materialsDic.end() && !it->second.empty() && it->second[0]) return it->second[0];
    }
    ELOG_ERROR("back-screen: the background material registry has no \"BackScreen\" pair");
    return nullptr;
}

engine::Transform* BattleStage::TempUIParent() {
    // Made on first use and then shared by later callers.
    if (tempUIParent) return tempUIParent.get();
    engine::Transform* mapinfo = transform()->find("Mapinfo");
    if (!mapinfo) {
        ELOG_ERROR("battle map {}: no \"Mapinfo\" for the range rings", gameObject()->name());
        return nullptr;
    }
    engine::GameObject* parent = world().createObject("TempUIParent", mapinfo);
    // Without a "UI Root" the scale falls back to 1, so the parent ends up at 5; a root scaled
    // 0.01 gives 0.05.
    engine::Vec3 uiScale{1, 1, 1};
    if (engine::GameObject* root = engine::GameObject::find("GameScene"))
        if (engine::Transform* ui = root->transform()->find("UI Root")) uiScale = ui->localScale();
    parent->transform()->setLocalScale(uiScale * 5.0f);
    parent->transform()->setLocalPosition({});
    parent->transform()->setLocalEulerAngles({});
    parent->addComponent<engine::ui::Panel>();
    tempUIParent = engine::Ref<engine::Transform>(parent->transform());
    return parent->transform();
}

void BattleStage::setBackScreen() {
    auto dark = darkMaterial();
    // Without the material the flag stays as it was, so `isBlackScreen` does not claim a dark
    // screen that was never laid.
    if (!dark) return;
    isBlackScreen = true;
    setBackMat(dark);
}

// The name is ignored. A null material tells `setMat` to put back what it remembered.
void BattleStage::setBackMatName(std::string) {
    isBlackScreen = false;
    setBackMat(nullptr);
}

void BattleStage::setBackMat(const std::shared_ptr<engine::Material>& m) {
    auto* live = battleStage.get();
    engine::Transform* background = live ? live->transform()->find("MapTexture") : nullptr;
    if (!background) return;
    for (int i = 0; i < background->childCount(); ++i) {
        engine::GameObject* child = background->child(i)->gameObject();
        if (auto* r = child->getComponent<engine::Renderer>()) setMat(child->name(), r, m);
    }
}

void BattleStage::setMat(const std::string& name, engine::Renderer* r, const std::shared_ptr<engine::Material>& m) {
    if (m && m == darkMaterial()) {
        // Remembered the first time only: a second darkening finds the dark material on the
        // renderer and would otherwise store it as the original.
        if (!tempMatDic.count(name)) tempMatDic[name] = r->sharedMaterial();
        r->setSharedMaterial(m);
        return;
    }
    auto it = tempMatDic.find(name);
    // Nothing is remembered for a part that was not darkened, so lifting the screen twice, or
    // without laying it, changes nothing.
    if (it == tempMatDic.end()) return;
    r->setSharedMaterial(it->second);
    // Forgotten once restored, so the next darkening remembers the material worn then.
    tempMatDic.erase(it);
}

void BattleStage::battleStart() {
    // The flag is set before anything else happens, so a repeated call neither restarts the banner
    // nor sends the passive effects twice.
    if (isStart) return;
    isStart = true;
    startRoutine("battleStartView");
    // Passive effects go out at once, while the units' battle start waits for the banner in
    // `battleStartView`.
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->getClassName() == "CharBattle") entry->gameObject()->sendMessage("passiveEffect");
}

void BattleStage::stageEnd() {
    ELOG_INFO("battle end: stageEnd at {:.2f} s", world().clock().time());
    startRoutine("endEvent");
}

engine::Routine BattleStage::endEvent() {
    co_await engine::wait::seconds(0.1);
    auto* hud = BattleHudLink::current();
    auto own = activeTagged("My");
    // The own side is tested first, so a battle in which both sides fall is a defeat.
    if (own.empty()) {
        sendEndChar(activeTagged("Enumy"));
        ResultType result = isPlunderMap ? ResultType::PillageDefeat : ResultType::Defeat;
        if (hud) hud->resultOpen(result);
        co_return;
    }
    sendEndChar(own);
    // With three rounds, round 2 leads on to the next map and round 3 ends the battle. A plunder
    // or a battle without a HUD has no next round.
    bool over = isPlunderMap || !hud || hud->CurRound() >= static_cast<int>(hud->RoundIndexList().size());
    if (!over) {
        beginRoundChange();
        co_return;
    }
    if (TutorialLink::guided()) {
        // The guided battle takes over from here: neither a cut-scene nor the HUD's end follows.
        TutorialLink::tell(GuidedEvent::battleEnd);
        co_return;
    }
    std::string id = firstClearCutScene();
    co_await engine::wait::seconds(kFinalWait);
    if (id == kNoCutScene) {
        // Asked for again instead of reusing `hud`, because the link may have changed during the
        // wait.
        if (auto* link = BattleHudLink::current()) link->end();
        co_return;
    }
    playCutScene(id);
}

void BattleStage::beginRoundChange() {
    engine::Transform* camera = transform()->find("Mapinfo/Camera/Game Camera");
    engine::Transform* ui = camera ? camera->find("UI Camera") : nullptr;
    // The UI camera doubles as a latch: once it is switched off, a second call returns here and
    // the round is not changed twice.
    if (!ui || !ui->gameObject()->activeSelf()) return;
    ui->gameObject()->setActive(false);
    if (auto* hud = BattleHudLink::current()) hud->roundChange(*camera->gameObject());
}

std::string BattleStage::firstClearCutScene() const {
    const worldmap::Launch& launch = BattleHudLink::currentLaunch();
    // Plunders and raids have no stage record to consult, so they end without a cut-scene.
    if (isPlunderMap || launch.raid) return kNoCutScene;
    return launch.storyTab ? storyCutScene() : tributeCutScene();
}

const shell::Stage* BattleStage::storyStageRecord(const char* why) {
    const worldmap::Launch& launch = BattleHudLink::currentLaunch();
    const std::string& stage = launch.stageName;
    auto info = shell::UserData::userInfo;
    int realm = launch.realm;
    // The launch counts territories from 1 and realms from 0: territory 3 is `dominionList[2]`.
    // The log line below adds the one back.
    int territory = launch.territory - 1;
    if (info && realm >= 0 && realm < static_cast<int>(info->morvaneData.size())) {
        const auto& dominions = info->morvaneData[static_cast<size_t>(realm)]->dominionList;
        if (territory >= 0 && territory < static_cast<int>(dominions.size()))
            for (const auto& s : dominions[static_cast<size_t>(territory)]->morvaneStageList)
                if (s && s->stageIndex == stage) return s.get();
    }
    ELOG_ERROR("{}: no story stage record {} in realm {} territory {}", why, stage, realm, territory + 1);
    return nullptr;
}

// A missing record or row is logged and read as no cut-scene, so the battle still ends.
std::string BattleStage::storyCutScene() const {
    const shell::Stage* record = storyStageRecord("battle end");
    // The cut-scene belongs to the first clear, so a stage already cleared ends without one.
    if (!record || record->stageClearCount != 0) return kNoCutScene;
    return SheetRow("morvanestagesetup", "istageindex", BattleHudLink::currentLaunch().stageName)
        .text("iendeventindex")
        .value_or(kNoCutScene);
}

std::string BattleStage::tributeCutScene() const {
    const worldmap::Launch& launch = BattleHudLink::currentLaunch();
    const std::string& stage = launch.stageName;
    ELOG_INFO("battle end: tribute stage {} of realm {}", stage, launch.realm);
    auto info = shell::UserData::userInfo;
    if (!info) return kNoCutScene;
    for (const auto& t : info->tributes) {
        // The launch names the stage as text, so the index is converted before comparing. A
        // tribute that was cleared before is passed over like a wrong one.
        if (!t || std::to_string(t->tributeIndex) != stage || t->tributeClearCount != 0) continue;
        return SheetRow("tributestagesetup", "imissionindex", stage).text("iendeventindex").value_or(kNoCutScene);
    }
    return kNoCutScene;
}

void BattleStage::playCutScene(const std::string& id) {
    // References are copied first because disabling units can change the shared list during the
    // loop.
    std::vector<engine::Ref<OvrinBehaviourScript>> units;
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
        if (!entry) continue;
        const std::string& cls = entry->getClassName();
        if (cls == "CharBattle" || cls == "BossChar") units.push_back(entry);
    }
    // A disabled unit is pooled (inactive) and takes no more messages: it is called directly.
    for (auto& unit : units) {
        if (!unit) continue;
        if (unit->gameObject()->activeInHierarchy()) unit->gameObject()->sendMessage("disable");
        // Tested again because the "disable" just sent may have destroyed the unit.
        if (unit) unit->callMethod("endDestoryEnumy");
    }
    // Groups and pool are emptied only after the units were told, and before the cut-scene opens.
    CharUnit::charUnitClear();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Clear();
    // The callback runs after this function has returned, so it holds its own copy of `id`, looks
    // the HUD up anew and does not touch the stage.
    cutscenes::RN_Mgr::_Instance().OpenDirScene("D_" + id, [id] {
        ELOG_INFO("battle end: cut-scene {} over", id);
        if (auto* hud = BattleHudLink::current()) hud->end();
    });
}

void BattleStage::cameraMove() {
    // Only a boss stage moves its camera, and only to position 1 or 2; other values of
    // `cameraPosIndex` leave it where it is.
    if (nStageType != STAGETYPE::BOSS || (cameraPosIndex != 1 && cameraPosIndex != 2)) return;
    CameraTween* tween = CameraTween::My();
    if (!tween) return;
    const std::string path = std::string(kPositionRoot) + "/CameraPos/" + std::to_string(cameraPosIndex);
    engine::Transform* target = transform()->find(path);
    if (!target) {
        ELOG_ERROR("battle map \"{}\": no \"{}\"", stageName, path);
        return;
    }
    engine::tween::Args a;
    a.amount = target->position();
    a.time = kCameraMoveTime;
    a.onComplete.method = "resetBack";
    engine::tween::moveTo(tween->gameObject(), a);
    engine::Transform* parent = tween->transform()->parent();
    // The tween above takes the world position, while `startPosSet` gets the same point in the
    // parent's space, or unchanged without a parent.
    tween->startPosSet(parent ? parent->inverseTransformPoint(target->position()) : target->position());
}

// The start banner: shown after 1 s with the start effect and a hero's voice, hidden 1.3 s later,
// when every unit on the field switches its battle on and the HUD's timer runs.
engine::Routine BattleStage::battleStartView() {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* banner = root ? root->transform()->find("UI Root/UI Camera/Start") : nullptr;
    co_await engine::wait::seconds(1.0);
    if (banner) banner->gameObject()->setActive(true);
    if (auto* sound = shell::SoundManager::my.get()) {
        sound->effectSoundPlay("battlestart");
        // A guided battle uses the voice of character 1 instead of choosing from the player's
        // formation.
        sound->effectSoundPlay(TutorialLink::guided()
                                   ? sound->charEffectSound(1, shell::CharSoundType::battlestart)
                                   : sound->curSetBPCharEffectSound(shell::CharSoundType::battlestart));
    }
    co_await engine::wait::seconds(1.3);
    if (banner) banner->gameObject()->setActive(false);
    for (auto& entry : OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy())
            entry->gameObject()->sendMessage("setBattleStartParameter", engine::Value(true));
    if (auto* hud = BattleHudLink::current()) hud->setTimeState(TimerState::run);
    isBattleStart = true;
    // No death will end a round with nothing to defeat: it is won now.
    if (activeTagged("Enumy").empty() && activeTagged("Boss").empty() && charUnitTimeGenDataList.empty()) {
        ELOG_WARN("battle map \"{}\": no enemy on the field and none to come; the round is won", stageName);
        stageEnd();
    }
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BattleStage)
