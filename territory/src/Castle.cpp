#include "territory/Castle.h"

#include "CastleRows.h"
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

// One building tab: its letter, level field, cap column of the territory row, cap field, sheet
// and base row, and the two texts before its figures on "NextLabel" and "RequireLabel".
struct Castle::Tab {
    char letter;
    int shell::UserInfo::*level;
    const char* capColumn;
    int Castle::*cap;
    const char* sheet;
    int base;
    const char* nowText;
    const char* nextText;

    std::string prefix() const { return std::string("Tap_") + letter; }
};

namespace {

const Castle::Tab* tabs();

shell::UserInfo* user() { return shell::UserData::userInfo.get(); }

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

std::string textOf(engine::Transform* base, const std::string& path) {
    engine::GameObject* go = under(base, path);
    auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : std::string();
}

void setFill(engine::Transform* base, const std::string& path, float amount) {
    engine::GameObject* go = under(base, path);
    if (auto* sprite = go ? go->getComponent<engine::ui::Sprite>() : nullptr) sprite->setFillAmount(amount);
}

void setShown(engine::Transform* base, const std::string& path, bool on) { hub::setShown(under(base, path), on); }

// Shows the object and plays its animation's default clip from the start.
void restartEffect(engine::GameObject* go) {
    if (!go) return;
    go->setActive(true);
    if (auto* clips = go->getComponent<engine::Animation>()) {
        clips->stop();
        clips->play();
    }
}

int resource(ResourcesName r) { return user() ? user()->resourcesGet(r) : 0; }

std::string n(int64_t v) { return std::to_string(v); }

// A whole number of a reply record, given as a number or as its text; none when absent or not
// whole.
std::optional<int64_t> replyNumber(const engine::Json& reply, const char* key) {
    if (!reply.is_object() || !reply.contains(key)) return std::nullopt;
    const engine::Json& v = reply[key];
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) return engine::text::parseInt64(v.get<std::string>());
    return std::nullopt;
}

}  // namespace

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

engine::Transform* Castle::uiRoot() const {
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->name() == kUiRoot) return t;
    engine::GameObject* root = engine::GameObject::find(kUiRoot);
    return root ? root->transform() : nullptr;
}

void Castle::start() {
    try {
        shell::DelegateWizard::uiAllWindowClose();
    } catch (const std::exception& e) {
        ELOG_WARN("castle: closing the windows failed ({}); the screen opens anyway", e.what());
    }
    engine::GameObject* cover = under(uiRoot(), "WaitFilter");
    waitFilter = engine::Ref<engine::GameObject>(cover);
    UpdateCastle();
    startRoutine("GaugeClock");
}

engine::Routine Castle::GaugeClock() {
    for (;;) {
        UpdateUpgradeGuage();
        co_await engine::wait::realSeconds(1);
    }
}

void Castle::UpdateCastle() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    if (!u || !row) return;
    engine::Transform* self = transform();
    engine::Transform* root = uiRoot();
    const int64_t next = *row + 1;

    const bool hasNext = castle::present("territory", next);
    if (hasNext)
        if (const auto minutes = castle::number("territory", next, "iupgrademinute")) nMaxTerritoryUpgradeTime = *minutes * kMinute;

    const int territory = shell::VelLib::getTerritoryIndex();
    nTerritoryIndex = std::max(1, territory - 2);
    const std::string material = "Castle_Level_0" + n(nTerritoryIndex);
    if (engine::GameObject* mesh = under(root, "Castle_Level")) {
        auto* hubAssets = models::bremto::QDManager::my.get();
        auto found = hubAssets ? hubAssets->materialsDic.Item(material) : nullptr;
        auto* renderer = mesh->getComponent<engine::Renderer>();
        if (found && renderer) renderer->setSharedMaterial(found);
        else ELOG_ERROR("content error: the castle picture finds no material \"{}\"", material);
    }

    drawResources();

    const bool hasRow = castle::present("territory", *row);
    for (int i = 0; i < 4; ++i) drawTab(tabs()[i], hasRow ? row : std::nullopt);

    setText(root, "Title/Label", "LV" + n(nTerritoryIndex) + inCode(" 영지"));
    setText(self, "BuildPoint/PointLabel", "x" + n(resource(ResourcesName::buildPoint)));
    if (hasNext) {
        if (auto fame = castle::number("territory", next, "ifamecondition")) setText(self, "Info/ResourceTab/Honor/Label", n(*fame));
        if (auto plunders = castle::number("territory", next, "iplunder"))
            setText(self, "Info/ResourceTab/Plunder/Label", n(*plunders) + inCode("회"));
    }
    setText(self, "Fame/PointLabel", n(u->fameRatings));
    setText(self, "MyPlunderCount/PointLabel", n(u->plunderCount));
    drawGate();
}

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

