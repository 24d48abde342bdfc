/*
 * Guides the player round a copy of the castle screen whose level-up buttons still send real
 * requests. start fills the screen through UpdateCastle, then sets two timers going:
 * TutorialInvoke moves the arrow and the text along kWalk, and UpdateUpgradeGuage redraws a
 * running territory upgrade. ButtonTouch sends the requests, and their answers change UserInfo,
 * from which the screen is drawn again. The walk and the buttons are independent: nTutorialStep
 * holds back only TutorialTouch, which records the end marker and leaves once the walk is over.
 */
#include "tutorials/guided/TutorialTerritory2.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "server/VelRequests.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/CastleRows.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/GuidedCopy.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace tutorials {

namespace castle = territory::castle;
using shell::ResourcesName;

namespace {

// Null while no user data is held, so callers test it on each use.
shell::UserInfo* user() { return shell::UserData::userInfo.get(); }

std::string L(std::string_view text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

std::string n(int64_t v) { return std::to_string(v); }

// Accepts a null base and logs it like a missing path, so a failed lookup can be passed straight
// in; the result is then null.
engine::GameObject* under(engine::Transform* base, const std::string& path) {
    engine::Transform* t = base ? base->find(path) : nullptr;
    if (!t) ELOG_ERROR("content error: the castle copy finds no \"{}\" under \"{}\"", path, base ? base->gameObject()->name() : "");
    return t ? t->gameObject() : nullptr;
}

// A missing object is logged by under, but an object without a Label gives null silently, and
// setText then leaves the screen as it was.
engine::ui::Label* labelAt(engine::Transform* base, const std::string& path) {
    engine::GameObject* go = under(base, path);
    return go ? go->getComponent<engine::ui::Label>() : nullptr;
}

void setText(engine::Transform* base, const std::string& path, const std::string& text) {
    if (auto* label = labelAt(base, path)) label->setText(text);
}

void setShown(engine::Transform* base, const std::string& path, bool on) {
    if (engine::GameObject* go = under(base, path)) go->setActive(on);
}

// Without a user each resource reads as 0, so the labels show 0.
int resource(ResourcesName r) { return user() ? user()->resourcesGet(r) : 0; }

// The tabs' limit fields, in the tabs' order (field, gate, rampart, mine).
constexpr std::array<int TutorialTerritory2::*, 4> kCaps{&TutorialTerritory2::nTapAMaxLevel, &TutorialTerritory2::nTapBMaxLevel,
                                                         &TutorialTerritory2::nTapCMaxLevel, &TutorialTerritory2::nTapDMaxLevel};

// One step of the walk: where the arrow goes (none: it stays), the text row shown (-1: the label
// hidden) and the step after it; the last step schedules no further call.
struct WalkStep {
    // Matched against nTutorialStep; the search takes the first match, so each step value may
    // appear once.
    int step;
    const char* target;  // under this object, or under its parent with `onParent`
    bool onParent;
    const char* arrow;
    float scale;
    float turn;  // degrees about z
    // Local position under the target, set after the arrow has been placed there.
    engine::Vec3 at;
    int row;
    // Has to be the step of another entry, or the walk stops there; 70 is the end that
    // TutorialTouch waits for.
    int next;
};
constexpr engine::Vec3 kTabArrow{-140, 0, 0};
// Rows without a target change only the text, so the arrow set in start stays through step 0, and
// the one on Tap_A stays through step 11. Step 50 looks under the parent because the title is a
// sibling of this object, not a child. Step 60 hides the text and points at the back button, then
// sets 70.
constexpr WalkStep kWalk[] = {
    {0, nullptr, false, nullptr, 0, 0, {}, 2, 10},
    {10, "Tap_A", false, "Arrow2", 50, 90, kTabArrow, 3, 11},
    {11, nullptr, false, nullptr, 0, 0, {}, 4, 20},
    {20, "Tap_B", false, "Arrow2", 50, 90, kTabArrow, 5, 30},
    {30, "Tap_C", false, "Arrow2", 50, 90, kTabArrow, 6, 40},
    {40, "Tap_D", false, "Arrow2", 50, 90, kTabArrow, 7, 50},
    {50, "Title/UpgradeInfo", true, "Arrow2", 50, 180, {}, 8, 60},
    {60, "Button_Back", false, "Arrow1", 1, 180, {}, -1, 70},
};

}  // namespace

void TutorialTerritory2::describe(engine::TypeInfo<TutorialTerritory2>& t) {
    t.base<engine::Behaviour>();
    t.field("nTapAMaxLevel", &TutorialTerritory2::nTapAMaxLevel);
    t.field("nTapBMaxLevel", &TutorialTerritory2::nTapBMaxLevel);
    t.field("nTapCMaxLevel", &TutorialTerritory2::nTapCMaxLevel);
    t.field("nTapDMaxLevel", &TutorialTerritory2::nTapDMaxLevel);
    t.field("nTerritoryIndex", &TutorialTerritory2::nTerritoryIndex);
    t.field("nTutorialStep", &TutorialTerritory2::nTutorialStep);
    // The timers and the routine are started by these names as strings, so the names here and in
    // the invoke, invokeRepeating and startRoutine calls must stay the same.
    t.method("TutorialInvoke", &TutorialTerritory2::TutorialInvoke);
    t.method("UpdateUpgradeGuage", &TutorialTerritory2::UpdateUpgradeGuage);
    t.method("TutorialTouch", &TutorialTerritory2::TutorialTouch);
    t.method("ButtonTouch", &TutorialTerritory2::ButtonTouch);
    t.method("UpgradeCompliteTouch", &TutorialTerritory2::UpgradeCompliteTouch);
    t.method("QuickBuildTouch", &TutorialTerritory2::QuickBuildTouch);
    t.routine("UpgradeEnd", &TutorialTerritory2::UpgradeEnd);
}

// The search begins at this object and climbs; if no ancestor has the name, the direct parent
// stands in, which is null for an object at the top. Callers have to allow for null.
engine::Transform* TutorialTerritory2::uiRoot() const {
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->name() == kUiRoot) return t;
    return transform()->parent();
}

