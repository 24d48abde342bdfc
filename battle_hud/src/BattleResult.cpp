/*
 * Shows how a battle ended and leads the player out of it. An opening call sets the type, shows
 * the matching panel and fills in its numbers; after a victory a touch leads to the boxes, and a
 * chosen box gives the drop and then the buttons. The touches and buttons share one guard against
 * quick repeats, and leaving goes through reload, so a scene changes only after the player state
 * was fetched again. typeObject is the panel on show, and the animation, podium and closing
 * helpers work on it.
 */
#include "battle_hud/BattleResult.h"

#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/StatParticipant.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/SheetRow.h"
#include "battle_hud/BattleCoin.h"
#include "battle_hud/BattleResultChar.h"
#include "battle_hud/BattleUI.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/HpBar.h"
#include "battle_hud/ResultCharInfo.h"
#include "battle_hud/ResultResLabel.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/CellNumber.h"
#include "shell/GameLoader.h"
#include "shell/HomeScene.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"
#include "shell/ModelCopy.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/StageSelectMapUI.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayEvent.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/TutorialState.h"
#include "battle/BattleHudLink.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace battle_hud {

using battle::ResultType;
using worldmap::StageSelect;

engine::Ref<BattleResult> BattleResult::my;

namespace {

// These are switched off together before one is shown and again on close, so a new panel has to be
// listed here or it would stay visible behind the others.
constexpr std::array<const char*, 4> kPanels = {"Victory", "Defeat", "PillageVictory", "PillageDefeat"};
// After these stages CheckResultButtonPossible refuses the buttons, whatever tutorials the player
// has done.
constexpr std::array<const char*, 10> kNoButtonStages = {"111060", "111075", "111100", "111120", "111140",
                                                         "111160", "111180", "111200", "111220", "111240"};
// Until the player has this tutorial the result buttons stay hidden, and a touch on the screen
// leads home instead.
constexpr const char* kButtonsTutorial = "33000";
constexpr const char* kReviewStage = "111010";

shell::SoundManager* sound() { return shell::SoundManager::my.get(); }

void playEffect(const char* name) {
    if (auto* s = sound()) s->effectSoundPlay(name);
}

bool hasTutorial(const std::string& id) {
    // Without a loaded player the answer is false, the same as for a tutorial not yet done.
    const auto& info = shell::UserData::userInfo;
    return info && std::find(info->tutorialListInfo.begin(), info->tutorialListInfo.end(), id) !=
                       info->tutorialListInfo.end();
}

std::string text(const char* korean) { return shell::LanguageMgr::_Instance().getInCodeLanguageString(korean); }

// The JSON value as text: numbers in decimal, strings as they are.
std::string asText(const engine::Json& j, const char* key) {
    if (!j.contains(key)) return "";
    const auto& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    // An index sent as a number and one sent as a string give the same text, so isDrop can check
    // either form.
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return v.dump();
}

int asInt(const engine::Json& j, const char* key) {
    // Only JSON numbers count: a missing key or a number in quotes gives 0.
    return j.contains(key) && j[key].is_number() ? j[key].get<int>() : 0;
}

// A drop the box step can give: an 8-digit data index and a record key (a result without a drop
// carries "-1" and "").
bool isDrop(const std::string& index, const std::string& key) {
    // showReward takes the value out of toInt without asking again, so this check has to keep
    // covering the conversion.
    return index.size() == 8 && shell::CellNumber::toInt(index) && !key.empty();
}

// "UI Root/PopUpUI/ResultButton" below "GameScene", shown or not.
engine::GameObject* resultButtons() {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(BattleResult::kResultButtonPath) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The stage of the battle on show (the HUD's launch).
const std::string& playedStage() { return battle::BattleHudLink::currentLaunch().stageName; }

void reserveReviewAfter(const std::string& stage) {
    if (stage == kReviewStage) shell::PublicPopup::ReservReviewPopupOpen();
}

}  // namespace

void BattleResult::describe(engine::TypeInfo<BattleResult>& t) {
    t.base<engine::Behaviour>();
    t.field("type", &BattleResult::type);
    t.field("isCharView", &BattleResult::isCharView);
    t.field("isResultPopupEnd", &BattleResult::isResultPopupEnd);
    // Delayed calls, routines and messages reach these members by their text names, so a renamed
    // method needs its entry here and its callers changed together.
    t.method("charView", &BattleResult::charView);
    t.method("animationPlay", &BattleResult::animationPlay);
    t.method("orderShake", &BattleResult::orderShake);
    t.method("close", &BattleResult::close);
    t.method("touchChack", &BattleResult::touchChack);
    t.method("itmeOpen1", &BattleResult::itmeOpen1);
    t.method("itmeOpen2", &BattleResult::itmeOpen2);
    t.method("itmeOpen3", &BattleResult::itmeOpen3);
    t.method("rePlay", &BattleResult::rePlay);
    t.method("nextStage", &BattleResult::nextStage);
    t.method("backHome", &BattleResult::backHome);
    t.method("pillageTouchChack", &BattleResult::pillageTouchChack);
    t.method("setPillageVictoryView", &BattleResult::setPillageVictoryView);
    t.method("pillageBoxOpen", &BattleResult::pillageBoxOpen);
    t.method("setPillageBoxOpen", &BattleResult::setPillageBoxOpen);
    t.routine("boxView", &BattleResult::boxView);
    t.routine("boxPopup", &BattleResult::boxPopup);
}

BattleResult* BattleResult::My() {
    // The reference is renewed after the screen was hidden or destroyed, because onDisable and
    // onDestroy both drop it.
    if (my) return my.get();
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(kPath) : nullptr;
    auto* screen = t ? t->gameObject()->getComponent<BattleResult>() : nullptr;
    if (screen) my = engine::Ref<BattleResult>(screen);
    return screen;
}

void BattleResult::onDestroy() {
    if (my.get() == this) my.reset();
}

void BattleResult::onDisable() {
    // The models are removed first, while typeObject still leads to the podium. If close itself
    // caused the hiding, typeObject is already empty and this call does nothing.
    close();
    isCharView = false;
    if (my.get() == this) my.reset();
    exp.clear();
    typeObject.reset();
}

// ---- rating and rules ------------------------------------------------------------------------

BattleResult::Rating BattleResult::rate(float t, int time1, int time2) {
    // Starts from the best rating and lowers it. With limits 60 and 120, a time of 60 gives 3
    // stars, 61 gives 2 and 121 gives 1; a time exactly on a limit keeps the better rating. The
    // second test must stay last because it overrides the first.
    Rating r{3, "압도적 대승!!!"};
    if (t > static_cast<float>(time1)) r = {2, "완벽한 승리!!"};
    if (t > static_cast<float>(time2)) r = {1, "평범한 승리!"};
    return r;
}

bool BattleResult::CheckResultButtonPossible(const std::string& stageName) {
    // Two stages need their own tutorial done first, the listed stages never get buttons, and for
    // the rest a running character room tutorial holds them back.
    if (stageName == kReviewStage && !hasTutorial("210001")) return false;
    if (stageName == "111040" && !hasTutorial("220001")) return false;
    if (std::find(kNoButtonStages.begin(), kNoButtonStages.end(), stageName) != kNoButtonStages.end()) return false;
    return !shell::TutorialState::charRoomTutorial();
}

int BattleResult::expOf(int heroIndex) const {
    auto it = exp.find(heroIndex);
    // A hero the reply did not name gets 0, so a panel can ask for any index, even -1.
    return it == exp.end() ? 0 : it->second;
}

// ---- opening ---------------------------------------------------------------------------------

void BattleResult::openVictory(const std::string& text) {
    exp.clear();
    type = ResultType::Victory;
    reply = text;
    auto parsed = engine::parseJson(text);
    // A reply that cannot be read becomes an empty record. The screen still opens, with zeros for
    // the amounts and no drop, and the player is not left stuck in the battle.
    const engine::Json result = parsed && parsed->is_object() ? *parsed : engine::Json::object();
    if (!parsed || !parsed->is_object()) ELOG_ERROR("result screen: the result reply is not a record: \"{}\"", text);
    if (result.contains("herosExp") && result["herosExp"].is_array())
        for (const auto& hero : result["herosExp"]) exp[asInt(hero, "heroIndex")] = asInt(hero, "obtainExp");
    // The delays grow by 0.3 s so that the four numbers start one after another. The amounts are
    // handed over before resultOpen shows the panel, because a label begins its count-up when it
    // is enabled.
    setPanelLabel("Victory/ResourcesLabel/PointG", asInt(result, "gold"), 1.8f);
    setPanelLabel("Victory/ResourcesLabel/PointF", asInt(result, "honor"), 2.1f);
    setPanelLabel("Victory/ResourcesLabel/PointST", asInt(result, "statPoint"), 2.4f);
    setPanelLabel("Victory/ResourcesLabel/PointSK", asInt(result, "skillPoint"), 2.7f);
    getRewardIndex = asText(result, "rewardIndex");
    getRewardKey = asText(result, "rewardKey");
    ELOG_INFO("result screen: Victory opens with {} characters", text.size());
    resultOpen();
}

void BattleResult::setPanelLabel(const std::string& path, int value, float delay) {
    // The label is found even while its panel is hidden; a missing one is logged and the others
    // are still filled.
    engine::GameObject* g = part(path);
    if (auto* label = g ? g->getComponent<ResultResLabel>() : nullptr) label->labelset(value, delay);
    else ELOG_ERROR("content error: no count-up label at \"{}/{}\"", kPath, path);
}

void BattleResult::open(ResultType result) {
    // For results that bring no reply of their own; the type must be set before resultOpen, which
    // chooses the panel by it.
    type = result;
    resultOpen();
}

void BattleResult::resultOpen() {
    // An earlier pending call is dropped, so opening again starts the full delay anew and charView
    // does not fire early.
    cancelInvoke("charView");
    invoke("charView", kCharViewSeconds);
    // One of the two conditions under which touchChack lets the player leave after the box.
    isResultPopupEnd = true;
    if (BattleUI* hud = BattleUI::My()) hud->timerStop();
    hideWorldBars();
    // The screen's waits and clips should run at normal speed whatever time scale the battle had.
    world().clock().setTimeScale(1);
    // If the screen is already up, a second opening stops here. Otherwise the panel would be set
    // up twice and a second set of models placed on the podium.
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    ELOG_INFO("result screen: {} shown", battle::resultName(type));
    panelSetup();
    // A lost plunder shows no heroes. The models need typeObject, so they come after panelSetup.
    if (type != ResultType::PillageDefeat) charsSet(deployedModels());
}

void BattleResult::hideWorldBars() const {
    BattleUIParent* parent = BattleUIParent::my.get();
    if (!parent) return;
    for (HpBar* bar : parent->gameObject()->getComponentsInChildren<HpBar>(false)) bar->gameObject()->setActive(false);
}

// The model names of the formation's heroes in cell order, at most five.
std::vector<std::string> BattleResult::deployedModels() const {
    std::vector<std::string> names;
    const auto& info = shell::UserData::userInfo;
    if (!info) return names;
    // A cell holds the hero's place in charList counted from 1, and 0 or less means an empty cell:
    // a 3 reads charList[2].
    for (int p : info->battlePosition) {
        if (p <= 0) continue;
        // A place beyond the list is logged and skipped, so the remaining heroes move up on the
        // podium.
        if (static_cast<size_t>(p) > info->charList.size()) {
            ELOG_ERROR("result screen: the formation names hero {}, which the player does not have", p);
            continue;
        }
        names.push_back(shell::CellNumber::eightDigits(info->charList[static_cast<size_t>(p - 1)].DefIndex()));
        if (static_cast<int>(names.size()) == kPodiumSize) break;
    }
    return names;
}

void BattleResult::showPanel(const char* name, const char* voiceKind) {
    if (auto* s = sound()) {
        // Any text other than "resultwin" is treated as a defeat.
        const auto kind = std::string_view(voiceKind) == "resultwin" ? shell::CharSoundType::resultwin
                                                                     : shell::CharSoundType::resultlose;
        s->effectSoundStopPlay(s->curSetBPCharEffectSound(kind));
        s->bgmSoundStop();
    }
    // The helpers for clips, stars and podium all go through this reference. If the panel is
    // missing it stays empty and they do nothing.
    typeObject = engine::Ref<engine::GameObject>(part(name));
    if (!typeObject) {
        ELOG_ERROR("content error: no result panel \"{}/{}\"", kPath, name);
        return;
    }
    typeObject->setActive(true);
}

void BattleResult::panelSetup() {
    // Clearing first means the switch below only has to turn on its own panel. The raid label is
    // cleared as well, and victorySetup shows it again for a raid.
    for (const char* panel : kPanels)
        if (engine::GameObject* g = part(panel)) g->setActive(false);
    if (engine::GameObject* raid = part("Victory/ResourcesLabel/Clan_Label18")) raid->setActive(false);
    switch (type) {
        case ResultType::Victory:
            victorySetup();
            break;
        case ResultType::Defeat:
            showPanel("Defeat", "resultlose");
            playEffect("fail");
            if (StageSelect* panel = StageSelect::My()) panel->gameObject()->setActive(false);
            break;
        case ResultType::PillageVictory:
            showPanel("PillageVictory", "resultwin");
            playEffect("summons_gacha");
            break;
        case ResultType::PillageDefeat: {
            showPanel("PillageDefeat", "resultlose");
            // Without a loaded player the loss is read for league 1.
            const int league = shell::UserData::userInfo ? shell::UserData::userInfo->getMyLeague() : 1;
            const auto gold = battle::SheetRow("plunder", "ileague", std::to_string(league)).text("igold");
            // The loss is shown with a minus sign: "500" in the sheet reads "-500", and a missing
            // entry reads "-0".
            if (engine::GameObject* g = part("PillageDefeat/LabelSet/Res1/Label"))
                if (auto* l = g->getComponent<engine::ui::Label>()) l->setText("-" + gold.value_or("0"));
            playEffect("fail");
            break;
        }
    }
}

void BattleResult::victorySetup() {
    const worldmap::Launch& launch = battle::BattleHudLink::currentLaunch();
    const bool raid = launch.raid;
    if (raid)
        if (engine::GameObject* g = part("Victory/ResourcesLabel/Clan_Label18")) g->setActive(true);
    // A raid takes its row from the story sheet even when the launch did not come from the story
    // tab.
    const bool story = raid || launch.storyTab;
    const char* sheet = story ? StageSelect::kStorySheet : StageSelect::kTributeSheet;
    const std::string stage = launch.formValue("s_idx");
    const battle::SheetRow row(sheet, story ? "istageindex" : "imissionindex", stage);

    // The icon and the medal flag are set before showPanel activates the panel, so whatever starts
    // on activation already finds them. An empty icon means no new medal.
    const std::string icon = medalIcon(row.text("imedalindex").value_or(""));
    shell::SoundPlayEvent::isMedal = !icon.empty();
    if (engine::GameObject* g = part("Victory/Order/Icon"))
        if (auto* s = g->getComponent<engine::ui::Sprite>()) s->setSpriteName(icon);

    showPanel("Victory", "resultwin");
    playEffect("summons_gacha");
    // Clip "01" also marks the screen as waiting for the first touch; see setPanelClip.
    setPanelClip("01", true);

    const BattleUI* hud = BattleUI::My();
    // Without a HUD the time counts as 0. Limits missing from the sheet are 0 too, so any time
    // above 0 then gives one star.
    const Rating rating = rate(hud ? hud->curTime() : 0.0f, row.toInt("itime1").value_or(0), row.toInt("itime2").value_or(0));
    if (engine::GameObject* g = part("Victory/ResourcesLabel/Label"))
        if (auto* l = g->getComponent<engine::ui::Label>()) l->setText(text(rating.title));

    if (hud && hud->nStageType() == battle::STAGETYPE::TRIBUTE) {
        ELOG_INFO("BattleResult.cs 309 {}", launch.stageName);
        const auto index = shell::CellNumber::toInt(launch.stageName);
        if (shell::UserData::userInfo && index)
            for (auto& tribute : shell::UserData::userInfo->tributes)
                if (tribute && tribute->tributeIndex == *index) {
                    // The stars are written to the player's own record before the save request
                    // goes out. The request is sent even if no tribute matched.
                    tribute->tributeClearStar = rating.stars;
                    break;
                }
        shell::ServerLink::request(shell::requestpath::kTributeSave, shell::ServerLink::Method::PUT);
    }
    // Must follow showPanel, because the star object is searched below typeObject.
    starAnimation(rating.stars);
}

// A medal of 8 characters that the player does not hold yet: its "medalofhonor" icon; else "".
std::string BattleResult::medalIcon(const std::string& medal) const {
    if (medal.size() != 8) return "";
    const auto& info = shell::UserData::userInfo;
    if (info && std::find(info->medalListInfo.begin(), info->medalListInfo.end(), medal) != info->medalListInfo.end())
        return "";
    return battle::SheetRow("medalofhonor", "idataindex", medal).text("iiconindex").value_or("");
}

void BattleResult::charsSet(const std::vector<std::string>& names) {
    // There is one layout per number of heroes: three names use "CharPos/3" with the slots "1" to
    // "3". No names and no layout is a normal case and is not logged.
    engine::Transform* layout = getCharPos(static_cast<int>(names.size()));
    if (!layout) {
        if (!names.empty()) ELOG_ERROR("content error: no podium \"CharPos/{}\" on the {} panel", names.size(), battle::resultName(type));
        return;
    }
    layout->gameObject()->setActive(true);
    const auto& info = shell::UserData::userInfo;
    for (size_t i = 0; i < names.size(); ++i) {
        // An empty name leaves its slot free; the heroes after it keep their own slots.
        if (names[i].empty()) continue;
        engine::Transform* slot = layout->find(std::to_string(i + 1));
        if (!slot) {
            ELOG_ERROR("content error: podium \"CharPos/{}\" has no slot {}", names.size(), i + 1);
            continue;
        }
        // The place in charList counted from 0, first match first. It stays -1 for a hero the
        // player does not have, and the model is then placed without a weapon.
        int heroIndex = -1;
        if (info)
            for (size_t k = 0; k < info->charList.size() && heroIndex < 0; ++k)
                if (shell::CellNumber::eightDigits(info->charList[k].DefIndex()) == names[i]) heroIndex = static_cast<int>(k);
        placeModel(*slot, names[i], heroIndex);
    }
}

void BattleResult::placeModel(engine::Transform& slot, const std::string& modelName, int heroIndex) {
    engine::GameObject* model = shell::ModelCopy::make(world(), modelName, true);
    // Without a model the slot stays completely empty, hero panel included, which close accepts.
    if (!model) return;
    model->setName(modelName);
    const auto& info = shell::UserData::userInfo;
    if (info && heroIndex >= 0) {
        // A value of 0 or less means no weapon, and the model keeps what it came with.
        const int weapon = info->charList[static_cast<size_t>(heroIndex)].WeaponIndex();
        if (weapon > 0) model->sendMessage("weaponSet", engine::Value(shell::CellNumber::eightDigits(weapon)));
    }
    // The model has to become the slot's first child and the hero panel its second, because close
    // removes them by these positions.
    model->transform()->setParent(&slot, false);
    model->transform()->setLocalPosition({});
    model->transform()->setLocalEulerAngles({});
    model->transform()->setLocalScale({kModelScale, kModelScale, kModelScale});
    // The layer is set on the whole tree, since a model is made of many objects and each has its
    // own layer.
    childLayerSet(model->transform(), "UI");
    model->setActive(true);
    model->addComponent<BattleResultChar>();
    // The other results show the bare model, so their slots hold one child.
    if (type != ResultType::Victory) return;
    engine::GameObject* tpl = part("char");
    if (!tpl) {
        ELOG_ERROR("content error: no hero panel template \"{}/char\"", kPath);
        return;
    }
    // The template stays hidden under the screen; each hero gets a copy, which has to be activated
    // on its own.
    engine::GameObject* panel = world().instantiate(*tpl, &slot);
    panel->transform()->setLocalPosition({});
    panel->transform()->setLocalEulerAngles({});
    panel->transform()->setLocalScale({1, 1, 1});
    panel->setActive(true);
    if (auto* charInfo = panel->getComponent<ResultCharInfo>()) charInfo->nameSet(heroIndex);
}

// ---- small services --------------------------------------------------------------------------

engine::GameObject* BattleResult::part(const std::string& path) const {
    engine::Transform* t = transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

engine::Animation* BattleResult::panelAnimation() const {
    return typeObject ? typeObject->getComponent<engine::Animation>() : nullptr;
}

void BattleResult::setPanelClip(const std::string& clip, bool play) {
    engine::Animation* a = panelAnimation();
    if (!a) return;
    // The default clip doubles as the screen's state: touchChack reads it as a number to tell
    // whether a box was opened. It is therefore set even when the clip is not played or the panel
    // has none by that name.
    a->defaultClip = clip;
    if (play && a->hasClip(clip)) a->play(clip);
}

void BattleResult::animationPlay(std::string clip) {
    // Unlike setPanelClip this leaves the default clip alone, so playing a clip here does not move
    // the screen's state.
    if (engine::Animation* a = panelAnimation(); a && a->hasClip(clip)) a->play(clip);
}

// Runs kCharViewSeconds after the opening. Until then the flag is down and a touch cannot start
// the box view.
void BattleResult::charView() {
    if (engine::GameObject* g = part("Victory/TouchCollider"))
        if (auto* area = g->getComponent<engine::ui::TouchArea>()) area->setEnabled(true);
    isCharView = true;
}

void BattleResult::starAnimation(int stars) {
    engine::Transform* starPos = typeObject ? typeObject->transform()->find("Title/StarPos") : nullptr;
    if (auto* a = starPos ? starPos->gameObject()->getComponent<engine::Animation>() : nullptr)
        a->defaultClip = "0" + std::to_string(stars);
}

engine::Transform* BattleResult::getCharPos(int heroes) const {
    return typeObject ? typeObject->transform()->find("CharPos/" + std::to_string(heroes)) : nullptr;
}

void BattleResult::childLayerSet(engine::Transform* root, const std::string& layerName) {
    if (!root) return;
    const int layer = root->gameObject()->world().tags().nameToLayer(layerName);
    // An unknown layer is found at the root, before any child is visited, so it is logged once and
    // the tree keeps its layers.
    if (layer < 0) {
        ELOG_ERROR("content error: no layer \"{}\"", layerName);
        return;
    }
    root->gameObject()->setLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) childLayerSet(root->child(i), layerName);
}

void BattleResult::orderShake() {
    engine::tween::Args a;
    // The shake moves the whole screen object in x and y, with no depth, relative to its parent.
    a.amount = {15, 15, 0};
    a.time = 0.8;
    a.isLocal = true;
    engine::tween::shakePosition(gameObject(), std::move(a));
}

void BattleResult::close() {
    if (!typeObject) return;
    for (int n = 1; n <= kPodiumSize; ++n) {
        engine::Transform* layout = getCharPos(n);
        // charsSet activates a single layout, so the inactive ones hold nothing to remove.
        if (!layout || !layout->gameObject()->activeSelf()) continue;
        for (int s = 0; s < layout->childCount(); ++s) {
            engine::Transform* slot = layout->child(s);
            if (slot->childCount() == 0) continue;
            // The hero panel goes before the model. In the other order the panel could move to
            // position 0 once the model is gone, and asking for child 1 would fail.
            if (type == ResultType::Victory && slot->childCount() > 1) world().destroy(slot->child(1)->gameObject());
            world().destroy(slot->child(0)->gameObject());
        }
        layout->gameObject()->setActive(false);
    }
    for (const char* panel : kPanels)
        if (engine::GameObject* g = part(panel)) g->setActive(false);
    // Emptied before the object is hidden: hiding it runs onDisable, which calls close again, and
    // that call then returns at the first line.
    typeObject.reset();
    gameObject()->setActive(false);
}

// ---- the flows -------------------------------------------------------------------------------

bool BattleResult::isTouchEnable() {
    // 10000 ticks make one millisecond, the unit of kTouchGuardMillis.
    const int64_t now = world().clock().nowTicks() / 10000;
    // A touchTime of 0 means no touch so far. A refused touch does not store its time, so repeated
    // tapping cannot prolong the lock.
    if (touchTime != 0 && touchTime + kTouchGuardMillis >= now) return false;
    touchTime = now;
    return true;
}

void BattleResult::touchChack() {
    if (!isTouchEnable() || type != ResultType::Victory) return;
    engine::GameObject* collider = part("Victory/TouchCollider");
    // The first touch, once charView has run: the touch area is switched off so that a second
    // touch cannot start boxView again while it waits.
    if (isCharView) {
        if (collider)
            if (auto* area = collider->getComponent<engine::ui::TouchArea>()) area->setEnabled(false);
        startRoutine("boxView");
        return;
    }
    engine::Animation* a = panelAnimation();
    const int clip = a ? shell::CellNumber::toInt(a->defaultClip).value_or(0) : 0;
    // Clips "01" and "02" belong to the time before a box is chosen, and itmeOpen sets "03" to
    // "05". A number of 3 or more thus means the box is open and the player may leave.
    if (clip < 3 || !isResultPopupEnd) return;
    const std::string opened = a->defaultClip;
    // Going back to "01" keeps another touch from starting the way home twice while the reload
    // runs. The old clip is kept to be put back if the reload fails.
    setPanelClip("01", false);
    BattleUI::unitTearDown(true);
    if (StageSelect* panel = StageSelect::My()) panel->gameObject()->setActive(false);
    if (engine::GameObject* buttons = resultButtons()) buttons->setActive(false);
    // The reload may outlast this screen, so the callbacks hold it weakly and check it before use.
    engine::Ref<BattleResult> self(this);
    reload(shell::CustomDelegate([self] {
               if (!playedStage().empty()) reserveReviewAfter(playedStage());
               if (self) self->leaveHome(true);
           }),
           shell::CustomDelegate([self, opened] {
               if (self) self->setPanelClip(opened, false);
           }));
}

void BattleResult::leaveHome(bool blackScreen) {
    const std::string home = shell::homeScene();
    // With no home scene known the screen stays up, since loading an empty name would lead
    // nowhere.
    if (home.empty()) {
        ELOG_ERROR("result screen: no home scene for the player's territory");
        return;
    }
    if (blackScreen) shell::BlackScreenLoad::levelLoad(home);
    else cutscenes::RN_Mgr::LoadLevel(home);
}

void BattleResult::reload(shell::CustomDelegate exit, shell::CustomDelegate failed) {
    // The failure path is shared by the leaving actions: the player is told first, then the
    // caller's own step restores what it had changed.
    shell::GameLoader::all(std::move(exit), shell::CustomDelegate([failed] {
                               ELOG_ERROR("result screen: the player state did not reload; the screen stays");
                               shell::PublicPopup::okPopupOpen(text(kFailedText));
                               failed();
                           }));
}

engine::Routine BattleResult::boxView() {
    // With the flag down, the next touch takes the second half of touchChack, which waits for an
    // opened box.
    isCharView = false;
    gameObject()->broadcastMessage("appearAni", engine::Value(true));
    co_await engine::wait::seconds(kBoxViewSeconds);
    // The type is asked again after the wait, because only the victory panel goes on to the boxes.
    if (type == ResultType::Victory) setPanelClip("02", true);
}

void BattleResult::itmeOpen(int box) {
    if (!isTouchEnable()) return;
    playEffect("box_gacha");
    // Box 1 plays "03", box 2 "04" and box 3 "05". The choice changes only the clip; the drop came
    // with the reply.
    setPanelClip("0" + std::to_string(box + 2), true);
    startRoutine("boxPopup");
}

engine::Routine BattleResult::boxPopup() {
    co_await engine::wait::seconds(kBoxPopupSeconds);
    const bool b = hasTutorial(kButtonsTutorial);
    ELOG_INFO("BattleResult.cs 1062 boxPopup b={} getRewardIndex={} getRewardKey={}", b, getRewardIndex, getRewardKey);
    playEffect("gacha_completion");
    // The drop is given before the buttons are handled, because its popup can bring the dialog
    // root back that the buttons need to be visible.
    showReward();
    resultButtonsAfterPopup();
}

void BattleResult::showReward() {
    if (!isDrop(getRewardIndex, getRewardKey)) {
        ELOG_INFO("result screen: no drop to give (\"{}\", \"{}\")", getRewardIndex, getRewardKey);
        return;
    }
    // The drop is added to the player's state before its popup is built, so it counts even if the
    // popup is closed at once.
    if (shell::UserData::userInfo) shell::UserData::userInfo->missionRewardAdd(getRewardIndex, getRewardKey);
    const int index = *shell::CellNumber::toInt(getRewardIndex);
    // The first four digits decide the kind: "99050012" is shown as a monster, an index with
    // another start as an item.
    if (getRewardIndex.rfind("9905", 0) == 0) shell::PublicPopup::monResultItem(std::make_shared<shell::Monster>(index, 0.0f, 0));
    else shell::PublicPopup::itemResultItem(std::make_shared<shell::Item>(index, 0.0f, 0));
}

void BattleResult::resultButtonsAfterPopup() {
    engine::GameObject* buttons = resultButtons();
    if (buttons && CheckResultButtonPossible(playedStage())) {
        // Even on a stage that allows them, the buttons appear only after the tutorial.
        buttons->setActive(hasTutorial(kButtonsTutorial));
        // The dialog root may have been closed by the window hub since the scene started; a drop's
        // popup shows it again, a result without one does not.
        if (buttons->activeSelf()) shell::PublicPopup::shown();
        // A raid hides these four children of the button group and leaves the rest as they are.
        if (battle::BattleHudLink::currentLaunch().raid)
            for (const char* child : {"Button2", "Button3", "Popup_label23", "Popup_label24"})
                if (engine::Transform* c = buttons->transform()->find(child)) c->gameObject()->setActive(false);
    }
    // Active in the hierarchy is the test that counts: buttons switched on below a hidden parent
    // cannot be pressed. The touch area is then opened again, so that a touch can lead home.
    const bool shown = buttons && buttons->activeInHierarchy();
    ELOG_INFO("BattleResult.cs 1197 obj.activeInHierarchy={} obj.activeSelf={}", shown, buttons && buttons->activeSelf());
    if (!shown)
        if (engine::GameObject* g = part("Victory/TouchCollider"))
            if (auto* area = g->getComponent<engine::ui::TouchArea>()) area->setEnabled(true);
}

// ---- the result buttons ----------------------------------------------------------------------

// The replay starts the stage again through the launch's own start (its checks, the start
// request, the action points and the hand-off to the HUD), then resets what is left of the battle.
void BattleResult::rePlay() {
    if (!isTouchEnable()) return;
    StageSelect* panel = StageSelect::My();
    if (!panel) {
        ELOG_ERROR("content error: no stage panel to start the replay");
        return;
    }
    // A copy: the start hands the HUD a new launch.
    const worldmap::Launch played = battle::BattleHudLink::currentLaunch();
    // Whatever is neither the story nor the tribute sheet counts as a mission.
    const bool mission = played.setupSheet != StageSelect::kStorySheet && played.setupSheet != StageSelect::kTributeSheet;
    // If the start is refused, the result screen and the old battle stay untouched and the player
    // can choose again.
    if (!panel->stageStart(played)) return;
    resetBattle();
    // Hiding the object for a tribute runs onDisable, which closes the panel as well. A mission
    // closes directly, and a story stage leaves the screen as it is here.
    if (played.setupSheet == StageSelect::kTributeSheet) gameObject()->setActive(false);
    else if (mission) close();
}

void BattleResult::resetBattle() {
    // The units are told to go before the groups and the pool are cleared below, so they can still
    // reach both while handling the message.
    for (auto& entry : battle::OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy()) entry->gameObject()->sendMessage("disable");
    if (BattleUI* hud = BattleUI::My()) {
        // The coins add to the number this label shows, so without the reset the replay would
        // begin with the gold of the last battle.
        if (engine::Transform* gold = hud->transform()->find(BattleUI::kGoldLabel))
            if (auto* l = gold->gameObject()->getComponent<engine::ui::Label>()) l->setText("0");
        hud->timeReset(60);
        hud->setCurRound(0);
    }
    battle::CharUnit::charUnitClear();
    if (auto* pool = battle::BattleUnitPoolManager::my.get()) pool->Clear();
}

void BattleResult::nextStage() {
    if (!isTouchEnable()) return;
    BattleUI::unitTearDown(false);
    engine::GameObject* buttons = resultButtons();
    // Remembers the buttons only if they were showing, so a failed reload does not bring up
    // buttons the player never had.
    engine::Ref<engine::GameObject> shownButtons(buttons && buttons->activeSelf() ? buttons : nullptr);
    if (buttons) buttons->setActive(false);
    reload(shell::CustomDelegate([] {
               // A raid returns to its own map and skips the review check that the other stages go
               // through.
               if (battle::BattleHudLink::currentLaunch().raid) {
                   worldmap::Raid_Mgr::_Instance().setRaid(false);
                   shell::BlackScreenLoad::levelLoad("RaidMap");
                   return;
               }
               reserveReviewAfter(playedStage());
               // Without a remembered world map there is nothing to load, so the player is led
               // home instead.
               if (worldmap::StageMap::lastStageMap.empty()) {
                   ELOG_ERROR("result screen: no world map was started; the next stage leads home");
                   const std::string home = shell::homeScene();
                   if (!home.empty()) cutscenes::RN_Mgr::LoadLevel(home);
                   return;
               }
               // The callback uses only static data and not this screen, which may be gone by the
               // time the reload ends.
               cutscenes::RN_Mgr::LoadLevel(worldmap::StageMap::lastStageMap);
               if (StageSelect* panel = StageSelect::My())
                   panel->resultNextStageSelect(shell::StageSelectMapUI::CurSelectMorvneIndex);
           }),
           shell::CustomDelegate([shownButtons] {
               if (shownButtons) shownButtons->setActive(true);
           }));
}

void BattleResult::backHome() {
    if (!isTouchEnable()) return;
    BattleUI::unitTearDown(false);
    engine::Ref<BattleResult> self(this);
    // The buttons are not hidden here, so after a failed reload they are still there for another
    // try.
    reload(shell::CustomDelegate([self] {
               reserveReviewAfter(playedStage());
               if (self) self->leaveHome(false);
           }),
           nullptr);
}

// ---- the plunder victory ---------------------------------------------------------------------

void BattleResult::openPillageVictory(const std::string& text) {
    world().clock().setTimeScale(1);
    // A second reply while the screen is up is dropped before it can change the type, the reward
    // or the flags.
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    reply = text;
    ELOG_INFO("result screen: PillageVictory opens with {} characters: {}", text.size(), text);
    auto parsed = engine::parseJson(text);
    const engine::Json result = parsed && parsed->is_object() ? *parsed : engine::Json::object();
    // Set before panelSetup, which chooses the panel by it; the clips below then run on that
    // panel.
    type = ResultType::PillageVictory;
    panelSetup();
    // Both flags start down, so pillageTouchChack ignores touches until the delayed calls allow
    // the next step.
    isPillageVictoryView = false;
    isPillageBoxOpen = false;
    if (engine::Animation* a = panelAnimation(); a && a->hasClip("Victory1")) {
        a->play("Victory1");
        // The second clip is queued behind the first, so it starts when the first has ended.
        if (a->hasClip("Victory2")) a->playQueued("Victory2");
    }
    setPanelLabel("PillageVictory/LabelSet/PointG", asInt(result, "gold"), 0.0f);
    setPanelLabel("PillageVictory/LabelSet/PointF", asInt(result, "honor"), 0.7f);
    setPanelLabel("PillageVictory/LabelSet/PointP", asInt(result, "score"), 1.4f);
    getRewardIndex = asText(result, "rewardIndex");
    getRewardKey = asText(result, "rewardKey");
    invoke("setPillageVictoryView", 3.5);
}

void BattleResult::pillageTouchChack() {
    if (!isTouchEnable() || type != ResultType::PillageVictory) return;
    if (isPillageVictoryView) {
        // The flag falls at once, so another touch during the clip cannot schedule the box a
        // second time.
        isPillageVictoryView = false;
        if (engine::Animation* a = panelAnimation(); a && a->hasClip("Victory3")) {
            a->play("Victory3");
            if (a->hasClip("Victory4")) a->playQueued("Victory4");
        }
        // The drop is given at 4.5 s, and half a second later the box counts as open, which is
        // when a touch may lead home.
        invoke("pillageBoxOpen", 4.5);
        invoke("setPillageBoxOpen", 5.0);
        return;
    }
    if (!isPillageBoxOpen) return;
    BattleUI::unitTearDown(true);
    // Keeps further touches from starting the way home again while the reload runs. The failure
    // step raises it so that the player can try once more.
    isPillageBoxOpen = false;
    engine::Ref<BattleResult> self(this);
    reload(shell::CustomDelegate([self] {
               if (self) self->leaveHome(false);
           }),
           shell::CustomDelegate([self] {
               if (self) self->isPillageBoxOpen = true;
           }));
}

// The box reward goes to the first free slot with its key registered, as every other reward does.
void BattleResult::pillageBoxOpen() {
    playEffect("gacha_completion");
    showReward();
}

void BattleResult::setPillageBoxOpen() {
    playEffect("box_gacha");
    // Raised only after the drop was given, so the player cannot leave before the reward is
    // booked.
    isPillageBoxOpen = true;
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleResult)
