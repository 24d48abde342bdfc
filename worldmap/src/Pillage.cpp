/*
 * Runs the search for a plunder target, from the player's own rank request to the start of the
 * battle. Routines hand over by name: own rank, search effect, match, target rank, then the clouds
 * and the flight to a random castle side by side. The match is kept at file level and so outlives
 * the component; while one is kept, a search goes straight to its end. Flags guard the shared
 * steps: one lets the info panel open once per search, another blocks a second start, a third
 * keeps the search sound repeating.
 */
#include "worldmap/Pillage.h"

#include "LaunchChecks.h"
#include "PanelWidgets.h"
#include "bremto/OvrinChar.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SmoothLookAt.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/ModelCopy.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/PlunderMatchSource.h"
#include "worldmap/Launch.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace worldmap {

namespace {

constexpr const char* kFailText = "통신 실패";
constexpr const char* kNoneText = "없음";
constexpr const char* kRankSuffix = " 위";
constexpr const char* kGoldShort = "보유 골드가 부족합니다.";
constexpr const char* kStartGoldShort = "약탈에 필요한 군자금 부족합니다.";
constexpr const char* kNoTicket = "약탈권이 부족합니다.";
constexpr const char* kNotReady = "준비중입니다.";

// The kept match, empty when there is none. The heroes decide whether a search has to draw; the
// user supplies the nickname and the hero shown at the castle.
std::optional<std::vector<engine::Json>> gHeroes;
std::optional<engine::Json> gUser;
std::string gType;

// Text that is no whole number gives the fallback.
int intOf(const std::string& cell, int fallback) { return engine::text::parseInt(cell).value_or(fallback); }

// Rank 0 stands for no rank and shows the "none" text; 3 shows the number with the rank suffix.
std::string rankText(int rank) { return rank == 0 ? panel::text(kNoneText) : std::to_string(rank) + panel::text(kRankSuffix); }

std::string scoreText(int score) { return score == 0 ? panel::text(kNoneText) : std::to_string(score); }

// A missing or non-integer entry gives -1, which is then looked up like any other item index.
int intAt(const engine::Json& array, size_t i) {
    return array.is_array() && i < array.size() && array[i].is_number_integer() ? array[i].get<int>() : -1;
}

}  // namespace

engine::Ref<engine::GameObject> Pillage::my;
bool Pillage::_bPlunder = false;

// The routines are started and stopped by these names, so a name here has to match the strings
// used below.
void Pillage::describe(engine::TypeInfo<Pillage>& t) {
    t.base<engine::Behaviour>();
    t.field("leftCloud", &Pillage::leftCloud);
    t.field("rightCloud", &Pillage::rightCloud);
    t.field("searchItem", &Pillage::searchItem);
    t.field("castleParent", &Pillage::castleParent);
    t.method("TouchPlunder", &Pillage::TouchPlunder);
    t.method("reSearch", &Pillage::reSearch);
    t.method("PlunderInfo", &Pillage::PlunderInfo);
    t.method("StartPlunder", &Pillage::StartPlunder);
    t.method("PlunderChar", &Pillage::PlunderChar);
    t.method("Network_Plunder", &Pillage::Network_Plunder);
    t.method("Network_Plunder_Re", &Pillage::Network_Plunder_Re);
    t.method("PlunderSuccess", &Pillage::PlunderSuccess);
    t.method("PlunderStartFail", &Pillage::PlunderStartFail);
    t.routine("Network_UserRanking", &Pillage::Network_UserRanking);
    t.routine("ieSearchStart", &Pillage::ieSearchStart);
    t.routine("SearchEffectSound", &Pillage::SearchEffectSound);
    t.routine("ieSearchEnd", &Pillage::ieSearchEnd);
    t.routine("castleTargeting", &Pillage::castleTargeting);
    t.routine("ieReSearch", &Pillage::ieReSearch);
    t.routine("Network_PlunderRanking", &Pillage::Network_PlunderRanking);
}

const std::optional<std::vector<engine::Json>>& Pillage::DicPlunderHeros() { return gHeroes; }
const std::optional<engine::Json>& Pillage::DicPlunderMatchUser() { return gUser; }
const std::string& Pillage::PlunderMathchType() { return gType; }

