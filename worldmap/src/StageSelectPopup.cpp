/*
 * Shows one stage or mission in a popup with its title, enemies, rewards, the player's heroes and
 * the formation, and starts it. open() picks the sheet and prepares the launch, and activating the
 * popup fills it; the hero selected in the top row is the one a touch on a formation cell places.
 * Formation edits go straight into the player state and are saved at once. stageStart() completes
 * a copy of the prepared launch and uses the checks, the request and the hand-over of StageSelect.
 */
#include "worldmap/StageSelectPopup.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/ActionPoints.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/Char.h"
#include "shell/ClearType.h"
#include "shell/LevelLoader.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

#include <algorithm>

namespace worldmap {

namespace {

using namespace panel;

constexpr const char* kPotionQuestion = "브로콜리 포션을 사용하여\\n행동력을 회복하시겠습니까?";
constexpr const char* kNoPotionText = "브로콜리 포션이 부족합니다";
// No rule yet spends a potion on a hero.
constexpr const char* kPotionLaterText = "준비중입니다.";
constexpr const char* kMissionKey = "imissionindex";
constexpr const char* kStoryKey = "istageindex";
// At most this many heroes fight.
constexpr int kFightingHeroes = 5;
// Slot k pairs the object "Icon_ca" to "Icon_cf" with the sheet column "imobinfo1" to "imobinfo6".
constexpr int kEnemySlots = 6;
// The bottom colour of a formation cell's action points.
constexpr engine::Color kPointsBottom{50 / 255.0f, 213 / 255.0f, 181 / 255.0f, 1};

// The index goes in without padding: 12 gives "170901201".
std::string heroFace(const shell::Char& hero) { return "17090" + std::to_string(hero.charIndex) + "01"; }

// The number after `prefix` in a touched object's name; none when it is not a whole number.
std::optional<int> numberAfter(const std::string& name, const char* prefix) {
    if (!engine::text::startsWith(name, prefix)) return std::nullopt;
    return engine::text::parseInt(std::string_view(name).substr(std::char_traits<char>::length(prefix)));
}

void faceSet(engine::Transform* icon, const shell::Char& hero) {
    showSprite(icon, "back", StageSelectPopup::getElementSpriteName(static_cast<int>(hero.elementType), false));
    if (auto* face = spriteAt(icon, "char")) {
        showSprite(face, heroFace(hero));
        // Called after the sprite is chosen, because the size is taken from that sprite.
        face->makePixelPerfect();
    }
}

}  // namespace

// The popup keeps its own copies of these, apart from the StageSelect members of the same names,
// which follow the launch handed over last.
std::string StageSelectPopup::stageSetupSheetName;
std::string StageSelectPopup::stageIndexKeyName;
bool StageSelectPopup::isGetHeroStage = false;

// Built on first use and returned for writing; stageStart replaces the whole map.
std::map<std::string, std::string>& StageSelectPopup::TempMapForm() {
    static std::map<std::string, std::string> form;
    return form;
}

void StageSelectPopup::describe(engine::TypeInfo<StageSelectPopup>& t) {
    t.base<engine::Behaviour>();
    t.field("stageName", &StageSelectPopup::stageName);
    t.field("missionName", &StageSelectPopup::missionName);
    t.method("open", &StageSelectPopup::open);
    t.method("stageStart", &StageSelectPopup::stageStart);
    t.method("topIconSet", &StageSelectPopup::topIconSet);
    t.method("leftIconSet", &StageSelectPopup::leftIconSet);
    t.method("topTouch", &StageSelectPopup::topTouch);
    t.method("iconBTouch", &StageSelectPopup::iconBTouch);
    t.method("buttonTouch", &StageSelectPopup::buttonTouch);
    t.method("close", &StageSelectPopup::close);
}

engine::Transform* StageSelectPopup::at(const std::string& path) const { return transform()->find(path); }

// Element types count from 0 and icons from 1, so type 0 uses "IconEl_1".
std::string StageSelectPopup::getElementSpriteName(int type, bool /*isMark*/) { return "IconEl_" + std::to_string(type + 1); }

// The active tab of the stage panel decides how the index is read: as a story stage when the Story
// tab is on, otherwise, or without a panel, as a mission. If the rounds cannot be read, the popup
// is not shown.
void StageSelectPopup::open(const std::string& index) {
    const StageSelect* panel = StageSelect::My();
    if (panel && panel->storyTabOn) {
        stageName = index;
        stageSetupSheetName = StageSelect::kStorySheet;
        stageIndexKeyName = kStoryKey;
    } else {
        stageName = missionName = index;
        stageSetupSheetName = StageSelect::kMissionSheet;
        stageIndexKeyName = kMissionKey;
    }
    // Starts from an empty launch so that nothing from a previously opened stage carries over.
    prepared = Launch{};
    prepared.setupSheet = stageSetupSheetName;
    prepared.keyColumn = stageIndexKeyName;
    prepared.stageName = stageName;
    prepared.storyTab = panel && panel->storyTabOn;
    if (!StageSelect::storyRounds(prepared, stageSetupSheetName.c_str(), stageIndexKeyName.c_str(), index)) return;
    // Activating an object that is already active would not run onEnable, so a popup that is open
    // is refilled directly.
    if (gameObject()->activeSelf()) shown();
    else gameObject()->setActive(true);
}

void StageSelectPopup::onEnable() {
    // The name is empty until open() has run, and then there is no stage to show.
    if (!stageName.empty()) shown();
}

void StageSelectPopup::onDisable() {
    if (engine::Transform* row = at(kHeroRow)) {
        // The icons are gathered first because dropping one may change the row's children while
        // their indexes are still in use.
        std::vector<engine::Transform*> icons;
        for (int i = 0; i < row->childCount(); ++i) icons.push_back(row->child(i));
        for (engine::Transform* icon : icons) dropCopy(icon);
    }
    // Hides the enemies of this stage; enemiesSet turns on the ones that the next stage needs.
    for (int k = 0; k < kEnemySlots; ++k)
        if (engine::Transform* slot = at(std::string("Sprite/IconC/Icon_c") + static_cast<char>('a' + k)); slot && slot->childCount() > 0)
            slot->child(0)->gameObject()->setActive(false);
}

void StageSelectPopup::shown() {
    // Reset before the hero row is built, since heroIcon marks the icon whose index equals this
    // one.
    curSelectIconIndex = 0;
    const auto* parser = shell::AutoXmlParser::Instance.get();
    const int row = parser ? parser->sheetAttributeFind(stageSetupSheetName, stageIndexKeyName, stageName) : -1;
    if (row < 0) ELOG_ERROR("stage popup: \"{}\" has no row {}", stageSetupSheetName, stageName);
    if (stageSetupSheetName == StageSelect::kStorySheet) {
        setText(transform(), "Sprite/StageNameLabel", cell(stageSetupSheetName, lang("sstagename"), row));
    } else {
        // The mission title comes from the row found by missionName, not from the row used for
        // enemies and rewards.
        const int mission = parser ? parser->sheetAttributeFind(StageSelect::kMissionSheet, kMissionKey, missionName) : -1;
        setText(transform(), "Sprite/StageNameLabel", cell(StageSelect::kMissionSheet, lang("stitle"), mission));
    }
    topIconSet();
    leftIconSet();
    enemiesSet(row);
    rewardsSet(row);
}

void StageSelectPopup::enemiesSet(int row) {
    const auto* parser = shell::AutoXmlParser::Instance.get();
    for (int k = 0; k < kEnemySlots; ++k) {
        engine::Transform* slot = at(std::string("Sprite/IconC/Icon_c") + static_cast<char>('a' + k));
        if (!slot || slot->childCount() == 0) continue;
        engine::Transform* enemy = slot->child(0);
        const std::string& mob = cell(stageSetupSheetName, "imobinfo" + std::to_string(k + 1), row);
        // "-1" is the normal mark of an empty slot. Anything else under five characters is logged
        // and hidden too, because the fifth character is read below.
        if (mob == "-1" || mob.size() < 5) {
            if (mob != "-1") ELOG_ERROR("stage popup: enemy cell {} of stage {} is no unit index: \"{}\"", k + 1, stageName, mob);
            enemy->gameObject()->setActive(false);
            continue;
        }
        enemy->gameObject()->setActive(true);
        if (auto* face = spriteAt(enemy, "char")) {
            showSprite(face, parser ? parser->getAttributeFind("normalmob", "idataindex", mob, "iiconindex") : "");
            // Enemy faces are given a fixed size, unlike hero faces, which take the size of their
            // sprite.
            face->setDimensions(kEnemyWidth, kEnemyHeight);
        }
        // The fifth character picks the name's source: "10019" ends in 9 there and is looked up
        // among event bosses, whose name column has no language variant, while "10011" goes to the
        // normal sheet.
        const bool event = mob[4] == '9';
        const std::string name = !parser ? std::string()
                                 : event ? parser->getAttributeFind("eventbossmob", "idataindex", mob, "smobname")
                                         : parser->getAttributeFind("normalmob", "idataindex", mob, lang("smobname"));
        setText(enemy, "name", name);
    }
}

// Skill and stat points are offered until the stage is cleared, while coins and honor are shown
// every time. Without player state the stage counts as not cleared.
void StageSelectPopup::rewardsSet(int row) {
    auto info = shell::UserData::userInfo;
    shell::ClearType state = shell::ClearType::noClear;
    if (info) {
        // Inserts the stage as not cleared if it has no entry, so showing the popup can add one to
        // the player state; an existing entry keeps its value.
        auto [it, added] = info->clearStageDic.try_emplace(stageName, shell::ClearType::noClear);
        state = it->second;
        if (!added) {
            // A known stage starts from 0, which stays if it is cleared and is overwritten just
            // below if it is not.
            Skill(0);
            Stat(0);
        }
    }
    auto whole = [&](const char* column) { return engine::text::toInt(cell(stageSetupSheetName, column, row)); };
    if (state == shell::ClearType::noClear) {
        Skill(whole("iskpoint1"));
        Stat(whole("istpoint1"));
    }
    Coin(whole("igoldrewardmax1"));
    Honor(whole("ihonorreward1"));
}

void StageSelectPopup::number(const char* path, int value) { setText(transform(), path, std::to_string(value)); }
void StageSelectPopup::Coin(int value) { number("Sprite/CoinLabel", value); }
void StageSelectPopup::Honor(int value) { number("Sprite/HonorLabel", value); }
void StageSelectPopup::Stat(int value) { number("Sprite/StatLabel", value); }
void StageSelectPopup::Skill(int value) { number("Sprite/SkillLabel", value); }

// Rebuilds the whole hero row from the "Icon" template, one copy per hero in charList order. The
// number in each copy's name is the hero's index, which topTouch reads back.
void StageSelectPopup::topIconSet() {
    engine::Transform* row = at(kHeroRow);
    engine::Transform* tpl = at("Sprite/IconA/Icon");
    engine::Transform* pos1 = at("Sprite/IconA/pos1");
    engine::Transform* pos2 = at("Sprite/IconA/pos2");
    if (!row || !tpl || !pos1 || !pos2) {
        ELOG_ERROR("content error: the stage popup lacks its hero row, its \"Icon\" template or \"pos1\" / \"pos2\"");
        return;
    }
    std::vector<engine::Transform*> old;
    for (int i = 0; i < row->childCount(); ++i) old.push_back(row->child(i));
    for (engine::Transform* icon : old) dropCopy(icon);
    auto info = shell::UserData::userInfo;
    if (!info) return;
    // The two markers give the spacing: if they stand 80 apart, hero 3 is placed 240 to the right
    // of the first.
    const float step = pos2->position().x - pos1->position().x;
    for (size_t i = 0; i < info->charList.size(); ++i) {
        engine::Transform* icon = copyOf(*tpl->gameObject(), row, "Icon" + std::to_string(i));
        icon->setPosition(pos1->position() + engine::Vec3{static_cast<float>(i) * step, 0, 0});
        icon->setLocalScale({kIconScale, kIconScale, kIconScale});
        // heroIcon finds the icon by its path, so the copy must already be named and in the row.
        // It is activated last, when it is filled.
        heroIcon(static_cast<int>(i), info->charList[i]);
        icon->gameObject()->setActive(true);
    }
}

// Needs player state, since it reads the formation without a test; topIconSet checks this before
// calling.
void StageSelectPopup::heroIcon(int i, const shell::Char& hero) {
    engine::Transform* icon = at(std::string(kHeroRow) + "/Icon" + std::to_string(i));
    const auto& formation = shell::UserData::userInfo->battlePosition;
    faceSet(icon, hero);
    setShown(icon, "select", i == curSelectIconIndex);
    // The formation stores its own hero numbers, so the row index is converted before it is
    // searched for.
    const int entry = shell::UserInfo::formationEntry(i);
    setShown(icon, "world_label11", std::find(formation.begin(), formation.end(), entry) != formation.end());
    const bool tired = hero.actionPoint <= 0;
    setShown(icon, "Time", tired);
    setShown(icon, "StaminaPotion", tired);
}

void StageSelectPopup::leftIconSet() {
    auto info = shell::UserData::userInfo;
    if (!info) return;
    for (size_t i = 0; i < info->battlePosition.size(); ++i) {
        // Formation positions map to letters: position 0 is "Icon_Ba" and position 2 is "Icon_Bc".
        // A cell without an icon child is skipped.
        engine::Transform* cellObject = at(std::string("Sprite/IconB/Icon_B") + static_cast<char>('a' + i));
        if (!cellObject || cellObject->childCount() == 0) continue;
        engine::Transform* icon = cellObject->child(0);
        const int n = info->battlePosition[i];
        const shell::Char* hero = info->formationHero(n);
        // 0 stands for an empty cell and is hidden without a message; a positive number with no
        // matching hero is a data error and is hidden as well.
        if (n > 0 && !hero) ELOG_ERROR("stage popup: the formation names hero {}, which the player does not have", n);
        icon->gameObject()->setActive(hero != nullptr);
        if (!hero) continue;
        faceSet(icon, *hero);
        engine::Transform* label = childAt(icon, "name");
        if (auto* points = label ? label->gameObject()->getComponent<engine::ui::Label>() : nullptr) {
            points->setText(std::to_string(hero->actionPoint) + "/" + "10");
            points->setApplyGradient(true);
            points->setGradientBottom(kPointsBottom);
        }
    }
}

// A hero with action points left becomes the selected one; a tired hero brings up the potion
// question and the selection stays where it was.
void StageSelectPopup::topTouch(engine::GameObject* go) {
    auto info = shell::UserData::userInfo;
    const auto i = go ? numberAfter(go->name(), "Icon") : std::nullopt;
    if (!info || !i || *i < 0 || static_cast<size_t>(*i) >= info->charList.size()) {
        ELOG_ERROR("stage popup: \"{}\" is no hero of the row", go ? go->name() : std::string());
        return;
    }
    if (info->charList[static_cast<size_t>(*i)].actionPoint > 0) {
        const std::string row = std::string(kHeroRow) + "/Icon";
        // Uses the old index, so the mark must be removed before curSelectIconIndex changes.
        setShown(transform(), row + std::to_string(curSelectIconIndex) + "/select", false);
        curSelectIconIndex = *i;
        setShown(transform(), row + std::to_string(*i) + "/select", true);
        return;
    }
    shell::PublicPopup::yesAnoPopupOpen(text(kPotionQuestion), shell::CustomDelegate([] {
        // The player state is fetched again because this runs when the question is answered, and
        // the potion count may have changed since.
        auto state = shell::UserData::userInfo;
        if (!state || state->resourcesGet(shell::ResourcesName::staminaPosition) <= 0) shell::PublicPopup::okPopupOpen(text(kNoPotionText));
        else shell::PublicPopup::okPopupOpen(text(kPotionLaterText));
    }), nullptr);
}

// Puts the selected hero into the touched cell, replacing whoever stands there, then saves and
// redraws both the row and the cells.
void StageSelectPopup::iconBTouch(engine::GameObject* go) {
    auto info = shell::UserData::userInfo;
    const std::string name = go ? go->name() : std::string();
    const std::string prefix = "Icon_B";
    // The name must be the prefix plus one letter: "Icon_Bc" gives 2. Other lengths give -1, and
    // letters outside the formation fail the range test.
    const int cellIndex = name.size() == prefix.size() + 1 && name.rfind(prefix, 0) == 0 ? name.back() - 'a' : -1;
    if (!info || cellIndex < 0 || static_cast<size_t>(cellIndex) >= info->battlePosition.size() ||
        static_cast<size_t>(curSelectIconIndex) >= info->charList.size()) {
        ELOG_ERROR("stage popup: \"{}\" is no formation cell", name);
        return;
    }
    auto& formation = info->battlePosition;
    const int hero = shell::UserInfo::formationEntry(curSelectIconIndex);
    // The hero leaves its old cell first, so it never stands in two cells at once.
    if (auto old = std::find(formation.begin(), formation.end(), hero); old != formation.end()) *old = 0;
    const auto filled = std::count_if(formation.begin(), formation.end(), [](int n) { return n > 0; });
    // Counted after the hero has left its old cell, so one of five fighters can still move to an
    // empty cell: 4 remain. With five others placed, an empty cell is refused, but an occupied one
    // can still be taken over because the count does not grow.
    if (filled >= kFightingHeroes && formation[static_cast<size_t>(cellIndex)] == 0) return;
    formation[static_cast<size_t>(cellIndex)] = hero;
    shell::UserData::save_BattlePosition(nullptr);
    topIconSet();
    leftIconSet();
}

void StageSelectPopup::buttonTouch(engine::GameObject* go) {
    if (go && go->name() != "filter") ELOG_INFO("stage popup: {} touched", go->name());
}

void StageSelectPopup::close() { gameObject()->setActive(false); }

// Returns false at the first check that refuses. Points are spent after the start request
// succeeds, so a refused start costs none and leaves the popup open.
bool StageSelectPopup::stageStart() {
    if (!shell::UserData::userInfo) {
        ELOG_ERROR("stage popup: no player state; stage {} does not start", stageName);
        return false;
    }
    if (!StageSelect::actionPointsAllow() || !StageSelect::inventoriesAllow(1)) return false;
    // Works on a copy, so a refused start leaves the prepared launch as open() made it and the
    // player can try again.
    Launch attempt = prepared;
    const StageSelect* panel = StageSelect::My();
    // Realm, territory and raid are read at the moment of starting, not when the popup was opened;
    // without a stage panel the territory is 0.
    attempt.realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    attempt.territory = panel ? panel->territory : 0;
    attempt.raid = Raid_Mgr::_Instance().Raid();
    const bool story = attempt.setupSheet == StageSelect::kStorySheet;
    if (story && !StageSelect::heroStageAllows(attempt)) return false;
    // Passes false, so unlike a start from the stage panel, a failed request does not ask to lead
    // home.
    if (!StageSelect::startRequest(attempt, false)) return false;
    attempt.formation = shell::UserData::userInfo->battlePosition;
    // Published after the request, because the hero stage check and the request receive the launch
    // by reference and can still change these fields.
    TempMapForm() = attempt.form;
    isGetHeroStage = attempt.heroStage;
    StageSelect::spendActionPoints(shell::ActionPoints::now(world().clock()));
    close();
    // The launch is handed over before either loader runs, so the run scene can read it.
    StageSelect::handOver(attempt);
    // Both kinds load the same scene; a story stage goes through the black screen and a mission
    // through the level loader.
    if (story) shell::BlackScreenLoad::levelLoad(StageSelect::kRunViewScene);
    else shell::LevelLoader::My()->LoadLevel(StageSelect::kRunViewScene);
    return true;
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::StageSelectPopup)