void TutorialTerritory2::start() {
    // The call runs whatever closing code is registered, so an exception from it is caught here
    // and cannot stop the set-up below.
    try {
        if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("castle copy: closing the windows failed ({}); the screen opens anyway", e.what());
    }
    tutorialText = engine::Ref<engine::Transform>(transform()->find("TutorialText"));
    if (!tutorialText) ELOG_ERROR("content error: the castle copy has no \"TutorialText\"");
    showRow(1);
    UpdateCastle();
    // The first arrow, shown together with text row 1, goes up before the walk starts; step 10 is
    // the first to take it away.
    setGuideEffect(transform()->find("Info/ResourceTab/Honor"), "Arrow2", 25);
    // Delay 0 draws a running upgrade straight away. The repetition goes on beside the walk, so a
    // start time stored later is picked up too.
    invokeRepeating("UpdateUpgradeGuage", 0, kGaugePeriod);
    invoke("TutorialInvoke", kStepDelay);
}

void TutorialTerritory2::showRow(int row) {
    auto* label = tutorialText ? tutorialText->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(TutorialManager::sheetText(kSheet, row));
}

void TutorialTerritory2::setGuideEffect(engine::Transform* target, const char* arrow, float scale) {
    // guideEffect changes only when an arrow was really placed; a missing target leaves the old
    // value, which is why TutorialInvoke resets it first.
    if (engine::Transform* a = GuidedCopy::placeArrow(transform(), target, arrow, scale)) guideEffect = engine::Ref<engine::Transform>(a);
}

void TutorialTerritory2::ResetGuideEffect() {
    GuidedCopy::takeArrowBack(transform(), guideEffect.get());
    guideEffect.reset();
}