// Stores the match before anything starts, because the rank request reads the nickname from it.
// With no live search component the match is only kept, and the next search uses it.
void Pillage::handOverMatch(std::vector<engine::Json> heroes, engine::Json user, std::string type) {
    gHeroes = std::move(heroes);
    gUser = std::move(user);
    gType = std::move(type);
    auto* self = my ? my->getComponent<Pillage>() : nullptr;
    if (self) self->startRoutine("Network_PlunderRanking");
}

// Maps a random number to a castle index through its first three decimals: 0.4567 gives 456, then
// the remainder by the castle count. For inputs from 0 up to 1 the result is always a valid index.
int Pillage::castleNumber(float random) { return static_cast<int>(random * 1000.0f) % kCastles; }

// The offsets follow the castle's own axes, so the camera ends at the same view of a castle
// however it is turned.
engine::Vec3 Pillage::flightGoal(const engine::Transform& castle) {
    return castle.position() + castle.forward() * kBehind + castle.up() * kAbove;
}

// Paths are relative to the scene's "UI Root". Null comes back when the root or the object is
// missing, and the panel helpers accept that.
engine::Transform* Pillage::ui(const char* path) const {
    return root_ ? root_->transform()->find(std::string("UI Root/") + path) : nullptr;
}
engine::Transform* Pillage::actionPanel() const { return ui("Pillage"); }
engine::Transform* Pillage::infoPanel() const { return ui("PlunderInfo"); }
engine::Transform* Pillage::touchArea() const { return ui("Touch"); }

// A failure while closing windows is logged and goes no further, so the search still starts.
void Pillage::awake() {
    // A window left open elsewhere must not stay over the search.
    try {
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("plunder search: closing the open windows failed: {}", e.what());
    }
}

void Pillage::start() {
    root_ = engine::Ref<engine::GameObject>(engine::GameObject::find(kRoot));
    if (!root_) ELOG_ERROR("content error: the plunder search has no root \"{}\"", kRoot);
    engine::Transform* flag = ui("SW Flag AA2");
    flag_ = engine::Ref<engine::GameObject>(flag ? flag->gameObject() : nullptr);
    // The flag is never shown itself. It only holds the league materials that the castle's flags
    // copy.
    if (flag_) flag_->setActive(false);
    else ELOG_ERROR("content error: the plunder search has no flag \"UI Root/SW Flag AA2\"");
    hidePanels();
    writeResources();
    // The flag is used up here: a search entered with it set forgets the kept match and draws a
    // new one.
    if (_bPlunder) {
        _bPlunder = false;
        gHeroes.reset();
        gUser.reset();
    }
    // Set before the first routine starts, since the match handover finds the component through
    // it.
    my = engine::Ref<engine::GameObject>(gameObject());
    startRoutine("Network_UserRanking");
}

void Pillage::onDestroy() {
    // Cleared only when it still names this object, so a newer search that has taken the place is
    // not cut off.
    if (my.get() == gameObject()) my = {};
    traChar_ = {};
    targetTarget = {};
}

void Pillage::hidePanels() {
    for (engine::Transform* t : {actionPanel(), infoPanel(), touchArea()})
        if (t) t->gameObject()->setActive(false);
}

void Pillage::writeResources() {
    const auto& u = shell::UserData::userInfo;
    engine::Transform* tab = ui("Pillage/ResourceTap");
    if (!u || !tab) {
        ELOG_ERROR("plunder search: no player state or no \"UI Root/Pillage/ResourceTap\" for the resources");
        return;
    }
    // Written once, when the search starts; later changes of the resources do not reach these
    // labels by themselves.
    panel::setText(tab, "Gold/GLabel", std::to_string(u->resourcesGet(shell::ResourcesName::gold)));
    panel::setText(tab, "Honor/FLabel", std::to_string(u->resourcesGet(shell::ResourcesName::famePoind)));
    panel::setText(tab, "Dia/DLabel", std::to_string(u->resourcesGet(shell::ResourcesName::diamond)));
    panel::setText(tab, "Ticket/Label", std::to_string(u->resourcesGet(shell::ResourcesName::plunderTicket)));
}

// The league's number serves directly as a row position in the cost sheet.
int Pillage::ownLeague() const { return static_cast<int>(online::Leaderboard_Mgr::_Instance().UserRanking().League()); }