void Castle::drawTab(const Tab& tab, std::optional<int64_t> territoryRow) {
    shell::UserInfo* u = user();
    engine::Transform* t = transform()->find(tab.prefix());
    if (!t) {
        ELOG_ERROR("content error: the castle finds no tab \"{}\"", tab.prefix());
        return;
    }
    const int level = u->*tab.level;
    const int64_t now = tab.base + level;
    const int64_t next = now + 1;
    std::optional<int64_t> cap;
    if (territoryRow) cap = castle::number("territory", *territoryRow, tab.capColumn);
    if (cap) this->*tab.cap = static_cast<int>(*cap);

    const bool hasNow = castle::present(tab.sheet, now);
    const bool hasNext = castle::present(tab.sheet, next);
    if (hasNext)
        if (auto cost = castle::number(tab.sheet, next, "ibuildpoint")) setText(t, "CostLabel", n(*cost));
    if (cap) setText(t, "LVLabel", "Lv" + n(level) + "/" + n(*cap));

    // The tab's effect at one row: the field's tower budget, the gate's durability, the rampart's
    // attack and defence, the mine's lines against the lines allowed.
    auto effect = [&](int64_t key, const char* head) -> std::optional<std::string> {
        switch (tab.letter) {
            case 'A':
                if (auto v = castle::number(tab.sheet, key, "icastleweaponcost")) return inCode(head) + n(*v);
                return std::nullopt;
            case 'B':
                if (auto v = castle::number(tab.sheet, key, "icastlehp")) return inCode(head) + n(*v);
                return std::nullopt;
            case 'C': {
                auto att = castle::percent(tab.sheet, key, "pattbuff");
                auto def = castle::percent(tab.sheet, key, "pdefbuff");
                if (!att || !def) return std::nullopt;
                return inCode(head) + n(*att) + inCode("%,방어") + n(*def) + "%";
            }
            default:
                if (auto v = castle::number(tab.sheet, key, "imineex"))
                    return inCode(head) + n(static_cast<int64_t>(u->mineList.size())) + "/" + n(*v);
                return std::nullopt;
        }
    };
    if (hasNow)
        if (auto text = effect(now, tab.nowText)) setText(t, "NextLabel", *text);
    if (hasNext)
        if (auto text = effect(next, tab.nextText)) setText(t, "RequireLabel", *text);
    if (cap) setShown(t, tab.prefix() + "_Button_ON", level < *cap);
}

void Castle::drawGate() {
    shell::UserInfo* u = user();
    const auto maxHp = castle::number("castlegatebuild", kGateBase + u->castleGateLevel, "icastlehp");
    if (!maxHp) return;
    setText(transform(), "Bar_Back/HPLabel", "HP:" + n(u->castleGateHp) + "/" + n(*maxHp));
    setFill(transform(), "Bar_Back/HP_Bar", *maxHp > 0 ? static_cast<float>(u->castleGateHp) / static_cast<float>(*maxHp) : 0.0f);
}