void TutorialTerritory2::TutorialInvoke() {
    // A step that is not in the table, such as 70 or 80, ends the call without scheduling another.
    const auto* s = std::find_if(std::begin(kWalk), std::end(kWalk), [this](const WalkStep& w) { return w.step == nTutorialStep; });
    if (s == std::end(kWalk)) return;
    if (s->target) {
        // The previous arrow goes back before the next is placed. This also empties guideEffect,
        // so the test below is true only if this step's arrow was found and placed.
        ResetGuideEffect();
        engine::Transform* base = s->onParent ? transform()->parent() : transform();
        setGuideEffect(base ? base->find(s->target) : nullptr, s->arrow, s->scale);
        if (guideEffect) {
            // Angle and position are set after placing, since both are local to the arrow's new
            // parent.
            guideEffect->setLocalEulerAngles({0, 0, s->turn});
            guideEffect->setLocalPosition(s->at);
        }
    }
    if (s->row >= 0) showRow(s->row);
    else if (tutorialText) tutorialText->gameObject()->setActive(false);
    // Step 10, for example, shows row 3 and stores 11; the next call then shows row 4 and stores
    // 20.
    nTutorialStep = s->next;
    if (s->next != 70) invoke("TutorialInvoke", kStepDelay);
}

void TutorialTerritory2::TutorialTouch(engine::GameObject*) {
    // A touch counts only when the walk has finished, so the player cannot skip ahead by tapping.
    if (nTutorialStep != 70) return;
    // Moved on before the record is sent, so a second touch while the answer is pending neither
    // records nor loads again.
    nTutorialStep = 80;
    const shell::CustomDelegate goOn([] { shell::BlackScreenLoad::levelLoad(kNextScene); });
    // The record calls back only for a step it lists now; one listed before (or refused) would
    // leave the player on this screen, so the way on does not wait for it.
    if (shell::VelLib::setTutorialListUpdate(kEndMarker, goOn))
        ELOG_INFO("castle copy: tutorial {} recorded", kEndMarker);
    else
        goOn();
}

void TutorialTerritory2::UpdateUpgradeGuage() {
    // The start time is read afresh at each tick, so the frame follows the user data and not a
    // copy held here.
    if (const auto* u = user()) SetUpgradeState(u->territoryUpgradeTime);
}