// A cell that cannot be read counts as a cost of 0 after it is logged, so a price check against it
// passes.
int Pillage::rowCost(int row, const char* column) const {
    const std::string& cell = panel::cell(kSheet, column, row);
    const std::optional<int> cost = engine::text::parseInt(cell);
    if (!cost) ELOG_ERROR("content error: sheet \"{}\" row {} has no whole number \"{}\" ({})", kSheet, row, column, cell);
    return cost.value_or(0);
}

void Pillage::leagueMark(const std::string& path, int league) {
    engine::Transform* info = infoPanel();
    engine::ui::Sprite* sprite = panel::spriteAt(info, path);
    if (!sprite) return;
    // Sprite names count from 1 and leagues from 0: league 1 uses "LeagueMark_2" at scale 0.4,
    // league 2 uses "LeagueMark_3" at 0.3.
    panel::showSprite(sprite, "LeagueMark_" + std::to_string(league + 1));
    const float s = league <= 1 ? 0.4f : 0.3f;
    sprite->transform()->setLocalScale({s, s, 1});
}

// Most of these labels sit on the info panel and may be written while it is hidden. The last one
// is the search price on the action panel.
void Pillage::fillOwnBlock() {
    const auto& own = online::Leaderboard_Mgr::_Instance().UserRanking();
    engine::Transform* info = infoPanel();
    leagueMark("UserInfoBack/LeagueSpr", static_cast<int>(own.League()));
    const auto& u = shell::UserData::userInfo;
    panel::setText(info, "UserInfoBack/NickLabel", u ? u->player_name.value_or("") : "");
    panel::setText(info, "UserInfoBack/HonorLabel", scoreText(own.Score()));
    panel::setText(info, "UserInfoBack/RankLabel", rankText(own.Rank()));
    panel::setText(ui("Pillage"), "reSearch/Label", std::to_string(rowCost(ownLeague(), "imatching")));
}

// The requests start from plain functions: their callbacks are not built inside a routine's body.
void Pillage::askOwnRank(std::shared_ptr<bool> done) {
    // Both outcomes set the flag the waiting routine polls. A path that missed it would leave the
    // search waiting for ever.
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    const std::string url = mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_RANKING, "", false);
    startRoutine(online::Leaderboard_Mgr::request(
        url, [&mgr](const std::string& reply) { return mgr.setUserRanking(reply); },
        [this, done] {
            fillOwnBlock();
            *done = true;
        },
        [this, done](const std::string& reason) {
            shell::PublicPopup::errorPopupOpen(panel::text(kFailText), reason);
            // No own record: the costs are those of the league the record keeps (the first row
            // before any reply).
            panel::setText(ui("Pillage"), "reSearch/Label", std::to_string(rowCost(ownLeague(), "imatching")));
            *done = true;
        }));
}

engine::Routine Pillage::Network_UserRanking() {
    auto done = std::make_shared<bool>(false);
    askOwnRank(done);
    // The wait condition holds a plain pointer. It stays valid because this routine keeps its own
    // share of the flag until the wait is over.
    const bool* answered = done.get();
    co_await engine::wait::until([answered] { return *answered; });
    startRoutine("ieSearchStart");
}

engine::Routine Pillage::ieSearchStart() {
    // Also needed on a repeated search, where the panels of the last target may still be up.
    hidePanels();
    if (searchItem) {
        searchItem->setActive(true);
        if (auto* anim = searchItem->getComponent<engine::Animation>()) anim->play();
    }
    _bSearchEff = true;
    // The sound routine restarts itself, so an earlier chain is stopped first; otherwise two would
    // play over each other.
    stopRoutine("SearchEffectSound");
    startRoutine("SearchEffectSound");
    // A new search may open the info panel and accept a start again.
    _bViewInfo = false;
    _bPlunderStart = false;
    co_await engine::wait::seconds(0.1);
    searchRenderer(true);
    if (_bReSearch) {
        _bReSearch = false;
        co_return;
    }
    Network_Plunder();
}

