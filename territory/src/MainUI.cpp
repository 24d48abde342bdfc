#include "territory/MainUI.h"

#include "battle/Option.h"
#include "bremto/QDManager.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/Char.h"
#include "shell/ContinentTribute.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/ResLabel.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "shell/VelUI.h"
#include "shell/TutorialState.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace territory {

engine::Ref<MainUI> MainUI::my;

namespace {

constexpr const char* kNotReady = "준비중입니다.";
constexpr const char* kReviewThanks = "참여해 주셔서 감사합니다!!";
constexpr const char* kRewardInMail = "우편함으로 보상이 지급되었습니다.";
constexpr double kBoxPoll = 0.05;

engine::GameObject* underGameScene(std::string_view path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(std::string(path)) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void setShown(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void showUnderGameScene(std::string_view path) {
    if (auto* go = underGameScene(path)) go->setActive(true);
    else ELOG_ERROR("content error: the hub has no \"GameScene/{}\" to show", path);
}

std::string inCode(std::string_view text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

void okDialog(std::string_view text) { shell::PublicPopup::okPopupOpen(inCode(text)); }

std::optional<int64_t> whole(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool recorded(const shell::UserInfo& u, std::string_view id) {
    return std::find(u.tutorialListInfo.begin(), u.tutorialListInfo.end(), id) != u.tutorialListInfo.end();
}

void setLabel(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

// The hub buttons by name; a name not in the table does nothing.
struct ButtonEntry {
    std::string_view name;
    void (*touch)(MainUI& hub, engine::GameObject* go);
};

}  // namespace

void MainUI::describe(engine::TypeInfo<MainUI>& t) {
    t.base<shell::UIBase>();
    t.method("iconTouch", &MainUI::iconTouch);
    t.method("CreateEventGachaPopup", &MainUI::CreateEventGachaPopup);
    t.method("CloseGachaBox", &MainUI::CloseGachaBox);
    t.method("CreateCouponPopup", &MainUI::CreateCouponPopup);
    t.method("CreateChargePopup", &MainUI::CreateChargePopup);
    t.method("CameraZoomIn", &MainUI::CameraZoomIn);
    t.method("countdown", &MainUI::countdown);
}

MainUI* MainUI::My() {
    if (my) return my.get();
    auto* go = underGameScene(kPath);
    my = engine::Ref<MainUI>(go ? go->getComponent<MainUI>() : nullptr);
    if (!my) ELOG_ERROR("content error: no hub \"GameScene/{}\"", kPath);
    return my.get();
}


void MainUI::onDestroy() {
    if (my.get() == this) my = {};
}

engine::GameObject* MainUI::hubChild(std::string_view path) const {
    auto* t = transform()->find(std::string(path));
    return t ? t->gameObject() : nullptr;
}

// --- Showing and hiding ---

void MainUI::onEnable() {
    isReviewUrlPageView = false;
    setShown(underGameScene("UI Root/UI Camera/Start"), false);
    showLabels();
    startRoutine(tutorialStep());
    if (shell::TutorialState::anyRunning()) {
        setShown(hubChild(kEventButton), false);
        return;
    }
    eventScan();
    continentBadgeCheck();
}

void MainUI::onDisable() {
    cancelInvoke("countdown");
    setShown(hubChild(kEventButton), false);
    subWindowClose();
}

void MainUI::showLabels() {
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    setLabel(hubChild("Sprite/User_Info/Anchor_TopLeft/UserInfo/NickName"), u->player_name.value_or(""));
    setLabel(hubChild("Sprite/User_Info/Anchor_TopLeft/UserInfo/Fame"), std::to_string(u->fameRatings));
    auto hero = std::find_if(u->charList.begin(), u->charList.end(), [](const shell::Char& c) { return c.charIndex == 1; });
    if (hero != u->charList.end())
        setLabel(hubChild("Sprite/User_Info/Anchor_TopLeft/UserInfo_L/LevelLabel"), std::to_string(hero->level));
}

engine::Routine MainUI::tutorialStep() {
    co_await engine::wait::nextFrame();
    const auto& u = shell::UserData::userInfo;
    if (!u) co_return;
    // The shop overlay first: the tutorial manager goes on to the defence tutorial (210000) at once
    // after the first-play chain, so a plunder-first check would never show the shop overlay, and
    // its record is what opens the shop menus and the result screen's buttons.
    if (recorded(*u, "150000") && cutscenes::RN_Mgr::Start_TutoStore()) co_return;
    if (recorded(*u, "210000")) cutscenes::RN_Mgr::Start_TutoPlunder();
}

void MainUI::subWindowOpen(const std::string& childPath) {
    auto* go = hubChild(childPath);
    if (!go) {
        ELOG_ERROR("content error: the hub has no sub-window \"{}\"", childPath);
        return;
    }
    go->setActive(true);
    subWindowGO = engine::Ref<engine::GameObject>(go);
}

void MainUI::subWindowClose() {
    if (subWindowGO) subWindowGO->setActive(false);
    subWindowGO = {};
}

// --- The buttons ---

void MainUI::returnHomeUnits() const {
    if (shell::MainScene::my) shell::MainScene::my->setMoveHeroToManager();
}

void MainUI::loadScene(const std::string& name, bool returnUnits) const {
    if (returnUnits) returnHomeUnits();
    shell::BlackScreenLoad::levelLoad(name);
}

void MainUI::heroRoom() {
    const auto& u = shell::UserData::userInfo;
    const auto* store = shell::AutoXmlParser::Instance.get();
    std::string_view cell;
    if (u && store && u->myTerritoryIndex)
        cell = store->getAttributeFind("territory", "idataindex", *u->myTerritoryIndex, "ilevel");
    auto level = whole(cell);
    if (!level) ELOG_ERROR("content error: the player's \"territory\" row has no whole \"ilevel\" ('{}')", cell);
    if (level && *level > kRoomSceneLevel) {
        loadScene("01013001", false);
        return;
    }
    showUnderGameScene("UI Root/CharRoomUI");
    gameObject()->setActive(false);
}

void MainUI::showPanel(const char* path, engine::GameObject* badgeHolder) const {
    showUnderGameScene(path);
    if (auto* badge = badgeHolder ? badgeHolder->transform()->find("Record_Count") : nullptr)
        badge->gameObject()->setActive(false);
}

void MainUI::openOptions() const {
    battle::Option* option = battle::Option::my.get();
    if (!option) {
        auto* go = underGameScene("UI Root/Option");
        option = go ? go->getComponent<battle::Option>() : nullptr;
    }
    if (option) option->open(battle::OptionType::Main);
    else ELOG_ERROR("content error: no options popup \"GameScene/UI Root/Option\"");
}

void MainUI::iconTouch(engine::GameObject* go) {
    if (!go) return;
    static const ButtonEntry table[] = {
        {"ButtonA", [](MainUI& h, engine::GameObject*) { h.loadScene("Castle", true); }},
        {"ButtonB", [](MainUI& h, engine::GameObject*) { h.loadScene("Gold", true); }},
        {"ButtonC", [](MainUI& h, engine::GameObject*) { h.loadScene("Forge", true); }},
        {"ButtonD", [](MainUI& h, engine::GameObject*) { h.loadScene("Hero_Altar", true); }},
        {"Button_Plunder", [](MainUI& h, engine::GameObject*) { h.loadScene("OM_Plunder_AA", true); }},
        {"Button_Boss", [](MainUI& h, engine::GameObject*) { h.loadScene("RaidMap", true); }},
        {"Button_VIP", [](MainUI& h, engine::GameObject*) { h.loadScene("OM_Bar", false); }},
        {"ConQuest",
         [](MainUI& h, engine::GameObject*) {
             h.returnHomeUnits();
             cutscenes::RN_Mgr::LoadLevel("World Map_Re");
         }},
        {"ButtonE", [](MainUI& h, engine::GameObject*) { h.heroRoom(); }},
        {"ChatA_Button",
         [](MainUI&, engine::GameObject* b) {
             auto* up = b->transform()->parent() ? b->transform()->parent()->parent() : nullptr;
             if (auto* other = up ? up->find("ChatB") : nullptr) other->gameObject()->setActive(true);
             b->setActive(false);
         }},
        {"ChatB_Button",
         [](MainUI&, engine::GameObject* b) {
             auto* parent = b->transform()->parent();
             auto* up = parent ? parent->parent() : nullptr;
             if (auto* other = up ? up->find("ChatA/ChatA_Button") : nullptr) other->gameObject()->setActive(true);
             if (parent) parent->gameObject()->setActive(false);
         }},
        {"Button_Slaver", [](MainUI&, engine::GameObject*) { okDialog(kNotReady); }},
        {"Merchant", [](MainUI&, engine::GameObject*) { okDialog(kNotReady); }},
        {"Button_Mail", [](MainUI& h, engine::GameObject* b) { h.showPanel("UI Root/RN_UI/ContinentReward", b); }},
        {"Button_Quest", [](MainUI& h, engine::GameObject* b) { h.showPanel("UI Root/RN_UI/PlunderLog", b); }},
        {"Button_Record", [](MainUI& h, engine::GameObject* b) { h.showPanel("UI Root/RN_UI/Achievement", b); }},
        {"Button_Guild", [](MainUI& h, engine::GameObject*) { h.showPanel("UI Root/RN_UI/Popup_Clan", nullptr); }},
        {"User_Info", [](MainUI& h, engine::GameObject*) { h.showPanel("UI Root/RN_UI/Popup_Profile", nullptr); }},
        {"OptionL", [](MainUI& h, engine::GameObject*) { h.openOptions(); }},
        {"Button_Charge", [](MainUI& h, engine::GameObject* b) { h.CreateChargePopup(b); }},
        {"Button_Coupon", [](MainUI& h, engine::GameObject* b) { h.CreateCouponPopup(b); }},
        // The deck mode is entered by CameraZoomIn; the button itself changes nothing here.
        {"Button_Defence", [](MainUI&, engine::GameObject*) {}},
    };
    const std::string& name = go->name();
    for (const auto& entry : table)
        if (entry.name == name) {
            entry.touch(*this, go);
            return;
        }
}

void MainUI::CreateChargePopup(engine::GameObject*) { shell::PublicPopup::chargePopupOpen(0); }

void MainUI::CreateCouponPopup(engine::GameObject*) {
    engine::GameObject* box = hubChild(kCouponBox);
    if (!box) {
        auto* hub = models::bremto::QDManager::my.get();
        auto prefab = hub ? hub->prefabDic.Item(kCouponBox) : nullptr;
        if (!prefab) {
            ELOG_ERROR("content error: no template \"{}\" for the coupon box", kCouponBox);
            return;
        }
        box = world().instantiate(*prefab, transform());
        if (!box) return;
        box->setName(kCouponBox);
        box->transform()->setLocalScale({1, 1, 1});
    }
    box->setActive(true);
}

void MainUI::CameraZoomIn(engine::GameObject*) {
    gameObject()->setActive(false);
    showUnderGameScene("UI Root/VelUI/DefenseDeckUI");
    showUnderGameScene("UI Root/VelUI/ResourceTap");
}

// --- The event draw ---

void MainUI::eventScan() {
    const auto* store = shell::AutoXmlParser::Instance.get();
    const auto& u = shell::UserData::userInfo;
    if (!store || !u) return;
    const int64_t now = shell::VelLib::getNowTime();
    auto sheet = store->xmlData.find("gachaticket");
    auto indexes = sheet == store->xmlData.end() ? nullptr : &sheet->second;
    auto column = indexes ? indexes->find("Igachaeventindex") : shell::Sheet::const_iterator();
    const int rows = indexes && column != indexes->end() ? int(column->second.size()) : 0;
    for (int r = 0; r < rows; ++r) {
        auto cell = [&](const char* column) -> const std::string& {
            return store->getXmlAttributeIndexItem("gachaticket", column, r);
        };
        if (cell("iopen").empty() || cell("iclose").empty()) continue;
        auto open = whole(cell("iopen")), close = whole(cell("iclose"));
        if (!open || !close) {
            ELOG_ERROR("content error: \"gachaticket\" row {} has an open or close time that is no number", r);
            continue;
        }
        if (now < *open || now > *close) continue;
        strSelectedGachaIndex = cell("Igachaeventindex");
        auto index = whole(strSelectedGachaIndex);
        bool drawn = std::any_of(u->presentGachaHistory.begin(), u->presentGachaHistory.end(),
                                 [&](const std::string& h) { return index && whole(h) == index; });
        if (drawn) continue;
        engine::GameObject* button = hubChild(kEventButton);
        setShown(button, true);
        strSelectedGachaBoxType = cell("gachaticket");
        static const std::pair<std::string_view, const char*> sprites[] = {
            {"1", "GiftBox_02"}, {"2", "GiftBox_01"}, {"3", "GiftBox_03"}};
        for (auto [type, sprite] : sprites)
            if (type == strSelectedGachaBoxType)
                if (auto* s = button ? button->getComponent<engine::ui::Sprite>() : nullptr) s->setSpriteName(sprite);
        lEventGachaCloseTime = *close;
        cancelInvoke("countdown");
        countdown();
        if (lEventGachaCloseTime > now) invokeRepeating("countdown", 1, 1);
        return;
    }
}

void MainUI::countdownText(std::string& out, int64_t remaining) {
    auto two = [&out](int64_t v) {
        if (v < 10) out += '0';
        out += std::to_string(v);
    };
    out.clear();
    two(remaining / 3'600'000);
    out += ':';
    two((remaining % 3'600'000) / 60'000);
}

void MainUI::countdown() {
    const int64_t remaining = lEventGachaCloseTime - shell::VelLib::getNowTime();
    engine::GameObject* button = hubChild(kEventButton);
    if (remaining > 0) {
        countdownText(sb, remaining);
        auto* time = button ? button->transform()->find("Time") : nullptr;
        setLabel(time ? time->gameObject() : nullptr, sb);
        return;
    }
    cancelInvoke("countdown");
    setShown(button, false);
}

void MainUI::CreateEventGachaPopup(engine::GameObject*) { okDialog(kNotReady); }

void MainUI::eventGachaReply(int, const std::string& text) {
    engine::GameObject* box = hubChild(kGachaBox);
    setShown(box, true);
    setShown(hubChild(std::string(kGachaBox) + "/Item/" + strSelectedGachaBoxType), true);
    lastRecevedEventGachaDic.clear();
    std::string error;
    if (auto reply = engine::parseJson(text, &error); reply && reply->is_object()) {
        for (auto& [key, value] : reply->items())
            lastRecevedEventGachaDic[key] = value.is_string() ? value.get<std::string>() : value.dump();
    } else {
        ELOG_ERROR("the event draw's reply is no JSON object: {}", reply ? "another value" : error);
    }
    if (shell::UserData::userInfo) shell::UserData::userInfo->presentGachaHistory.push_back(strSelectedGachaIndex);
    startRoutine("boxSequence", boxSequence());
}

engine::Routine MainUI::boxSequence() {
    engine::GameObject* box = hubChild(kGachaBox);
    auto* anim = box ? box->getComponent<engine::Animation>() : nullptr;
    while (anim && anim->isPlaying()) co_await engine::wait::seconds(kBoxPoll);
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay("box_gacha");
    if (anim) anim->play("02");
    co_await engine::wait::seconds(1);
    while (anim && anim->isPlaying()) co_await engine::wait::seconds(kBoxPoll);
    if (auto* items = hubChild(std::string(kGachaBox) + "/Item"))
        for (int i = 0; i < 3 && i < items->transform()->childCount(); ++i)
            items->transform()->child(i)->gameObject()->setActive(false);
    showPrize();
    co_await engine::wait::seconds(2);
    setShown(hubChild(std::string(kGachaBox) + "/Filter2"), true);
    setShown(hubChild(std::string(kGachaBox) + "/Filter"), false);
}

void MainUI::showPrize() {
    auto field = [this](const char* key) -> std::string {
        auto it = lastRecevedEventGachaDic.find(key);
        return it == lastRecevedEventGachaDic.end() ? "" : it->second;
    };
    const std::string type = field("itemType");
    const int index = int(whole(field("itemIndex")).value_or(0));
    if (type == "0" || type == "1" || type == "2") {
        shell::PublicPopup::itemResultItem(std::make_shared<shell::Item>(index, 0.0f, 0));
        return;
    }
    if (type == "3") {
        shell::PublicPopup::monResultItem(std::make_shared<shell::Monster>(index, 0.0f, 0));
        return;
    }
    static const std::pair<std::string_view, std::pair<const char*, const char*>> cards[] = {
        {"4", {"DiaCard", "다이아 x"}},       {"5", {"GoldCard", "골드 x"}},   {"6", {"HonorCard", "명예포인트 x"}},
        {"7", {"TicketCard", "입장권 x"}}, {"8", {"PotionCard", "회복약 x"}}};
    for (auto& [t, card] : cards)
        if (t == type) {
            if (auto* vel = shell::VelUI::My()) vel->OpenEventGachaPopup(card.first, inCode(card.second) + field("itemCount"));
            return;
        }
}

void MainUI::CloseGachaBox(engine::GameObject*) {
    setShown(hubChild(std::string(kGachaBox) + "/Filter"), true);
    setShown(hubChild(std::string(kGachaBox) + "/Filter2"), false);
    setShown(hubChild(kGachaBox), false);
    if (auto* popup = shell::PublicPopup::My()) popup->close();
    if (auto* vel = shell::VelUI::My()) vel->ClosePopup();
    okDialog(kRewardInMail);
}

// --- The mail badge ---

void MainUI::continentBadgeCheck() {
    engine::GameObject* badge = hubChild(kMailBadge);
    setShown(badge, false);
    const auto& u = shell::UserData::userInfo;
    const auto* store = shell::AutoXmlParser::Instance.get();
    if (!u || !store) return;
    if (shell::ContinentTribute::firstCollectable(*u, *store, shell::ContinentTribute::today()) >= 0) setShown(badge, true);
}

// --- The review reward ---

void MainUI::onApplicationPause(bool paused) {
    if (!gameObject()->activeInHierarchy()) return;
    const auto& u = shell::UserData::userInfo;
    if (!u || u->isReview || !recorded(*u, "36000") || recorded(*u, kReviewGuard)) return;
    const int64_t now = world().clock().nowTicks();
    if (paused) {
        pauseTime = now;
        return;
    }
    if (now - pauseTime > kLongAbsenceTicks || isReviewUrlPageView) grantReview();
    else isReviewUrlPageView = true;
}

// The reward goes to the server's record first and its guard id is recorded, so a reload keeps the
// diamonds and no later run grants it again; then the client's copy follows.
void MainUI::grantReview() {
    auto& u = *shell::UserData::userInfo;
    using Method = shell::ServerLink::Method;
    shell::ServerLink::request(shell::requestpath::kChargePackage, Method::POST,
                               {{"honor", "0"}, {"diamond", std::to_string(kReviewDiamonds)}, {"gold", "0"}});
    shell::VelLib::setTutorialListUpdate(kReviewGuard, shell::CustomDelegate());
    okDialog(kReviewThanks);
    u.resourcesSet(shell::ResourcesName::diamond, u.resourcesGet(shell::ResourcesName::diamond) + kReviewDiamonds);
    shell::ResLabel::labelsUpdate();
    u.isReview = true;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::MainUI)
