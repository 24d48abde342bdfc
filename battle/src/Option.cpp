/*
 * Runs the options popup in a battle form and a main form, and the ways out of a battle. open
 * picks the form, shows it and lets init draw it from the save record; the button handlers change
 * the record by the pressed object's name, save, and draw again, so the screen follows the stored
 * values. In battle a self-renewing routine holds the time scale at zero until Close restores the
 * stored speed. Leaving for home or the world map first tears the battle down, then waits for the
 * player state to reload before changing scene.
 */
#include "battle/Option.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleTearDown.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/BlackScreenLoad.h"
#include "shell/CustomDelegate.h"
#include "shell/HomeScene.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "shell/TermsPage.h"
#include "worldmap/StageMap.h"
#include "worldmap/Launch.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

namespace battle {

namespace {
// Both names are paths below this component's transform and serve as prefixes for the paths of
// their buttons and labels.
constexpr const char* kBattlePopup = "Popup_Option";
constexpr const char* kMainPopup = "Popup_OptionMain";
constexpr int kJapanese = 22;
constexpr int kEnglish = 10;
constexpr int kKorean = 23;

// Searches from the GameScene object instead of this popup. Null means that either the root or the
// path is absent, so callers test the result.
engine::Transform* underRoot(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

// A borrowed pointer that may be null; it is fetched anew for each use instead of being kept.
shell::UserSaveData* record() { return shell::UserData::getUserSaveData().get(); }

float storedSpeed() {
    auto* r = record();
    return r ? r->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
}

// Exact float comparison works for speeds picked in this popup, since those are copied from
// kSpeeds. Any value other than the first two gets the third sprite.
const char* hudSprite(float speed) {
    if (speed == Option::kSpeeds[0]) return "Battle_OptionA";
    if (speed == Option::kSpeeds[1]) return "Battle_OptionB";
    return "Battle_OptionC";
}
}  // namespace

engine::Ref<Option> Option::my;
Option::Hook Option::couponBox = nullptr;

// These strings are the names the methods are reached by; "timeZero" must match the name given to
// startRoutine and stopRoutine.
void Option::describe(engine::TypeInfo<Option>& t) {
    t.base<engine::Behaviour>();
    t.method("Close", &Option::Close);
    t.method("battleOptionButtonEvent", &Option::battleOptionButtonEvent);
    t.method("mainOptionButtonEvent", &Option::mainOptionButtonEvent);
    t.method("backHome", &Option::backHome);
    t.method("reStart", &Option::reStart);
    t.method("goLastWorldMap", &Option::goLastWorldMap);
    t.method("openMain", &Option::openMain);
    t.routine("timeZero", &Option::timeZero);
}

void Option::start() { my = engine::Ref<Option>(this); }

// The type is stored first because init and Close both branch on it.
void Option::open(OptionType t) {
    type = t;
    if (type == OptionType::Battle) {
        startRoutine("timeZero");
        setShown(kBattlePopup, true);
        // Without a stage object the battle counts as no plunder, and Button2 and Button3 are
        // shown.
        const bool plunder = BattleStage::battleStage && BattleStage::battleStage->isPlunderMap;
        setShown(std::string(kBattlePopup) + "/Button/Button2", !plunder);
        setShown(std::string(kBattlePopup) + "/Button/Button3", !plunder);
    } else {
        setShown(kMainPopup, true);
    }
    init();
}

void Option::openMain(engine::GameObject*) { open(OptionType::Main); }

// Waits, sets the time scale to zero and starts itself again under the same name, so the zero is
// set repeatedly until stopRoutine ends the chain.
engine::Routine Option::timeZero() {
    co_await engine::wait::seconds(0.1);
    world().clock().setTimeScale(0);
    startRoutine("timeZero");
}

void Option::init() {
    if (type == OptionType::Battle) initBattle();
    else initMain();
}

void Option::initBattle() {
    const std::string base = std::string(kBattlePopup) + "/Button/";
    const float speed = storedSpeed();
    // If the stored speed equals kSpeeds[1], button 2 gets "OptionP_Speed2A" while 1 and 3 get
    // "OptionP_Speed1B" and "OptionP_Speed3B". A speed outside kSpeeds leaves all three on their B
    // sprite.
    for (int k = 1; k <= 3; ++k) {
        const bool chosen = speed == kSpeeds[k - 1];
        setSprite(base + "SpeedButtonx" + std::to_string(k), "OptionP_Speed" + std::to_string(k) + (chosen ? "A" : "B"));
    }
    auto* r = record();
    // A missing record draws the switches as off.
    drawSwitch(base + "EffectButton", r && r->Effect());
    drawSwitch(base + "BgmButton", r && r->Bgm());
}

void Option::initMain() {
    const std::string labels = std::string(kMainPopup) + "/LabelSet/";
    auto* r = record();
    const auto& info = shell::UserData::userInfo;
    // A missing label is skipped silently here, unlike in setShown and setSprite, which log it.
    if (auto* t = transform()->find(labels + "ID"))
        if (auto* l = t->gameObject()->getComponent<engine::ui::Label>()) l->setText(r ? r->Id() : "");
    if (auto* t = transform()->find(labels + "NickName"))
        if (auto* l = t->gameObject()->getComponent<engine::ui::Label>())
            l->setText(info && info->player_name ? *info->player_name : "");
    const std::string base = std::string(kMainPopup) + "/Button/";
    drawSwitch(base + "EffectButton", r && r->Effect());
    drawSwitch(base + "BgmButton", r && r->Bgm());
    drawSwitch(base + "PushButton", r && r->Push());
    drawLanguage();
}

void Option::drawLanguage() const {
    const int code = shell::UserData::systemLanguage();
    // Code 23 gives "Kor" and 22 gives "Jpn"; every other code, not just 10, is drawn as English.
    const std::string chosen = code == kJapanese ? "Jpn" : code == kKorean ? "Kor" : "Eng";
    const std::string base = std::string(kMainPopup) + "/Button/Tlanslation_";
    for (const char* lang : {"Jpn", "Eng", "Kor"}) {
        setShown(base + lang, lang == chosen);
        // The name with the trailing underscore is shown for languages not chosen, and it is the
        // one mainOptionButtonEvent reacts to.
        setShown(base + lang + "_", lang != chosen);
    }
}

void Option::Close() {
    if (type == OptionType::Battle) {
        setShown(kBattlePopup, false);
        // The routine must stop before the speed is restored below, or its next pass would set the
        // time scale back to zero.
        stopRoutine("timeZero");
        const float speed = storedSpeed();
        // The HUD button lies outside the popup; when it is absent, only its sprite is skipped and
        // the speed is still restored.
        if (auto* t = underRoot("UI Root/BattleUI/Option")) {
            if (auto* s = t->gameObject()->getComponent<engine::ui::Sprite>()) s->setSpriteName(hudSprite(speed));
        }
        world().clock().setTimeScale(speed);
    } else {
        setShown(kMainPopup, false);
    }
}

// A null object gives an empty name that matches no button, yet the record is still saved and the
// popup redrawn. The same happens after Button4 has closed it.
void Option::battleOptionButtonEvent(engine::GameObject* go) {
    const std::string name = go ? go->name() : "";
    auto* r = record();
    if (name == "Button4") Close();
    for (int k = 1; k <= 3; ++k)
        if (r && name == "SpeedButtonx" + std::to_string(k)) r->setGameSpeed(kSpeeds[k - 1]);
    if (r && name == "EffectButton") r->setEffect(!r->Effect());
    if (r && name == "BgmButton") r->setBgm(!r->Bgm());
    shell::UserData::LoginDataSave();
    init();
}

void Option::mainOptionButtonEvent(engine::GameObject* go) {
    const std::string name = go ? go->name() : "";
    auto* r = record();
    bool languagePicked = false;
    // Notes the choice even without a record, so the language change at the end runs in either
    // case.
    auto pick = [&](int code) {
        if (r) r->setSystemLanguage(code);
        languagePicked = true;
    };
    auto& platform = engine::platform::Platform::current();
    if (name == "Tlanslation_Jpn_") pick(kJapanese);
    else if (name == "Tlanslation_Eng_") pick(kEnglish);
    else if (name == "Tlanslation_Kor_") pick(kKorean);
    else if (name == "Button1" || name == "Button2")
        platform.openURL(world().settings().getString(kForumUrlKey, kDefaultForumUrl));
    else if (name == "Button3") platform.openURL(shell::TermsPage::url());
    else if (r && name == "PushButton") r->setPush(!r->Push());
    else if (r && name == "EffectButton") r->setEffect(!r->Effect());
    else if (r && name == "BgmButton") r->setBgm(!r->Bgm());
    else if (name == "Close") Close();
    else if (name == "CouponButton") {
        // The popup closes whether or not a coupon box hook is set.
        if (couponBox) couponBox();
        else ELOG_ERROR("options: no coupon box to open");
        Close();
    }
    shell::UserData::LoginDataSave();
    init();
    // The language changes only after the new code has been stored, saved and drawn.
    if (languagePicked) shell::LanguageMgr::_Instance().ChangeLanguage();
}

void Option::closeStagePanel() const {
    if (worldmap::StageSelect* panel = worldmap::StageSelect::My()) panel->close();
}

void Option::hideResultButton() const {
    if (auto* t = underRoot(std::string(shell::PublicPopup::kPath) + "/ResultButton")) t->gameObject()->setActive(false);
}

// Only this way out clears the raid flag. The scene change waits in goneHome, which runs from the
// reload's callback.
void Option::backHome() {
    BattleTearDown::run(false);
    worldmap::Raid_Mgr::_Instance().setRaid(false);
    hideResultButton();
    if (auto* t = underRoot("UI Root/StageSelectMapUI")) t->gameObject()->setActive(false);
    if (!shell::UserData::my) {
        ELOG_ERROR("options: no player data object; the way home cannot reload the player state");
        return;
    }
    // The callback holds a handle instead of a bare pointer, because this component may be
    // destroyed before the reload answers; it then does nothing.
    shell::UserData::my->restclientApiAllInfoLoad(shell::CustomDelegate([self = engine::Ref<Option>(this)] {
                                                       if (self) self->goneHome();
                                                   }),
                                                   nullptr);
}

void Option::goneHome() {
    closeStagePanel();
    // The review popup is reserved before the home scene starts loading, and only after a battle
    // on kReviewStage.
    if (BattleHudLink::currentLaunch().stageName == kReviewStage) shell::PublicPopup::ReservReviewPopupOpen();
    shell::BlackScreenLoad::levelLoad(shell::homeScene());
    Close();
}

// Restarting loads the scene directly, with no reload of the player state, and sets the HUD's
// round back to 0.
void Option::reStart() {
    BattleTearDown::run(false);
    hideResultButton();
    if (auto* hud = BattleHudLink::current()) hud->setCurRound(0);
    shell::BlackScreenLoad::levelLoad("runViewScene");
    Close();
}

void Option::goLastWorldMap() {
    BattleTearDown::run(false);
    hideResultButton();
    if (!shell::UserData::my) {
        ELOG_ERROR("options: no player data object; the way to the world map cannot reload the player state");
        return;
    }
    // Guarded by a handle in the same way as the reload in backHome.
    shell::UserData::my->restclientApiAllInfoLoad(shell::CustomDelegate([self = engine::Ref<Option>(this)] {
                                                       if (self) self->backToWorldMap();
                                                   }),
                                                   nullptr);
}

void Option::backToWorldMap() {
    closeStagePanel();
    if (worldmap::StageMap::lastStageMap.empty()) {
        ELOG_ERROR("options: no world map was started; the popup stays open");
        return;
    }
    cutscenes::RN_Mgr::LoadLevel(worldmap::StageMap::lastStageMap);
    Close();
}

void Option::setShown(const std::string& path, bool on) const {
    if (auto* t = transform()->find(path)) t->gameObject()->setActive(on);
    else ELOG_ERROR("content error: the options popup has no \"{}\"", path);
}

void Option::setSprite(const std::string& path, const std::string& sprite) const {
    // A missing object and an object without a sprite end in the same log message.
    auto* t = transform()->find(path);
    auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    if (s) s->setSpriteName(sprite);
    else ELOG_ERROR("content error: the options popup has no sprite \"{}\"", path);
}

// The sprite sits on the path itself, while exactly one of its two child labels is shown:
// "Popup_label08" for on, the underscored one for off.
void Option::drawSwitch(const std::string& path, bool on) const {
    setSprite(path, on ? "OptionP_ButtonON" : "OptionP_ButtonOff");
    setShown(path + "/Popup_label08", on);
    setShown(path + "/Popup_label08_", !on);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::Option)