engine::Routine Pillage::SearchEffectSound() {
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("reading");
    co_await engine::wait::seconds(kSearchSoundEvery);
    // The chain repeats by starting itself anew and ends at the first wait that finishes with the
    // flag down. A sound already playing is not cut short.
    if (_bSearchEff) startRoutine("SearchEffectSound");
}

// Switches only the first child's renderer; the search object itself stays active and its
// animation goes on.
void Pillage::searchRenderer(bool on) {
    engine::Transform* first = searchItem && searchItem->transform()->childCount() > 0 ? searchItem->transform()->child(0) : nullptr;
    auto* renderer = first ? first->gameObject()->getComponent<engine::Renderer>() : nullptr;
    if (renderer) renderer->setEnabled(on);
}

void Pillage::Network_Plunder() {
    // A kept match needs no draw and no rank request, so the search can end at once.
    if (gHeroes) {
        startRoutine("ieSearchEnd");
        return;
    }
    // No match kept: the demo's defenders supply one, which starts the target's rank request.
    PlunderMatchSource::draw();
}

void Pillage::Network_Plunder_Re() { _bReSearch = false; }

void Pillage::PlunderSuccess() {
    // With the match gone, the next search has to draw a new target.
    gHeroes.reset();
    gUser.reset();
    gType.clear();
}

void Pillage::PlunderStartFail() { _bPlunderStart = false; }

void Pillage::askTargetRank(std::shared_ptr<bool> done) {
    auto& mgr = online::Leaderboard_Mgr::_Instance();
    // A match without a text nickname asks with an empty one instead of failing.
    const std::string nickname = gUser && gUser->contains("nickname") && (*gUser)["nickname"].is_string()
                                     ? (*gUser)["nickname"].get<std::string>()
                                     : std::string();
    const auto& defender = PlunderMatchSource::last();
    // The defender's own league is noted before the request goes out, as the fallback when the
    // ranking does not know the target.
    matchLeague_ = defender ? defender->league : 0;
    // Lowered first, so a failed request leaves the target unknown and an earlier target's rank is
    // not shown for this one.
    targetKnown_ = false;
    const std::string url = mgr.Ranking(online::E_LEADERBOARD_TYPE::LT_RANKING, nickname, false);
    startRoutine(online::Leaderboard_Mgr::request(
        url, [&mgr](const std::string& reply) { return mgr.setPlunderRanking(reply); },
        [this, &mgr, done, nickname] {
            // A reply alone is not enough: rank 0 means no ranking entry, and the target then
            // counts as unknown.
            targetKnown_ = mgr.PlunderInfo().Rank() > 0;
            // Written after the reply is stored, so the name shown is that of the match.
            mgr.PlunderInfoUserId(nickname);
            *done = true;
        },
        [&mgr, done, nickname](const std::string& reason) {
            // The target still shows under its nickname, with no rank or score.
            mgr.PlunderInfoUserId(nickname);
            shell::PublicPopup::errorPopupOpen(panel::text(kFailText), reason);
            *done = true;
        }));
}

// The search effect ends only after the answer, since both the flag on the castle and the info
// panel depend on the target's league.
engine::Routine Pillage::Network_PlunderRanking() {
    auto done = std::make_shared<bool>(false);
    askTargetRank(done);
    const bool* answered = done.get();
    co_await engine::wait::until([answered] { return *answered; });
    startRoutine("ieSearchEnd");
}

// The ranking's league counts only for a known target; otherwise the match's league stands in for
// it.
int Pillage::targetLeague() const {
    return targetKnown_ ? static_cast<int>(online::Leaderboard_Mgr::_Instance().PlunderInfo().League()) : matchLeague_;
}

void Pillage::playClouds(float speed) {
    const std::pair<engine::GameObject*, const char*> clouds[] = {{leftCloud.get(), kCloudClipL}, {rightCloud.get(), kCloudClipR}};
    // Each cloud is handled alone, so a missing clip on one is logged and the other still moves.
    for (auto [cloud, clip] : clouds) {
        auto* anim = cloud ? cloud->getComponent<engine::Animation>() : nullptr;
        engine::AnimationState* state = anim ? anim->state(clip) : nullptr;
        if (!state) {
            ELOG_ERROR("content error: the plunder search's cloud has no clip \"{}\"", clip);
            continue;
        }
        // Backward play has to begin at the clip's end: a 2 second clip at speed -1 starts at 2.0
        // and runs to 0. Starting it at 0 would leave nothing to play.
        state->setTime(speed < 0 ? state->length() : 0.0);
        state->speed = speed;
        anim->play(clip);
    }
}

