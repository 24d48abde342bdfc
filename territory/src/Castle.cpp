/*
 * Draws the castle screen from the player record and the content sheets, and applies level ups and
 * the replies of a gate repair or a territory upgrade. `start` draws the whole screen once through
 * `UpdateCastle` and then leaves a one-second clock running that redraws just the upgrade frame.
 * The level of each tab and the territory row live in the player record, so a change is written
 * there first and the screen is redrawn from it afterwards. Sheet lookups, the upgrade conditions
 * and the frame drawing come from `territory::castle`. The requirement labels are also input:
 * `CheckUpgradeError` reads two of them back.
 */
#include "territory/Castle.h"

#include "territory/CastleRows.h"
#include "HubParts.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/HomeScene.h"
#include "shell/ResLabel.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"

#include <algorithm>
#include <exception>

namespace territory {

using shell::ResourcesName;
using hub::inCode;

using castle::kGateBase;
using castle::kTerritoryBase;
using castle::tabs;

namespace {

// The tabs' cap fields, in the tabs' order.
constexpr int Castle::* kCaps[] = {&Castle::nTapAMaxLevel, &Castle::nTapBMaxLevel, &Castle::nTapCMaxLevel, &Castle::nTapDMaxLevel};

// Null while there is no player record, so callers fetch it anew and test it before use.
shell::UserInfo* user() { return shell::UserData::userInfo.get(); }

// Logs the missing path and returns null; a null base is logged with an empty name, so calls can
// be chained without a test in between.
engine::GameObject* under(engine::Transform* base, const std::string& path) {
    engine::Transform* t = base ? base->find(path) : nullptr;
    if (!t) ELOG_ERROR("content error: the castle finds no \"{}\" under \"{}\"", path, base ? base->gameObject()->name() : "");
    return t ? t->gameObject() : nullptr;
}

void setText(engine::Transform* base, const std::string& path, const std::string& text) {
    engine::GameObject* go = under(base, path);
    auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(text);
    else if (go) ELOG_ERROR("content error: the castle's \"{}\" has no label", path);
}

// A missing object or label gives an empty text, the same as an empty label.
std::string textOf(engine::Transform* base, const std::string& path) {
    engine::GameObject* go = under(base, path);
    auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : std::string();
}

// An object without a sprite is passed over silently; a missing path is logged by `under`.
void setFill(engine::Transform* base, const std::string& path, float amount) {
    engine::GameObject* go = under(base, path);
    if (auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr) sprite->setFillAmount(amount);
}

void setShown(engine::Transform* base, const std::string& path, bool on) { hub::setShown(under(base, path), on); }

int resource(ResourcesName r) { return user() ? user()->resourcesGet(r) : 0; }

std::string n(int64_t v) { return std::to_string(v); }

}  // namespace

// The routine names must stay equal to the strings that `start` and `TerritoryLevelUpTemp` hand to
// `startRoutine`.
void Castle::describe(engine::TypeInfo<Castle>& t) {
    t.base<engine::Behaviour>();
    t.field("nTapAMaxLevel", &Castle::nTapAMaxLevel);
    t.field("nTapBMaxLevel", &Castle::nTapBMaxLevel);
    t.field("nTapCMaxLevel", &Castle::nTapCMaxLevel);
    t.field("nTapDMaxLevel", &Castle::nTapDMaxLevel);
    t.field("nTerritoryIndex", &Castle::nTerritoryIndex);
    t.method("UpdateCastle", &Castle::UpdateCastle);
    t.method("UpdateUpgradeGuage", &Castle::UpdateUpgradeGuage);
    t.method("ButtonTouch", &Castle::ButtonTouch);
    t.method("LevelUpTouch", &Castle::LevelUpTouch);
    t.method("QuickBuildTouch", &Castle::QuickBuildTouch);
    t.method("UpgradeCompliteTouch", &Castle::UpgradeCompliteTouch);
    t.routine("GaugeClock", &Castle::GaugeClock);
    t.routine("UpgradeEnd", &Castle::UpgradeEnd);
}

// Climbs from this object first, so the root the screen sits in wins over another object of the
// same name; the search by name is the fallback for a screen outside such a root.
engine::Transform* Castle::uiRoot() const {
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->name() == kUiRoot) return t;
    engine::GameObject* root = engine::GameObject::find(kUiRoot);
    return root ? root->transform() : nullptr;
}

void Castle::start() {
    try {
        // A standard exception from closing the other windows is logged and swallowed, otherwise
        // the cover, the first drawing and the clock below would be skipped.
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("castle: closing the windows failed ({}); the screen opens anyway", e.what());
    }
    engine::GameObject* cover = under(uiRoot(), "WaitFilter");
    waitFilter = engine::Ref<engine::GameObject>(cover);
    // Drawn before the clock starts, because this call fills `nMaxTerritoryUpgradeTime`, against
    // which the clock measures the elapsed time.
    UpdateCastle();
    startRoutine("GaugeClock");
}

