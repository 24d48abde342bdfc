/*
 * Helpers around the player state in UserData::userInfo and the scene: they refresh resource bars,
 * look up item grades and territory names, stamp the time, move objects and record tutorial steps.
 * A resource refresh asks the server for the user record, checks the figures, copies them into the
 * player state and only then redraws labels from that state. A tutorial step likewise changes
 * local state only after the server has accepted it. Several lookups answer with a default such as
 * "1", -1 or an empty string when they find nothing.
 */
#include "shell/VelLib.h"

#include "shell/AutoXmlParser.h"
#include "shell/ResLabel.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <climits>
#include <chrono>
#include <optional>

namespace shell {

namespace {

// The six figures a refresh copies, read whole before anything changes.
struct Figures {
    int gold = 0, honor = 0, diamond = 0, statePoint = 0, skillPoint = 0, plunderTicket = 0;
};

std::optional<Figures> fetchFigures() {
    const std::string reply = ServerLink::request(std::string(requestpath::kUserInfo) + ServerLink::kUserKey,
                                                         ServerLink::Method::GET);
    std::string error;
    auto doc = engine::parseJson(reply, &error);
    if (!doc || !doc->is_object()) {
        ELOG_ERROR("resource refresh: the user record reply is not a JSON object{}", error.empty() ? "" : " (" + error + ")");
        return std::nullopt;
    }
    Figures f;
    for (auto [key, field] : {std::pair{"gold", &f.gold}, {"honor", &f.honor}, {"diamond", &f.diamond},
                              {"statePoint", &f.statePoint}, {"skillPoint", &f.skillPoint},
                              {"plunderTicket", &f.plunderTicket}}) {
        auto it = doc->find(key);
        // The range is tested on the JSON number before the conversion: 2147483648 is refused
        // here, where get<int> would turn it into another value. A number written as 5.0 is
        // refused too, since it is not stored as an integer.
        if (it == doc->end() || !it->is_number_integer() || *it < INT_MIN || *it > INT_MAX) {
            ELOG_ERROR("resource refresh: the user record reply has no whole number \"{}\"", key);
            return std::nullopt;
        }
        *field = it->get<int>();
    }
    return f;
}

// A fresh request and copy; false (logged) when nothing was copied.
bool refreshFigures() {
    // Tested before the request, so the server is not asked when there is nowhere to put the
    // answer.
    if (!UserData::userInfo) {
        ELOG_ERROR("resource refresh without a player state");
        return false;
    }
    auto f = fetchFigures();
    if (!f) return false;
    auto& u = *UserData::userInfo;
    u.resourcesSet(ResourcesName::gold, f->gold);
    u.resourcesSet(ResourcesName::famePoind, f->honor);
    u.resourcesSet(ResourcesName::diamond, f->diamond);
    u.resourcesSet(ResourcesName::stPoint, f->statePoint);
    u.resourcesSet(ResourcesName::skPoint, f->skillPoint);
    u.resourcesSet(ResourcesName::plunderTicket, f->plunderTicket);
    return true;
}

// A bar below "GameScene" when it exists and is shown in the hierarchy.
engine::GameObject* shownBar(const char* path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

void setBarLabel(engine::GameObject* bar, const char* path, ResourcesName resName) {
    auto* t = bar->transform()->find(path);
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (!label) {
        ELOG_ERROR("content error: the resource bar \"{}\" has no label \"{}\"", bar->name(), path);
        return;
    }
    label->setText(VelLib::getResourceString(resName));
}

void setBarLabels(engine::GameObject* bar) {
    setBarLabel(bar, "ResourceTap/Gold/GLabel", ResourcesName::gold);
    setBarLabel(bar, "ResourceTap/Honor/FLabel", ResourcesName::famePoind);
    setBarLabel(bar, "ResourceTap/Dia/DLabel", ResourcesName::diamond);
    setBarLabel(bar, "ResourceTap/Ticket/Label", ResourcesName::plunderTicket);
}

// With no empty slot the answer is the number of slots, one past the last index.
template <class Slots>
int firstEmpty(const Slots& slots) {
    auto it = std::find(slots.begin(), slots.end(), nullptr);
    return static_cast<int>(it - slots.begin());
}

}  // namespace

void VelLib::ResetPublicResource() {
    // The figures are refreshed whether or not a bar is shown; visibility only decides which bar
    // labels are rewritten.
    if (!refreshFigures()) return;
    ResLabel::labelUpdate();
    for (const char* path : {kPublicBar, kAltarBar})
        if (auto* bar = shownBar(path)) setBarLabels(bar);
}

void VelLib::ResetAltarResource() {
    auto* bar = shownBar(kAltarBar);
    // The order of the two tests matters: with the altar bar hidden or absent, no request is sent.
    if (!bar || !refreshFigures()) return;
    setBarLabels(bar);
    ResLabel::labelUpdate();
}

std::string VelLib::getResourceString(ResourcesName resName) {
    const int value = UserData::userInfo ? UserData::userInfo->resourcesGet(resName) : 0;
    return ResLabel::figureText(value);
}

// The first four digits choose the sheet, so "99030012" is looked up in "armor". Other prefixes
// get "1" without a lookup, the same grade as a row that is not found.
std::string VelLib::getItemGradeForXmlSheet(const std::string& dataIndex) {
    if (engine::text::startsWith(dataIndex, "9902")) return getItemGradeForXmlSheet("arms", dataIndex);
    if (engine::text::startsWith(dataIndex, "9903")) return getItemGradeForXmlSheet("armor", dataIndex);
    if (engine::text::startsWith(dataIndex, "9904")) return getItemGradeForXmlSheet("accessary", dataIndex);
    return "1";
}

std::string VelLib::getItemGradeForXmlSheet(const std::string& sheetName, const std::string& dataIndex) {
    if (!AutoXmlParser::Instance) return "1";
    const std::string& grade =
        AutoXmlParser::Instance->getAttributeFind(sheetName, "iitemdataindex", dataIndex, "iclass");
    return grade.empty() ? "1" : grade;
}

int VelLib::getTerritoryIndex() {
    const std::string key =
        UserData::userInfo ? UserData::userInfo->myTerritoryIndex.value_or("") : std::string();
    // Dropping "9901" leaves the territory number: "99010012" becomes "0012", which is read as 12.
    const std::string digits = engine::text::replaceAll(key, "9901", "");
    const std::optional<int> value = engine::text::parseInt(digits);
    if (!value) {
        ELOG_ERROR("the territory key \"{}\" gives no territory number", key);
        // getTerritorySceneName has no range that holds -1 and answers it with an empty name.
        return -1;
    }
    return *value;
}

int64_t VelLib::getNowTime() {
    return engine::World::current().clock().nowMillis() - engine::Clock::localMillisAtUnixEpoch();
}

// The stamp reads as year since 2000, month, day and hour, two digits each. For 17 May 2024 at
// 13:40 the sum is 2024051713, and taking off 2000000000 leaves 24051713. Dates before 2000 come
// out negative through the signed conversion.
int64_t VelLib::getNowTimeYYMMDD() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds{engine::World::current().clock().nowMillis()}};
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const auto hour = static_cast<uint32_t>(duration_cast<hours>(now - day).count());
    // Unsigned, so a year past the 32-bit range wraps as the stamp always has, without overflow.
    const uint32_t stamp = static_cast<uint32_t>(static_cast<int>(date.year())) * 1000000u +
                           static_cast<unsigned>(date.month()) * 10000u + static_cast<unsigned>(date.day()) * 100u +
                           hour - 2000000000u;
    return static_cast<int32_t>(stamp);
}