engine::Routine Pillage::ieSearchEnd() {
    co_await engine::wait::seconds(kEndDelay);
    searchRenderer(false);
    if (searchItem) searchItem->setActive(false);
    playClouds(1.0f);
    // Started, not awaited: the flight runs while the clouds open.
    startRoutine("castleTargeting");
    auto* anim = leftCloud ? leftCloud->getComponent<engine::Animation>() : nullptr;
    engine::AnimationState* state = anim ? anim->state(kCloudClipL) : nullptr;
    // The action panel waits for the left cloud's clip, not for the camera. Without the clip it
    // appears with no such wait.
    co_await engine::wait::seconds(state ? state->length() : 0.0);
    if (engine::Transform* panel = actionPanel()) panel->gameObject()->setActive(true);
}

engine::Routine Pillage::castleTargeting() {
    engine::Transform* castles = castleParent ? castleParent->transform() : nullptr;
    // The castle index can be as high as the castle count less one, so fewer children would put it
    // out of range.
    if (!castles || castles->childCount() < kCastles) {
        ELOG_ERROR("content error: the plunder search needs {} castles under its castle parent", kCastles);
        co_return;
    }
    engine::Transform* castle = castles->child(castleNumber(engine::Random::stream("plunder-castle").value()));
    targetTarget = engine::Ref<engine::GameObject>(castle->gameObject());
    // The league's flag on both poles of the castle.
    auto* flagMesh = flag_ ? flag_->getComponent<engine::Renderer>() : nullptr;
    const int league = targetLeague();
    if (flagMesh && league >= 0 && league < static_cast<int>(flagMesh->sharedMaterials().size())) {
        for (const char* pole : {"Flag_1/SW Flag AA2", "Flag_2/SW Flag AA2"}) {
            engine::Transform* t = castle->find(pole);
            auto* mesh = t ? t->gameObject()->getComponent<engine::Renderer>() : nullptr;
            // Each pole gets a material of its own, copied from the flag, so a later change to one
            // does not reach the other pole or the flag. The new list replaces all materials of
            // that mesh.
            if (mesh) mesh->setSharedMaterials({std::make_shared<engine::Material>(*flagMesh->sharedMaterials()[league])});
        }
    } else {
        ELOG_ERROR("content error: the plunder flag has no material for league {}", league);
    }
    // Placed before the flight, so the defender is already standing there when the camera arrives.
    PlunderChar();
    // Ends the repeating search sound.
    _bSearchEff = false;
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("move_attack");
    if (auto* look = getComponent<engine::SmoothLookAt>()) look->setTarget(castle->gameObject());
    const engine::Vec3 goal = flightGoal(*castle);
    for (;;) {
        co_await engine::wait::nextFrame();
        engine::Transform* camera = transform();
        const engine::Vec3 at = camera->position();
        // Each frame covers a fixed share of the distance left, so the camera slows as it nears
        // the goal: with a divisor of 10, a distance of 100 becomes 90, then 81. It never lands
        // exactly, which is why the loop ends at a small distance instead. The flight's duration
        // depends on the frame rate.
        camera->setPosition(at + (goal - at) / kFlightStep);
        if (engine::Vec3::distance(camera->position(), goal) < kArrived) break;
    }
    // A touch may have opened the panel during the flight; it is filled only once per search.
    if (!_bViewInfo) {
        _bViewInfo = true;
        PlunderInfo();
    }
    co_await engine::wait::seconds(0.5);
    engine::GameObject* scene = engine::GameObject::find("GameScene");
    engine::Transform* overlay = scene ? scene->transform()->find(kTutorialOverlay) : nullptr;
    if (overlay && overlay->gameObject()->activeInHierarchy()) overlay->gameObject()->sendMessage("SearchEnd");
}