void TutorialTerritory2::UpdateCastle() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    // Without a user or a row for the player nothing is touched, and the screen keeps what it last
    // showed.
    if (!u || !row) return;
    engine::Transform* self = transform();
    engine::Transform* parent = self->parent();
    const bool hasRow = castle::present("territory", *row);
    // The duration is stored in the unit that SetUpgradeState compares with the elapsed time, so
    // the sheet's minutes are converted here. If the number is missing, the earlier duration
    // stands.
    if (hasRow)
        if (const auto minutes = castle::number("territory", *row, "iupgrademinute")) nMaxTerritoryUpgradeTime = *minutes * castle::kMinute;
    const int t = shell::VelLib::getTerritoryIndex();
    // Indexes up to 3 all give 1; an index of 9 gives 7, which is the number shown in the title.
    nTerritoryIndex = std::max(1, t - 2);
    // The castle picture changes only from territory 8 on.
    const int picture = std::max(1, t - 7);
    const std::string material = "Castle_Level_0" + n(picture);
    if (engine::GameObject* mesh = under(parent, "Castle_Level")) {
        auto* assets = models::bremto::QDManager::my.get();
        auto found = assets ? assets->materialsDic.Item(material) : nullptr;
        auto* renderer = mesh->getComponent<engine::Renderer>();
        // When the material or the renderer is missing, the mesh keeps the material it has.
        if (found && renderer) renderer->setSharedMaterial(found);
        else ELOG_ERROR("content error: the castle copy finds no material \"{}\"", material);
    }
    setText(parent, "Title/Label", n(picture));

    if (engine::Transform* bar = self->find("ResourceTap/ResourceTap")) {
        setText(bar, "Gold/GLabel", n(resource(ResourcesName::gold)));
        setText(bar, "Honor/FLabel", n(resource(ResourcesName::famePoind)));
        setText(bar, "Dia/DLabel", n(resource(ResourcesName::diamond)));
        setText(bar, "Ticket/Label", n(resource(ResourcesName::plunderTicket)));
    } else {
        ELOG_ERROR("content error: the castle copy finds no \"ResourceTap/ResourceTap\"");
    }

    // i picks both the tab and its limit field in kCaps, so the tabs and kCaps must keep the same
    // order and the same length.
    for (size_t i = 0; i < castle::tabs().size(); ++i) {
        const castle::Tab& tab = castle::tabs()[i];
        engine::Transform* tabObject = self->find(tab.prefix());
        if (!tabObject) {
            ELOG_ERROR("content error: the castle copy finds no tab \"{}\"", tab.prefix());
            continue;
        }
        const int level = u->*tab.level;
        // Sheet rows are numbered from the tab's base: at level 4 the current effect is in row
        // base + 4, and the cost and effect of the next level are in row base + 5.
        const int64_t now = tab.base + level;
        // The limits come from the player's territory row, so they can change when the territory
        // levels up. Without the row or the column, the field keeps its earlier value, which may
        // come from the content file.
        if (hasRow)
            if (const auto cap = castle::number("territory", *row, tab.capColumn)) this->*kCaps[i] = static_cast<int>(*cap);
        // The tab's labels: the next level's build points, the level against its limit, the
        // effect now and at the next level.
        if (castle::present(tab.sheet, now + 1))
            if (const auto cost = castle::number(tab.sheet, now + 1, "ibuildpoint")) setText(tabObject, "CostLabel", n(*cost));
        setText(tabObject, "LVLabel", "Lv" + n(level) + "/" + n(this->*kCaps[i]));
        if (castle::present(tab.sheet, now))
            if (auto text = castle::tabEffect(tab, now, tab.nowText)) setText(tabObject, "NextLabel", *text);
        // At the last level of the sheet there is no next row, and the label keeps its earlier
        // text.
        if (castle::present(tab.sheet, now + 1))
            if (auto text = castle::tabEffect(tab, now + 1, tab.nextText)) setText(tabObject, "RequireLabel", *text);
        // At level 4 of 5 the level-up button shows; at 5 of 5 it is hidden, in line with the
        // limit check in ButtonTouch.
        setShown(tabObject, tab.prefix() + "_Button_ON", level < this->*kCaps[i]);
    }
    setText(parent, "Title/Label", "LV" + n(nTerritoryIndex) + L(" 영지"));
    setText(self, "BuildPoint/PointLabel", "x" + n(resource(ResourcesName::buildPoint)));
    if (hasRow) {
        if (const auto fame = castle::number("territory", *row, "ifamecondition")) setText(self, "Info/ResourceTab/Honor/Label", n(*fame));
        if (const auto plunders = castle::number("territory", *row, "iplunder"))
            setText(self, "Info/ResourceTab/Plunder/Label", n(*plunders) + L("회"));
    }
}

// s is the start time of the territory upgrade; zero or less means that none is running, and the
// progress frame is hidden.
void TutorialTerritory2::SetUpgradeState(int64_t s) {
    engine::Transform* self = transform();
    if (s <= 0) {
        setShown(self, "Castle_InfoFrame", false);
        return;
    }
    setShown(self, "Info", false);
    setShown(self, "Castle_InfoFrame", true);
    engine::Transform* frame = self->find("Castle_InfoFrame");
    if (!frame) return;
    // A start time ahead of the current time counts as nothing elapsed, so the frame is never
    // drawn with a negative amount.
    const int64_t elapsed = std::max<int64_t>(0, shell::VelLib::getNowTime() - s);
    if (elapsed < nMaxTerritoryUpgradeTime) ELOG_DEBUG("castle copy: upgrade running for {} ms", elapsed);
    castle::drawUpgradeFrame(frame, elapsed, nMaxTerritoryUpgradeTime);
}