// Reaches all descendants, but `tra` itself stays on its old layer; a caller that wants it moved
// too has to set it separately.
void VelLib::setLayer(engine::Transform* tra, int layer) {
    if (!tra) return;
    for (int i = 0; i < tra->childCount(); ++i) {
        engine::Transform* child = tra->child(i);
        setLayer(child, layer);
        child->gameObject()->setLayer(layer);
    }
}

bool VelLib::isInCPos(engine::Transform* tra) {
    if (!tra) return false;
    for (int i = 0; i < tra->childCount(); ++i) {
        const std::string& name = tra->child(i)->gameObject()->name();
        // Only direct children count, and the length must fit as well: "CPos_01" matches, "CPos1"
        // does not.
        if (name.size() == 7 && engine::text::startsWith(name, "CPos")) return true;
    }
    return false;
}

std::string VelLib::getTerritoryCameraAniName(engine::Animation* ani, const std::string& index) {
    if (!ani) return "";
    for (auto& state : ani->states()) {
        const std::string& name = state->name();
        // The first nine characters are skipped and the whole remainder must equal `index`, so "1"
        // does not match a name that goes on with "12". The length test comes first because
        // compare throws when its start lies beyond the end of the name.
        if (name.size() >= 9 && name.compare(9, std::string::npos, index) == 0) return name;
    }
    return "";
}