// Runs without an end of its own. Each round computes the progress from the stored start time
// instead of counting rounds, so a late round loses nothing.
engine::Routine Castle::GaugeClock() {
    for (;;) {
        UpdateUpgradeGuage();
        co_await engine::wait::realSeconds(1);
    }
}

// The full redraw. Without a player or a readable territory row it returns before touching
// anything; where a sheet value is missing, the label concerned keeps its last text.
void Castle::UpdateCastle() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    if (!u || !row) return;
    engine::Transform* self = transform();
    engine::Transform* root = uiRoot();
    // The time and the conditions of an upgrade stand in the row being upgraded to, one above the
    // player's own.
    const int64_t next = *row + 1;

    // Asked once up front: a missing next row is logged here, and the reads that depend on it are
    // skipped.
    const bool hasNext = castle::present("territory", next);
    if (hasNext)
        if (const auto minutes = castle::number("territory", next, "iupgrademinute")) nMaxTerritoryUpgradeTime = *minutes * kMinute;

    const int territory = shell::VelLib::getTerritoryIndex();
    // The shown level trails the territory index by two and never falls below 1: index 5 shows 3,
    // index 3 shows 1, and so do 2 and 1.
    nTerritoryIndex = std::max(1, territory - 2);
    // The zero is fixed text, not padding: level 3 gives "Castle_Level_03".
    const std::string material = "Castle_Level_0" + n(nTerritoryIndex);
    if (engine::GameObject* mesh = under(root, "Castle_Level")) {
        auto* hubAssets = models::bremto::QDManager::my.get();
        auto found = hubAssets ? hubAssets->materialsDic.Item(material) : nullptr;
        auto* renderer = mesh->getComponent<engine::Renderer>();
        if (found && renderer) renderer->setSharedMaterial(found);
        else ELOG_ERROR("content error: the castle picture finds no material \"{}\"", material);
    }

    drawResources();

    // Checked once for all four tabs. Without the row they get no cap, so their level label and
    // button state stay as they were while cost and effect texts are still drawn.
    const bool hasRow = castle::present("territory", *row);
    for (int i = 0; i < 4; ++i) drawTab(tabs()[i], hasRow ? row : std::nullopt);

    setText(root, "Title/Label", "LV" + n(nTerritoryIndex) + inCode(" 영지"));
    setText(self, "BuildPoint/PointLabel", "x" + n(resource(ResourcesName::buildPoint)));
    // `CheckUpgradeError` parses these two labels again, so fame must stay a bare number and the
    // plunder count may carry just the suffix that `castle::upgradeError` strips.
    if (hasNext) {
        if (auto fame = castle::number("territory", next, "ifamecondition")) setText(self, "Info/ResourceTab/Honor/Label", n(*fame));
        if (auto plunders = castle::number("territory", next, "iplunder"))
            setText(self, "Info/ResourceTab/Plunder/Label", n(*plunders) + inCode("회"));
    }
    setText(self, "Fame/PointLabel", n(u->fameRatings));
    setText(self, "MyPlunderCount/PointLabel", n(u->plunderCount));
    drawGate();
}

// Kept apart from `UpdateCastle` so that `GateRePair` can refresh the amounts after taking gold
// without redrawing the tabs.
void Castle::drawResources() {
    engine::Transform* bar = transform()->find("ResourceTap/ResourceTap");
    if (!bar) {
        ELOG_ERROR("content error: the castle finds no \"ResourceTap/ResourceTap\"");
        return;
    }
    setText(bar, "Gold/GLabel", n(resource(ResourcesName::gold)));
    setText(bar, "Honor/FLabel", n(resource(ResourcesName::famePoind)));
    setText(bar, "Dia/DLabel", n(resource(ResourcesName::diamond)));
    setText(bar, "Ticket/Label", n(resource(ResourcesName::plunderTicket)));
}