void TutorialTerritory2::ButtonTouch(engine::GameObject* touched) {
    const std::string name = touched ? touched->name() : "";
    shell::UserInfo* u = user();
    if (name == "Button_DEF") {
        shell::BlackScreenLoad::levelLoad("Posmap");
    } else if (name == "Button_Back") {
        ELOG_INFO("castle copy: left by \"Button_Back\"; nothing is recorded");
        shell::BlackScreenLoad::levelLoad(kNextScene);
    } else if (name == "Button_Up_ON") {
        // CheckUpgradeError has already shown its popup if a condition failed, so this branch only
        // sends the request. The level does not change on the answer: TerritoryLevelUp just stores
        // the start time.
        if (!CheckUpgradeError()) {
            ELOG_INFO("castle copy: territory level-up requested");
            engine::Ref<TutorialTerritory2> self(this);
            server::VelRequests::RequestTerritoryLevelup([self](const engine::Json& a) {
                if (self) self->TerritoryLevelUp(a);
            });
        } else if (const int t = shell::VelLib::getTerritoryIndex(); t <= 2) {
            // For indexes up to 2 a failed check still leads on, to a request that names the level
            // wanted: index 2 asks for "3". Its answer raises the level after a short delay,
            // without the upgrade frame.
            ELOG_INFO("castle copy: territory level-up to {} requested", t + 1);
            engine::Ref<TutorialTerritory2> self(this);
            server::VelRequests::RequestTerritoryLevelupTemp(n(t + 1), [self](const engine::Json& a) {
                if (self) self->TerritoryLevelUpTemp(a);
            });
        }
    } else if (name == "UpgradeInfo") {
        // The popup is looked up from uiRoot because it lies outside this object's own children.
        setShown(uiRoot(), "CastleUpdatePopup", true);
    } else if (u) {
        // The tabs and their level-up buttons: a request only below the tab's limit.
        for (size_t i = 0; i < castle::tabs().size(); ++i) {
            const castle::Tab& tab = castle::tabs()[i];
            if (name != tab.prefix() && name != tab.prefix() + "_Button_ON") continue;
            // The limit is checked here and not in levelUp, so other callers of levelUp have to
            // check it themselves.
            if (u->*tab.level >= this->*kCaps[i]) return;
            ELOG_INFO("castle copy: {} level-up requested", tab.prefix());
            engine::Ref<TutorialTerritory2> self(this);
            // The level is raised only when the answer arrives, by which time this object may be
            // gone; hence the Ref. The tab is carried as an index, the form levelUp takes.
            const shell::CustomDelegate answered([self, i] {
                if (self) self->levelUp(static_cast<int>(i));
            });
            switch (tab.letter) {
                case 'A': server::VelRequests::RequestFieldLevelUp(answered); break;
                case 'B': server::VelRequests::RequestGateLevelUp(answered); break;
                case 'C': server::VelRequests::RequestRampartLevelUp(answered); break;
                default: server::VelRequests::RequestMineLevelUp(answered); break;
            }
            return;
        }
    }
}

void TutorialTerritory2::UpgradeCompliteTouch(engine::GameObject*) { ELOG_INFO("castle copy: upgrade completion touched"); }

void TutorialTerritory2::QuickBuildTouch(engine::GameObject*) {}