void Castle::UpdateUpgradeGuage() {
    if (shell::UserInfo* u = user()) SetUpgradeState(u->territoryUpgradeTime);
}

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
    const int64_t elapsed = std::max<int64_t>(0, shell::VelLib::getNowTime() - nUpgradeTime);
    if (elapsed < nMaxTerritoryUpgradeTime) {
        setShown(frame, "Button_Complite", false);
        setShown(frame, "TextLabel", true);
        setText(frame, "TextLabel", inCode("업그레이드 중..."));
        setShown(frame, "TimeLabel", true);
        setText(frame, "TimeLabel", n((nMaxTerritoryUpgradeTime - elapsed) / kMinute) + inCode("분"));
        setFill(frame, "Up_Bar", static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(nMaxTerritoryUpgradeTime)));
        setShown(frame, "QuickBuildDia", true);
        if (const auto row = castle::playerRow())
            if (auto dia = castle::number("territory", *row + 1, "iquickbuild")) setText(frame, "QuickBuildDia/DLabel", n(*dia));
        setShown(self, "Bar_Back", true);
    } else {
        setShown(frame, "Button_Complite", true);
        setShown(frame, "TextLabel", true);
        setText(frame, "TextLabel", inCode("업그레이드 완료"));
        setText(frame, "TimeLabel", inCode("0분"));
        setFill(frame, "Up_Bar", 1);
        setShown(frame, "QuickBuildDia", false);
        setShown(self, "Bar_Back", false);
    }
}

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

void Castle::LevelUpTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }
void Castle::QuickBuildTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }
void Castle::UpgradeCompliteTouch(engine::GameObject*) { hub::okDialog(hub::kNotReady); }

void Castle::hideCover() { hub::setShown(waitFilter.get(), false); }

void Castle::FieldLevelUp() { levelUp(tabs()[0]); }
void Castle::GateLevelUp() { levelUp(tabs()[1]); }
void Castle::RampartLevelUp() { levelUp(tabs()[2]); }
void Castle::MineLevelUp() { levelUp(tabs()[3]); }

void Castle::levelUp(const Tab& tab) {
    shell::UserInfo* u = user();
    if (!u) return;
    const int64_t row = tab.base + (u->*tab.level) + 1;
    const auto cost = castle::number(tab.sheet, row, "ibuildpoint");
    if (!cost) {
        hideCover();
        return;
    }
    if (u->resourcesGet(ResourcesName::buildPoint) < *cost) {
        hub::okDialog(kPoorPoints);
        hideCover();
        return;
    }
    engine::Transform* t = transform()->find(tab.prefix());
    if (t) {
        restartEffect(under(t, tab.prefix() + "_Levelup"));
        restartEffect(under(t, tab.prefix() + "_Button_ON/Effect01"));
    }
    u->*tab.level += 1;
    u->resourcesConsume(ResourcesName::buildPoint, static_cast<int>(*cost));
    UpdateCastle();
    hideCover();
}

void Castle::GateRePair(const engine::Json& getDic) {
    shell::UserInfo* u = user();
    const auto amount = replyNumber(getDic, "consumeGold");
    if (!u || !amount) {
        ELOG_ERROR("castle: the gate repair's reply has no whole \"consumeGold\": {}", getDic.dump());
        return;
    }
    u->resourcesConsume(ResourcesName::gold, static_cast<int>(*amount));
    shell::ResLabel::labelsUpdate();
    drawResources();
    hub::okDialog(kRepaired);
    hideCover();
    const auto maxHp = castle::number("castlegatebuild", kGateBase + u->castleGateLevel, "icastlehp");
    if (!maxHp) return;
    u->castleGateHp = static_cast<int>(*maxHp);
    setText(transform(), "Bar_Back/HPLabel", "HP:" + n(u->castleGateHp) + "/" + n(*maxHp));
    setFill(transform(), "Bar_Back/HP_Bar", 1);
}

void Castle::TerritoryLevelUp(const engine::Json& getDic) {
    shell::UserInfo* u = user();
    const bool given = getDic.is_object() && getDic.contains("upgradeTime");
    const auto start = replyNumber(getDic, "upgradeTime");
    if (u && start) {
        u->territoryUpgradeTime = *start;
        SetUpgradeState(*start);
    } else if (given) {
        ELOG_ERROR("castle: the territory upgrade's \"upgradeTime\" is no time: {}", getDic.dump());
    }
    hideCover();
}