// Needs a player record: it is dereferenced untested, which holds because `UpdateCastle` has
// returned already without one.
void Castle::drawTab(const castle::Tab& tab, std::optional<int64_t> territoryRow) {
    shell::UserInfo* u = user();
    engine::Transform* t = transform()->find(tab.prefix());
    if (!t) {
        ELOG_ERROR("content error: the castle finds no tab \"{}\"", tab.prefix());
        return;
    }
    // The tab names its level field by a member pointer, so one method serves all four. At level 5
    // the current row is base + 5 and the next one base + 6.
    const int level = u->*tab.level;
    const int64_t now = tab.base + level;
    const int64_t next = now + 1;
    std::optional<int64_t> cap;
    if (territoryRow) cap = castle::number("territory", *territoryRow, tab.capColumn);
    // The letter is the index into `kCaps`: 'C' - 'A' is 2, which is `nTapCMaxLevel`. A tab letter
    // outside A to D would index past the array.
    if (cap) this->*kCaps[tab.letter - 'A'] = static_cast<int>(*cap);

    const bool hasNow = castle::present(tab.sheet, now);
    const bool hasNext = castle::present(tab.sheet, next);
    // The cost shown comes from the row and column that `levelUp` charges.
    if (hasNext)
        if (auto cost = castle::number(tab.sheet, next, "ibuildpoint")) setText(t, "CostLabel", n(*cost));
    if (cap) setText(t, "LVLabel", "Lv" + n(level) + "/" + n(*cap));

    if (hasNow)
        if (auto text = castle::tabEffect(tab, now, tab.nowText)) setText(t, "NextLabel", *text);
    if (hasNext)
        if (auto text = castle::tabEffect(tab, next, tab.nextText)) setText(t, "RequireLabel", *text);
    // Level 4 under a cap of 5 keeps the button; level 5 of 5 hides it.
    if (cap) setShown(t, tab.prefix() + "_Button_ON", level < *cap);
}

// Also relies on the caller having checked for a player.
void Castle::drawGate() {
    shell::UserInfo* u = user();
    const auto maxHp = castle::number("castlegatebuild", kGateBase + u->castleGateLevel, "icastlehp");
    if (!maxHp) return;
    setText(transform(), "Bar_Back/HPLabel", "HP:" + n(u->castleGateHp) + "/" + n(*maxHp));
    // Both values become floats before the division, since a whole-number division would give 0
    // for any damaged gate: 300 of 1200 fills 0.25. A maximum of 0 or less gives an empty bar
    // instead of a division by it.
    setFill(transform(), "Bar_Back/HP_Bar", *maxHp > 0 ? static_cast<float>(u->castleGateHp) / static_cast<float>(*maxHp) : 0.0f);
}

void Castle::UpdateUpgradeGuage() {
    if (shell::UserInfo* u = user()) SetUpgradeState(u->territoryUpgradeTime);
}

// A start time of 0 or less means that no upgrade is under way. Hiding the frame does not bring
// "Info" back; `castle::takeTerritoryLevel` does that when the new level is taken.
void Castle::SetUpgradeState(int64_t nUpgradeTime) {
    engine::Transform* self = transform();
    if (nUpgradeTime <= 0) {
        setShown(self, "Castle_InfoFrame", false);
        return;
    }
    setShown(self, "Info", false);
    setShown(self, "Castle_InfoFrame", true);
    engine::Transform* frame = self->find("Castle_InfoFrame");
    if (!frame) return;
    // A clock reading before the start time counts as no time elapsed, which keeps the bar from
    // going negative.
    const int64_t elapsed = std::max<int64_t>(0, shell::VelLib::getNowTime() - nUpgradeTime);
    castle::drawUpgradeFrame(frame, elapsed, nMaxTerritoryUpgradeTime);
    // The same boundary as in `castle::drawUpgradeFrame`: exactly the full time counts as
    // finished, so the quick-build price disappears as the completion button appears.
    const bool running = elapsed < nMaxTerritoryUpgradeTime;
    setShown(frame, "QuickBuildDia", running);
    if (running)
        if (const auto row = castle::playerRow())
            if (auto dia = castle::number("territory", *row + 1, "iquickbuild")) setText(frame, "QuickBuildDia/DLabel", n(*dia));
    setShown(self, "Bar_Back", running);
}

// Chooses by the touched object's name; null becomes an empty name, which matches no branch.
void Castle::ButtonTouch(engine::GameObject* go) {
    const std::string name = go ? go->name() : "";
    if (name == "Button_DEF") {
        shell::BlackScreenLoad::levelLoad("Posmap");
    } else if (name == "Button_Back") {
        const std::string home = shell::homeScene();
        if (home.empty()) ELOG_ERROR("castle: no home territory scene to return to");
        else shell::BlackScreenLoad::levelLoad(home);
    } else if (name == "UpgradeInfo") {
        setShown(uiRoot(), "CastleUpdatePopup", true);
    }
}

// These three show the same dialog and leave the player record as it is.
void Castle::LevelUpTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }
void Castle::QuickBuildTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }
void Castle::UpgradeCompliteTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }

void Castle::hideCover() { hub::setShown(waitFilter.get(), false); }

// The indices depend on the order of `castle::tabs()`: field, gate, rampart, mine.
void Castle::FieldLevelUp() { levelUp(tabs()[0]); }
void Castle::GateLevelUp() { levelUp(tabs()[1]); }
void Castle::RampartLevelUp() { levelUp(tabs()[2]); }
void Castle::MineLevelUp() { levelUp(tabs()[3]); }