bool TutorialTerritory2::CheckUpgradeError() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    // Missing data counts as an error, without a popup, so the normal level-up request is not
    // sent.
    if (!u || !row) return true;
    // The current territory's conditions, as the labels show them.
    auto shownText = [this](const char* path) {
        // The conditions are read back from the label text, so UpdateCastle must have filled the
        // labels first. The plunder text includes its suffix: a count of 3 arrives as "3회". A
        // missing label gives an empty string.
        engine::ui::Label* label = labelAt(transform(), path);
        return label ? label->text() : std::string();
    };
    const char* failed = castle::upgradeError(*u, shell::VelLib::getTerritoryIndex(), shownText("Info/ResourceTab/Honor/Label"),
                                              shownText("Info/ResourceTab/Plunder/Label"), *row);
    if (failed) {
        shell::PublicPopup::okPopupOpen(L(failed));
        return true;
    }
    return false;
}

// The index is the tab's place in castle::tabs(), in the order field, gate, rampart, mine.
void TutorialTerritory2::FieldLevelUp() { levelUp(0); }
void TutorialTerritory2::GateLevelUp() { levelUp(1); }
void TutorialTerritory2::RampartLevelUp() { levelUp(2); }
void TutorialTerritory2::MineLevelUp() { levelUp(3); }

// Applies a level-up that has already been granted: it plays the effects, raises the level, takes
// the build points and redraws. index has to be a valid place in castle::tabs(), as it is not
// checked.
void TutorialTerritory2::levelUp(int index) {
    shell::UserInfo* u = user();
    if (!u) return;
    const castle::Tab& tab = castle::tabs()[static_cast<size_t>(index)];
    // The effects on the tab as the root reaches it.
    if (engine::Transform* t = uiRoot() ? uiRoot()->find("Castle/" + tab.prefix()) : nullptr) {
        castle::restartEffect(under(t, tab.prefix() + "_Levelup"));
        castle::restartEffect(under(t, tab.prefix() + "_Button_ON/Effect01"));
    }
    // The level rises before the cost is read, so the row is that of the level just reached: going
    // from 4 to 5 takes the cost in row base + 5, the same row CostLabel showed beforehand. If the
    // cost is missing, the level still rises and no points are taken.
    u->*tab.level += 1;
    if (const auto cost = castle::number(tab.sheet, tab.base + u->*tab.level, "ibuildpoint"))
        u->resourcesSet(ResourcesName::buildPoint, u->resourcesGet(ResourcesName::buildPoint) - static_cast<int>(*cost));
    // Comes last so that the labels, the next cost and the button show the new level and the
    // remaining points.
    UpdateCastle();
}

void TutorialTerritory2::TerritoryLevelUp(const engine::Json& getDic) {
    shell::UserInfo* u = user();
    const auto start = castle::answerNumber(getDic, "upgradeTime");
    // An answer without a usable start time changes nothing.
    if (!u || !start) return;
    u->territoryUpgradeTime = *start;
    // Shows the frame at once instead of at the next gauge tick.
    SetUpgradeState(*start);
}

void TutorialTerritory2::TerritoryLevelUpTemp(const engine::Json& getDic) {
    castle::playUpgradeClip(uiRoot());
    // The clip plays while UpgradeEnd waits; the answer goes along as a value because the routine
    // is started by name.
    startRoutine("UpgradeEnd", engine::Value::ofStruct(getDic));
}

// reply is taken by value, so the coroutine keeps its own copy across the wait, after the caller's
// answer is gone.
engine::Routine TutorialTerritory2::UpgradeEnd(engine::Json reply) {
    co_await engine::wait::seconds(kUpgradeEndDelay);
    // The user is fetched after the wait, since the data may have been replaced or dropped in the
    // meantime.
    shell::UserInfo* u = user();
    const auto reached = castle::answerNumber(reply, "level");
    if (!u || !reached) {
        ELOG_ERROR("castle copy: the territory level's answer has no whole \"level\": {}", reply.dump());
        co_return;
    }
    // The returned row is needed for the grant below, so the level has to be taken first; the
    // redraw between them shows the new territory's limits.
    const int64_t row = castle::takeTerritoryLevel(*u, transform(), *reached);
    UpdateCastle();
    castle::grantTerritoryBuildPoints(*u, transform(), row);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialTerritory2)