void Pillage::PlunderChar() {
    // The old model goes first, even when there is no match to build a new one from.
    dropTargetModel();
    if (!gUser || !gHeroes || !targetTarget) return;
    const int hero = intOf((*gUser).value("selectedHero", std::string("0")), 0);
    // The hero number comes from the match data and indexes its hero list, so it is checked before
    // use.
    if (hero < 0 || hero >= static_cast<int>(gHeroes->size())) {
        ELOG_ERROR("plunder search: the defender's hero {} is not among its {} heroes", hero, gHeroes->size());
        return;
    }
    const engine::Json& equipment = (*gHeroes)[static_cast<size_t>(hero)].value("equipItemindexs", engine::Json::array());
    // In the equipment list, entry 0 is the weapon and entry 1 the armour.
    const std::string armour = panel::cellFind("armor", "iitemdataindex", std::to_string(intAt(equipment, 1)), "iimageindex");
    // The model's name is "130", the hero number from 1, then the armour's image index: hero 2
    // with armour image "05" gives "130305".
    const std::string name = "130" + std::to_string(hero + 1) + armour;
    engine::GameObject* model = shell::ModelCopy::makeWithout(world(), name, shell::ModelCopy::kBattleParts);
    if (!model) return;
    engine::Transform* t = model->transform();
    engine::Transform* holder = targetTarget->transform()->find("CharSet");
    // False keeps the local values as they are under the new parent; position, rotation and scale
    // are then set relative to the castle. The castle itself is the parent when it has no
    // "CharSet".
    t->setParent(holder ? holder : targetTarget->transform(), false);
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quat::euler(0, 330, 0));
    t->setLocalScale({0.6f, 0.6f, 0.6f});
    // The model's skill object is removed, since it only stands at the castle.
    if (engine::Transform* skill = t->find("Skill" + std::to_string(hero + 1))) engine::destroy(skill->gameObject());
    model->setName(engine::text::withoutClone(model->name()));
    model->setActive(true);
    const std::string& weapon = panel::cellFind("arms", "iitemdataindex", std::to_string(intAt(equipment, 0)), "iimageindex1");
    if (auto* looks = model->getComponent<models::bremto::OvrinChar>()) {
        char padded[16];
        // Weapon names have eight digits: image index 1203 becomes "00001203", and a missing
        // weapon gives all zeros.
        std::snprintf(padded, sizeof padded, "%08d", intOf(weapon, 0));
        looks->weaponSet(std::string(padded));
    }
    if (auto* anim = model->getComponent<engine::Animation>()) anim->play("01");
    traChar_ = engine::Ref<engine::GameObject>(model);
}

void Pillage::dropTargetModel() {
    if (!traChar_) return;
    engine::GameObject* model = traChar_.get();
    model->setActive(false);
    // Hidden and detached at once because destruction is delayed; the castle must not hold two
    // models while the new one is added.
    model->transform()->setParent(nullptr, false);
    engine::destroy(model);
    traChar_ = {};
}

void Pillage::PlunderInfo() {
    engine::Transform* info = infoPanel();
    if (!info) return;
    info->gameObject()->setActive(true);
    const auto& target = online::Leaderboard_Mgr::_Instance().PlunderInfo();
    leagueMark("InfoBack/LeagueSpr", targetLeague());
    panel::setText(info, "InfoBack/NickLabel", target.UserId());
    // An unknown target passes 0 for score and rank, which shows the "none" text instead of
    // numbers the record may still hold from before.
    panel::setText(info, "InfoBack/HonorLabel", scoreText(targetKnown_ ? target.Score() : 0));
    panel::setText(info, "InfoBack/RankLabel", rankText(targetKnown_ ? target.Rank() : 0));
    panel::setText(info, "Plunder/Label", std::to_string(rowCost(ownLeague(), "igold")));
}

void Pillage::TouchPlunder(engine::GameObject* go) {
    if (!go) return;
    if (go->name() == "Touch") {
        // Marked before the panel is filled, so the end of the flight does not fill it a second
        // time.
        if (!_bViewInfo) {
            _bViewInfo = true;
            PlunderInfo();
        }
        return;
    }
    // Further presses are ignored while a start is under way.
    if (go->name() != "Plunder" || _bPlunderStart) return;
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    if (u->resourcesGet(shell::ResourcesName::gold) < rowCost(ownLeague(), "igold")) {
        shell::PublicPopup::okPopupOpen(panel::text(kGoldShort));
        return;
    }
    // Raised before the call, because the start lowers it again when gold or tickets are short.
    _bPlunderStart = true;
    StartPlunder();
}