// Raises one tab by a level and pays for it in build points. Price and balance are settled before
// the first change, so a refusal leaves the record untouched.
void Castle::levelUp(const castle::Tab& tab) {
    shell::UserInfo* u = user();
    if (!u) return;
    const int64_t row = tab.base + (u->*tab.level) + 1;
    const auto cost = castle::number(tab.sheet, row, "ibuildpoint");
    if (!cost) {
        hideCover();
        return;
    }
    // An exact balance is enough: 5 points pay a cost of 5.
    if (u->resourcesGet(ResourcesName::buildPoint) < *cost) {
        hub::okDialog(kPoorPoints);
        hideCover();
        return;
    }
    // A missing tab object costs just the two effects; the level still rises.
    engine::Transform* t = transform()->find(tab.prefix());
    if (t) {
        castle::restartEffect(under(t, tab.prefix() + "_Levelup"));
        castle::restartEffect(under(t, tab.prefix() + "_Button_ON/Effect01"));
    }
    // Level and points change before `UpdateCastle`, which draws both from the record; the other
    // way round the screen would show the old values.
    u->*tab.level += 1;
    u->resourcesConsume(ResourcesName::buildPoint, static_cast<int>(*cost));
    UpdateCastle();
    hideCover();
}

// The reply tells just the gold consumed. An amount that is missing or not whole changes nothing.
void Castle::GateRePair(const engine::Json& getDic) {
    shell::UserInfo* u = user();
    const auto amount = castle::answerNumber(getDic, "consumeGold");
    if (!u || !amount) {
        ELOG_ERROR("castle: the gate repair's reply has no whole \"consumeGold\": {}", getDic.dump());
        return;
    }
    u->resourcesConsume(ResourcesName::gold, static_cast<int>(*amount));
    shell::ResLabel::labelsUpdate();
    drawResources();
    hub::okDialog(kRepaired);
    hideCover();
    // Full health comes from the sheet row of the gate's level, not from the reply. Without that
    // value the health and its bar stay as they were, though the gold is taken by now.
    const auto maxHp = castle::number("castlegatebuild", kGateBase + u->castleGateLevel, "icastlehp");
    if (!maxHp) return;
    u->castleGateHp = static_cast<int>(*maxHp);
    setText(transform(), "Bar_Back/HPLabel", "HP:" + n(u->castleGateHp) + "/" + n(*maxHp));
    setFill(transform(), "Bar_Back/HP_Bar", 1);
}

void Castle::TerritoryLevelUp(const engine::Json& getDic) {
    shell::UserInfo* u = user();
    // Separates a reply without the key, which is passed over in silence, from one whose value
    // cannot be read, which is logged.
    const bool given = getDic.is_object() && getDic.contains("upgradeTime");
    const auto start = castle::answerNumber(getDic, "upgradeTime");
    if (u && start) {
        u->territoryUpgradeTime = *start;
        // Shows the frame at once instead of waiting for the next round of the clock.
        SetUpgradeState(*start);
    } else if (given) {
        ELOG_ERROR("castle: the territory upgrade's \"upgradeTime\" is no time: {}", getDic.dump());
    }
    hideCover();
}

void Castle::TerritoryLevelUpTemp(const engine::Json& getDic) {
    castle::playUpgradeClip(uiRoot());
    // The routine takes the reply by value, because it reads it after a wait, when the caller's
    // object may be gone.
    startRoutine("UpgradeEnd", engine::Value::ofStruct(getDic));
}

engine::Routine Castle::UpgradeEnd(engine::Json reply) {
    co_await engine::wait::seconds(kUpgradeEndDelay);
    // Fetched after the wait, so the record used is the one present when the level is applied.
    shell::UserInfo* u = user();
    const auto reached = castle::answerNumber(reply, "level");
    if (!u || !reached) {
        ELOG_ERROR("castle: the territory level's reply has no whole \"level\": {}", reply.dump());
        co_return;
    }
    // The order matters: the new row is stored first, `UpdateCastle` draws from it, and the grant
    // then adds the build points and rewrites their label itself.
    const int64_t row = castle::takeTerritoryLevel(*u, transform(), *reached);
    UpdateCastle();
    castle::grantTerritoryBuildPoints(*u, transform(), row);
}

// True means the upgrade must not go on. A missing player or row also gives true, but without a
// dialog.
bool Castle::CheckUpgradeError() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    if (!u || !row) return true;
    const int64_t next = *row + 1;
    // The requirements as the labels show them.
    const char* failed = castle::upgradeError(*u, shell::VelLib::getTerritoryIndex(), textOf(transform(), "Info/ResourceTab/Honor/Label"),
                                              textOf(transform(), "Info/ResourceTab/Plunder/Label"), next);
    if (failed) {
        hub::okDialog(failed);
        return true;
    }
    return false;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::Castle)