engine::GameObject* VelLib::setGuideEffect(engine::Transform* parent, engine::GameObject* effect, float scale) {
    if (!effect) return nullptr;
    effect->setActive(false);
    engine::Transform* t = effect->transform();
    // The local values are set after the change of parent because they are relative to it. The
    // effect stays inactive until it is in place, so it is not shown at its old position or scale.
    t->setParent(parent);
    t->setLocalRotation(engine::Quat());
    t->setLocalPosition(engine::Vec3{});
    t->setLocalScale(engine::Vec3{scale, scale, scale});
    effect->setActive(true);
    return effect;
}

// The scale given by setGuideEffect is not undone here; the next call of that method sets it anew.
void VelLib::ResetGuideEffect(engine::Transform* homeParent, engine::GameObject* effect) {
    if (!effect) return;
    effect->transform()->setParent(homeParent);
    effect->setActive(false);
}

// True only when this call recorded the step. A step already in the list gives false without a
// request, and `del` does not run.
bool VelLib::setTutorialListUpdate(const std::string& tutorialNumber, CustomDelegate del) {
    if (!UserData::userInfo) {
        ELOG_ERROR("tutorial step {} recorded without a player state", tutorialNumber);
        return false;
    }
    auto& list = UserData::userInfo->tutorialListInfo;
    if (std::find(list.begin(), list.end(), tutorialNumber) != list.end()) return false;
    const std::string reply = ServerLink::request(requestpath::kTutorialUpdate, ServerLink::Method::PUT, {{"index", tutorialNumber}});
    if (reply != "1") {
        ELOG_WARN("tutorial step {}: the record was answered \"{}\"; the step stays open", tutorialNumber, reply);
        return false;
    }
    // The step is listed before `del` runs, so a callback that looks at the list finds it there,
    // and one that records the same step again sends no second request.
    list.push_back(tutorialNumber);
    del();
    return true;
}

std::string VelLib::subGap(const std::string& text) {
    std::string out = text;
    // Removes the first remaining space on each pass, so "a b c" becomes "abc". A space at
    // position 0 ends the loop, so text that begins with one comes back unchanged.
    for (size_t at = out.find(' '); at != std::string::npos && at > 0; at = out.find(' ')) out.erase(at, 1);
    return out;
}

// A full list gives its size, so compare the answer with the list size before using it as an
// index. Without a player state the answer is 0.
int VelLib::getItemEmptySlot() {
    return UserData::userInfo ? firstEmpty(UserData::userInfo->hasItem) : 0;
}

int VelLib::getMonsterEmptySlot() {
    return UserData::userInfo ? firstEmpty(UserData::userInfo->hasMonster) : 0;
}

std::string VelLib::getTerritorySceneName(int territoryNumber) {
    if (territoryNumber >= 1 && territoryNumber <= 2) return "11010002";
    if (territoryNumber >= 3 && territoryNumber <= 4) return "11010008";
    if (territoryNumber >= 5 && territoryNumber <= 12) return "11010010";
    return "";
}

}  // namespace shell