void Pillage::StartPlunder() {
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    // This price is looked up by the league value in the sheet's "ileague" column, not by row
    // position.
    const int cost = intOf(panel::cellFind(kSheet, "ileague", std::to_string(u->getMyLeague()), "igold"), 0);
    if (u->resourcesGet(shell::ResourcesName::gold) <= cost) {
        shell::PublicPopup::okPopupOpen(panel::text(kStartGoldShort));
        _bPlunderStart = false;
        return;
    }
    if (u->resourcesGet(shell::ResourcesName::plunderTicket) < 1) {
        shell::PublicPopup::okPopupOpen(panel::text(kNoTicket));
        _bPlunderStart = false;
        return;
    }
    // A full inventory asks to buy slots; the start then waits for the next search.
    if (!LaunchChecks::inventoriesAllow(1)) return;
    // Accepted. Nothing is spent: no server rule books a plunder yet.
    const auto& defender = PlunderMatchSource::last();
    const std::string map = defender ? defender->map : std::string();
    ELOG_INFO("plunder search: the start against \"{}\" is accepted (map \"{}\")", defender ? defender->nickname : "", map);
    // Only a map the world knows as a scene can be loaded; an empty name or an unknown scene leads
    // to the "not ready" dialog.
    if (!map.empty() && world().sceneIndex(map) >= 0) {
        // The battle HUD runs the plunder as a battle of one round on that map.
        Launch plunder;
        plunder.rounds = {map};
        // The formation is copied as it stands now, so the battle uses the heroes placed at this
        // moment.
        plunder.formation = u->battlePosition;
        // The launch has to be handed over before the load, since the scene being loaded takes its
        // rounds from it.
        StageSelect::handOver(plunder);
        shell::BlackScreenLoad::levelLoad(map);
    } else {
        shell::PublicPopup::okPopupOpen(panel::text(kNotReady));
    }
}

void Pillage::reSearch() {
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    // The price is only compared with the gold here; nothing is deducted.
    if (u->resourcesGet(shell::ResourcesName::gold) < rowCost(ownLeague(), "imatching")) {
        shell::PublicPopup::okPopupOpen(panel::text(kGoldShort));
        return;
    }
    _bReSearch = true;
    // The old search is halted at whatever stage it is. A flight left running would pull the
    // camera toward the castle while the return moves it back.
    stopRoutine("ieSearchStart");
    stopRoutine("ieSearchEnd");
    stopRoutine("castleTargeting");
    startRoutine("ieReSearch");
    _bSearchEff = true;
}

engine::Routine Pillage::ieReSearch() {
    hidePanels();
    // Done before the camera turns away, so the next castle starts without the old defender.
    dropTargetModel();
    engine::Transform* camera = transform();
    // Taken once as the start of the return; the steps below are shares of this fixed offset.
    const engine::Vec3 from = camera->localPosition();
    if (auto* look = getComponent<engine::SmoothLookAt>()) {
        engine::GameObject* water = engine::GameObject::find("Daylight Water");
        if (!water) ELOG_ERROR("content error: the plunder search has no \"Daylight Water\" to look at");
        look->setTarget(water);
    }
    for (int i = 1; i <= kReturnFrames; ++i) {
        co_await engine::wait::nextFrame();
        // Equal steps lead back to the local origin: from 30 over 3 frames gives 20, 10, 0. The
        // last frame sets the origin outright, so rounding in the earlier steps leaves no drift.
        camera->setLocalPosition(i < kReturnFrames ? camera->localPosition() - from / static_cast<float>(kReturnFrames)
                                                   : engine::Vec3{});
    }
    playClouds(kCloseSpeed);
    hidePanels();
    auto* anim = leftCloud ? leftCloud->getComponent<engine::Animation>() : nullptr;
    engine::AnimationState* state = anim ? anim->state(kCloudClipL) : nullptr;
    // The wait is two thirds of the clip, so a 3 second clip holds the next search back for 2
    // seconds while the clouds move.
    co_await engine::wait::seconds(state ? state->length() / 1.5 : 0.0);
    startRoutine("ieSearchStart");
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::Pillage)