void Castle::TerritoryLevelUpTemp(const engine::Json& getDic) {
    if (engine::GameObject* clip = under(uiRoot(), "Castle Upgrade"))
        if (auto* clips = clip->getComponent<engine::Animation>()) clips->play("Castle Upgrade");
    startRoutine("UpgradeEnd", engine::Value::ofStruct(getDic));
}

engine::Routine Castle::UpgradeEnd(engine::Json reply) {
    co_await engine::wait::seconds(kUpgradeEndDelay);
    shell::UserInfo* u = user();
    const auto reached = replyNumber(reply, "level");
    if (!u || !reached) {
        ELOG_ERROR("castle: the territory level's reply has no whole \"level\": {}", reply.dump());
        co_return;
    }
    setShown(transform(), "Info", true);
    const int64_t row = kTerritoryBase + *reached;
    u->myTerritoryIndex = n(row);
    UpdateCastle();
    u->territoryUpgradeTime = 0;
    if (auto points = castle::number("territory", row, "ibuildpoint")) {
        u->resourcesSet(ResourcesName::buildPoint, u->resourcesGet(ResourcesName::buildPoint) + static_cast<int>(*points));
        setText(transform(), "BuildPoint/PointLabel", "x" + n(u->resourcesGet(ResourcesName::buildPoint)));
    }
}

bool Castle::CheckUpgradeError() {
    shell::UserInfo* u = user();
    const auto row = castle::playerRow();
    if (!u || !row) return true;
    const int64_t next = *row + 1;
    auto fails = [](const char* message) {
        hub::okDialog(message);
        return true;
    };
    if (shell::VelLib::getTerritoryIndex() <= 2) return fails(kTooEarly);
    // The requirements as the labels show them; an unreadable one counts as not met.
    const auto fame = engine::text::parseInt64(textOf(transform(), "Info/ResourceTab/Honor/Label"));
    if (!fame || u->fameRatings < *fame) return fails(kPoorFame);
    std::string plunderText = textOf(transform(), "Info/ResourceTab/Plunder/Label");
    const std::string times = inCode("회");
    if (!times.empty() && plunderText.size() >= times.size() && plunderText.ends_with(times))
        plunderText.resize(plunderText.size() - times.size());
    const auto plunders = engine::text::parseInt64(plunderText);
    if (!plunders || u->plunderCount < *plunders) return fails(kPoorPlunder);
    const auto honour = castle::number("territory", next, "ifamepoint");
    if (!honour || u->resourcesGet(ResourcesName::famePoind) < *honour) return fails(kPoorHonour);
    const auto gold = castle::number("territory", next, "igolduseup");
    if (!gold || u->resourcesGet(ResourcesName::gold) < *gold) return fails(kPoorGold);
    return false;
}

namespace {

const Castle::Tab kTabs[] = {
    {'A', &shell::UserInfo::fieldLevel, "ifieldlvlimit", &Castle::nTapAMaxLevel, "fieldbuild", Castle::kFieldBase, "병기코스트 ",
     "▶병기코스트 "},
    {'B', &shell::UserInfo::castleGateLevel, "icastlegatelvlimit", &Castle::nTapBMaxLevel, "castlegatebuild", Castle::kGateBase,
     "내구도 ", "▶내구도"},
    {'C', &shell::UserInfo::rampartLevel, "irampartlvlimit", &Castle::nTapCMaxLevel, "rampartbuild", Castle::kRampartBase, "공격",
     "▶공격"},
    {'D', &shell::UserInfo::mineLevel, "iminelvlimit", &Castle::nTapDMaxLevel, "minebuild", Castle::kMineBase, "광산 ", "▶광산 "},
};

const Castle::Tab* tabs() { return kTabs; }

}  // namespace

}  // namespace territory

ENGINE_DESCRIBED(territory::Castle)
