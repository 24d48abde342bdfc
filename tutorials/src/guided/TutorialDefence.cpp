/*
 * Runs the guided lesson on placing heroes in the defence deck as a step machine around
 * nTutorialStep. onEnable() covers the home screen and sets up the heroes and the text label;
 * start() leaves for home when the player's list lacks the start marker. Touches then move the
 * steps: TutorialTouch() turns the texts, while the hero icon, move icon, tile and back button
 * handlers each accept one step and ignore touches at others. SetModeDefence() switches from the
 * main view to the deck. The back button sends the deck, and the answer records the end marker and
 * loads home.
 */
#include "tutorials/guided/TutorialDefence.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "models/MorvaneCharacters.h"
#include "server/VelRequests.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/HomeScene.h"
#include "shell/LanguageMgr.h"
#include "shell/MainScene.h"
#include "shell/ModelCopy.h"
#include "shell/PublicPopup.h"
#include "shell/ServerLink.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "shell/VelLib.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/HomePlacement.h"
#include "territory/UnitNames.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/GuidedCopy.h"
#include "tutorials/guided/TutorialDefenceNavMove.h"

#include <algorithm>

namespace tutorials {

using Mode = TutorialDefence::_SceneMode;
using territory::padded;

engine::Ref<TutorialDefence> TutorialDefence::my;

namespace {

constexpr const char* kLabelTemplate = "TutorialLabel";
constexpr const char* kMoveIcon = "MoveHeroIcon";
constexpr const char* kDeleteIcon = "DeleteHeroIcon";
constexpr double kCameraCheck = 0.02;
constexpr float kIconPixel = 0.07f;

// Takes null, so that a step can pass the result of find() straight in and go on when the object
// is absent.
void show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

void setText(engine::Transform* root, const char* path, const std::string& text) {
    engine::Transform* t = root ? root->find(path) : nullptr;
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

void setSprite(engine::Transform* t, const std::string& name) {
    if (auto* s = t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr) s->setSpriteName(name);
}

// An icon's touch area stands for its collider: off, the icon takes no touch.
void iconTouchable(engine::Transform* icon, bool on) {
    if (auto* area = icon ? icon->gameObject()->getComponent<engine::ui::TouchArea>() : nullptr) area->setEnabled(on);
}

void drop(engine::Transform* t) {
    if (!t) return;
    engine::GameObject* g = t->gameObject();
    // Detached first, so that find() and childCount() on the old parent leave it out at once,
    // whenever the destruction itself happens. The loop in RemoveAllHeroMoveAndDelIcon() relies on
    // this to end.
    t->setParent(nullptr);
    g->world().destroy(g);
}

// A negative result is raised to 0, so the value can be given to setLayer().
int layerOf(engine::World& world, const char* name) { return std::max(0, world.tags().nameToLayer(name)); }

// Goes through the whole subtree, because an aura's renderers may sit at any depth.
void auraRenderers(engine::Transform* t, bool on) {
    if (auto* r = t->gameObject()->getComponent<engine::Renderer>()) r->setEnabled(on);
    for (int i = 0; i < t->childCount(); ++i) auraRenderers(t->child(i), on);
}

shell::UserInfo* user() { return shell::UserData::userInfo.get(); }

// The id of the saved player, or the fixed key when there is no save or its id is empty; it ends
// the path of the deck request.
std::string userKey() {
    const auto save = shell::UserData::getUserSaveData();
    return save && !save->Uuid().empty() ? save->Uuid() : std::string(shell::ServerLink::kUserKey);
}

}  // namespace

void TutorialDefence::describe(engine::TypeInfo<TutorialDefence>& t) {
    t.base<engine::Behaviour>();
    t.field("nTutorialStep", &TutorialDefence::nTutorialStep);
    t.field("nBuildPoint", &TutorialDefence::nBuildPoint);
    // Touch messages and invokeRepeating() reach these methods by name, so each string must match
    // the one used at the call, such as "TutorialTouch" in makeLabel().
    t.method("TutorialTouch", &TutorialDefence::TutorialTouch);
    t.method("HeroIconTouch", &TutorialDefence::HeroIconTouch);
    t.method("HeroMoveIconTouch", &TutorialDefence::HeroMoveIconTouch);
    t.method("HeroTileTouch", &TutorialDefence::HeroTileTouch);
    t.method("BackButtonTouch", &TutorialDefence::BackButtonTouch);
    t.method("InvokeEffectCheck", &TutorialDefence::InvokeEffectCheck);
    t.method("InvokeCameraZoomIn", &TutorialDefence::InvokeCameraZoomIn);
    t.method("HeroTouch", &TutorialDefence::HeroTouch);
}

void TutorialDefence::awake() { my = engine::Ref<TutorialDefence>(this); }

// --- Entry ---

void TutorialDefence::onEnable() {
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay("territory", true);
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    if (TutorialManager* manager = TutorialManager::My();
        manager && !manager->tutorialLockIconDic.empty() && manager->tutorialLockIconDic.count("Button_Defence"))
        manager->tutorialLockIconSetActive(false, "Button_Defence");
    GuidedCopy::hideHomeHud();

    // The UI is a separate root of the scene, not a child of this object, hence the search through
    // the roots. The references below stay empty if it is not found, and the later steps test
    // them.
    tutorialUI = engine::Ref<engine::Transform>(GuidedCopy::sceneRoot(*gameObject(), kUIRoot));
    if (!tutorialUI) ELOG_ERROR("content error: the defence tutorial has no \"{}\"", kUIRoot);
    mainUI = engine::Ref<engine::Transform>(tutorialUI ? tutorialUI->find("TutorialMainUI") : nullptr);
    deckUI = engine::Ref<engine::Transform>(tutorialUI ? tutorialUI->find("DefenseDeckUI") : nullptr);
    lockEffect = engine::Ref<engine::Transform>(tutorialUI ? tutorialUI->find("Lock Effect1") : nullptr);
    guideEffect = engine::Ref<engine::Transform>(tutorialUI ? tutorialUI->find("Arrow1") : nullptr);
    show(mainUI.get(), true);
    GuidedCopy::fillHeader(mainUI.get());
    show(deckUI.get(), false);
    if (engine::Transform* charPos = transform()->find(kCharPos)) CreateHeroes(charPos);
    makeLabel();
    engine::Transform* cam = transform()->find("Main Camera");
    mainCamera = engine::Ref<engine::Camera>(cam ? cam->gameObject()->getComponent<engine::Camera>() : nullptr);
}

// The start marker is recorded when the component starts, in the frame after the scene's load:
// a scene change inside the load that enables this component would pull the scene away under it.
// Unrecorded, this sends the record and loads home at once: the steps run at the next entry.
void TutorialDefence::start() {
    startRoutine("music", GuidedCopy::townMusic());
    // When the marker is already in the player's list this returns at once and the scene stays for
    // the lesson.
    setTutorialListUpdate(kStartMarker);
}

void TutorialDefence::onDisable() { cancelInvoke(); }

void TutorialDefence::makeLabel() {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(kLabelTemplate) : nullptr;
    if (!prefab || !tutorialUI) {
        ELOG_ERROR("content error: no template \"{}\" for the defence tutorial's texts", kLabelTemplate);
        return;
    }
    engine::GameObject* label = world().instantiate(*prefab, tutorialUI.get());
    if (!label) return;
    label->transform()->setParent(tutorialUI.get(), false);
    label->transform()->setLocalPosition({});
    label->transform()->setLocalRotation({});
    label->transform()->setLocalScale({1, 1, 1});
    tutorialLabel = engine::Ref<engine::Transform>(label->transform());
    // The filter is what turns a tap into TutorialTouch(). It is a child of the label, so
    // hideLabel() takes it away too, and the steps that expect a touch on an icon or tile are not
    // disturbed by it.
    if (engine::Transform* filter = label->transform()->find("TutorialFilter")) {
        auto* touch = filter->gameObject()->getComponent<engine::ui::ButtonMessage>();
        if (!touch) touch = filter->gameObject()->addComponent<engine::ui::ButtonMessage>();
        touch->setTarget(gameObject());
        touch->setFunctionName("TutorialTouch");
    }
    showRow(0);
}

void TutorialDefence::showRow(int row) {
    if (!tutorialLabel) return;
    tutorialLabel->gameObject()->setActive(true);
    // The text on the label itself, or on its child "Label" when the template places it apart.
    const std::string text = TutorialManager::sheetText(kSheet, row);
    if (auto* label = tutorialLabel->gameObject()->getComponent<engine::ui::Label>()) label->setText(text);
    else setText(tutorialLabel.get(), "Label", text);
}

void TutorialDefence::hideLabel() { show(tutorialLabel.get(), false); }

// The layout that the methods below rely on: a slot's name reads as its deck number, its first
// child is the tile, and a slot with more than one child counts as taken.
engine::Transform* TutorialDefence::slots() { return transform()->find(kSlots); }

// --- Heroes ---

void TutorialDefence::CreateHeroes(engine::Transform* charPos) {
    auto* u = user();
    if (!u) return;
    engine::Transform* deckSlots = slots();
    const int slotCount = deckSlots ? deckSlots->childCount() : 0;
    const std::vector<shell::Char> heroes = u->charList;
    // A hero past the last slot has no model and writes nothing: its entries would be another
    // slot's or a tower's.
    for (int i = 0; i < static_cast<int>(heroes.size()) && i < slotCount; ++i) {
        CreateHero(charPos, i + 1, heroes[static_cast<size_t>(i)]);
        territory::DefenceDeckMap::setHeroSlot(i + 1, heroes[static_cast<size_t>(i)].charIndex);
    }
}

// Builds a hero's model on a free spot under charPos and adds what the lesson needs: walking, a
// weapon, a touch box and its CharDeck. Returns null when there is no spot or no model.
engine::GameObject* TutorialDefence::CreateHero(engine::Transform* charPos, int slot, const shell::Char& hero) {
    const std::string model = padded(hero.DefIndex(), 8);
    engine::Transform* spot = territory::HomePlacement::getCharPosEmpty(charPos, true);
    if (!spot) {
        ELOG_ERROR("defence tutorial: no free spot for hero {} (model \"{}\")", hero.charIndex, model);
        return nullptr;
    }
    engine::GameObject* unit = shell::ModelCopy::makeWithout(world(), model, shell::ModelCopy::kBattleParts);
    if (!unit) return nullptr;
    // Inactive until it hangs on its spot and has an agent, so that it is switched on in the right
    // place.
    unit->setActive(false);
    unit->transform()->setParent(spot, false);
    unit->transform()->setLocalPosition({});
    unit->transform()->setLocalRotation({});
    unit->transform()->setLocalScale({1, 1, 1});
    // heroNumberOf() reads the hero's number out of this name and expects the bare model name.
    unit->setName(engine::text::withoutClone(unit->name()));
    if (!unit->getComponent<engine::NavMeshAgent>()) unit->addComponent<engine::NavMeshAgent>();
    unit->setActive(true);
    auto* walk = unit->addComponent<TutorialDefenceNavMove>();
    // The name of the area that holds the spot: getRandomPos() takes such a key and looks it up
    // under kCharPos.
    walk->key = spot->parent() ? spot->parent()->gameObject()->name() : std::string();
    auto* looks = unit->getComponent<models::MorvaneCharacters>();
    if (auto* u = user(); looks && u)
        for (const shell::Char& c : u->charList)
            if (padded(c.DefIndex(), 8) == model) {
                looks->weaponSet(padded(c.WeaponIndex(), 8));
                break;
            }
    shell::VelLib::setLayer(unit->transform(), layerOf(world(), "Default"));
    if (looks) looks->animationPlay("Idle01");
    auto* box = unit->getComponent<engine::BoxCollider>();
    if (!box) box = unit->addComponent<engine::BoxCollider>();
    box->setTrigger(true);
    box->setCenter({0, 0.5f, 0});
    box->setEnabled(false);
    auto* deck = unit->getComponent<territory::CharDeck>();
    if (!deck) deck = unit->addComponent<territory::CharDeck>();
    deck->TargetDefSlot = slot;
    // HeroIconTouch() and SetModeDefence() find the heroes through this list.
    listHeros.emplace_back(unit->transform());
    ELOG_INFO("defence tutorial: hero {} (model {}) stands on {}/{} for deck slot {}", hero.charIndex, model,
              spot->parent()->gameObject()->name(), spot->gameObject()->name(), slot);
    return unit;
}

// Takes the third and fourth characters of an eight-character name: "01020304" loses its last four
// to give "0102", then its first two to give "02", so the number is 2. A shorter name gives -1,
// which matches no icon.
int TutorialDefence::heroNumberOf(const std::string& modelName) {
    if (modelName.size() < 8) return -1;
    std::string digits = modelName;
    digits.erase(4, 4);
    digits.erase(0, 2);
    return engine::text::toInt(digits, -1);
}

void TutorialDefence::CreateFollowers(engine::Transform*) {}

void TutorialDefence::initEmptyFollowerSlot(engine::Transform* parent) {
    for (int a = 0; parent && a < parent->childCount(); ++a)
        for (int s = 0; s < parent->child(a)->childCount(); ++s)
            if (parent->child(a)->child(s)->childCount() == 0) listEmptyFollowerSlots.emplace_back(parent->child(a)->child(s));
}

// Draws a position from the spots of one area; an unknown or empty area gives the zero vector.
engine::Vec3 TutorialDefence::getRandomPos(const std::string& key) {
    engine::Transform* area = transform()->find(std::string(kCharPos) + "/" + key);
    if (!area || area->childCount() == 0) return {};
    return area->child(engine::Random::stream("tutorial wander").range(0, area->childCount()))->position();
}

// Switches renderers, not objects, so hidden followers stay active and can be shown again as they
// were.
void TutorialDefence::ActiveUnits(bool on) {
    for (const auto& unit : listFollowers) {
        if (!unit) continue;
        for (const char* part : {"Character", "Shadow"})
            if (engine::Transform* t = unit->find(part))
                if (auto* r = t->gameObject()->getComponent<engine::Renderer>()) r->setEnabled(on);
        if (engine::Transform* aura = unit->find("Aura")) auraRenderers(aura, on);
    }
}

// --- The guide arrow and the unlock ---

void TutorialDefence::setGuideEffect(engine::Transform* parent, float scale) {
    if (guideEffect && parent) shell::VelLib::setGuideEffect(parent, guideEffect->gameObject(), scale);
}

void TutorialDefence::ResetGuideEffect() {
    if (guideEffect) shell::VelLib::ResetGuideEffect(tutorialUI.get(), guideEffect->gameObject());
}

// Starts the effect and polls for its end; the first check comes with no delay.
void TutorialDefence::UnLockEffect(engine::Transform* button) {
    if (!button) return;
    GuidedCopy::startUnlock(button, lockEffect.get());
    invokeRepeating("InvokeEffectCheck", 0, GuidedCopy::kEffectCheck);
}

void TutorialDefence::InvokeEffectCheck() {
    if (GuidedCopy::effectPlaying(lockEffect.get())) return;
    if (nTutorialStep == 30) {
        // The effect still hangs on the defence button here, so its parent is the place for the
        // arrow. It must be read before the effect goes back under mainUI.
        setGuideEffect(lockEffect ? lockEffect->parent() : nullptr, 1);
        if (lockEffect) {
            lockEffect->setParent(mainUI.get(), false);
            lockEffect->gameObject()->setActive(false);
        }
        nTutorialStep = 40;
    }
    // No method is named, so this counts on the two polls not overlapping: the camera poll starts
    // from step 40, which is set just above.
    cancelInvoke();
}

// --- The step machine ---

void TutorialDefence::TutorialTouch(engine::GameObject*) {
    // The numbers have gaps, and not every step ends with a tap on the text. InvokeEffectCheck()
    // leads from 30 to 40, HeroIconTouch() from 100 to 110, HeroMoveIconTouch() from 110 to 120,
    // HeroTileTouch() from 120 to 121 and BackButtonTouch() from 140 to 150. A touch that arrives
    // here in one of those steps falls to default and changes nothing.
    switch (nTutorialStep) {
        case 0:
            hideLabel();
            // Set before the poll starts, because InvokeEffectCheck() moves on only when it finds
            // step 30.
            nTutorialStep = 30;
            UnLockEffect(mainUI ? mainUI->find(kDefenceButton) : nullptr);
            return;
        case 40:
            // The arrow sits on a button inside mainUI, which SetModeDefence() hides; it is taken
            // back first so it does not vanish along with it.
            ResetGuideEffect();
            SetModeDefence();
            CreateHeroIcons();
            showRow(1);
            nTutorialStep = 41;
            return;
        case 41: showRow(2); nTutorialStep = 50; return;
        case 50: showRow(3); nTutorialStep = 60; return;
        case 60: showRow(4); nTutorialStep = 61; return;
        case 61: showRow(5); nTutorialStep = 70; return;
        case 70: showRow(6); nTutorialStep = 90; return;
        case 90: {
            hideLabel();
            engine::Transform* icon = deckUI ? deckUI->find("HeroIcon/Hero2") : nullptr;
            setGuideEffect(icon, 1);
            // CreateHeroIcons() left the icons it filled without touch; this one alone is opened,
            // so the lesson goes on with the second hero.
            iconTouchable(icon, true);
            nTutorialStep = 100;
            return;
        }
        case 121: showRow(8); nTutorialStep = 130; return;
        case 130:
            hideLabel();
            if (engine::Transform* back = deckUI ? deckUI->find("Back") : nullptr) {
                setGuideEffect(back, 1);
                if (guideEffect) {
                    const int ui = layerOf(world(), "UI");
                    // The arrow was on layer "Default" while it pointed at things on the map. The
                    // back button belongs to the UI, so the layer is set back.
                    guideEffect->gameObject()->setLayer(ui);
                    shell::VelLib::setLayer(guideEffect.get(), ui);
                }
            }
            nTutorialStep = 140;
            return;
        default: return;
    }
}

// --- The deck view ---

void TutorialDefence::SetModeDefence() {
    if (!transform()->find("Arrangement/CameraPos")) return;
    show(mainUI.get(), false);
    ActiveUnits(false);
    show(deckUI.get(), true);
    show(transform()->find("HeroStatue"), false);
    for (const char* path : {"Arrangement/SelectBox", "Arrangement/SelectBox/Weapon", "Arrangement/Arrangement"})
        show(transform()->find(path), true);
    setImpossibleAreaRed("Arrangement/SelectBox/Impossible", true);
    show(transform()->find("Arrangement/SettingLine"), true);
    // HeroTouch() does nothing in the adding and moving modes, so the deck opens in Normal.
    nSceneMode = Mode::Normal;
    for (const auto& hero : listHeros)
        if (auto* deck = hero ? hero->gameObject()->getComponent<territory::CharDeck>() : nullptr) deck->SetHeroDefenceMode(transform());
    if (deckUI) {
        const int limit = territory::DefenceDeckMap::towerBudget();
        setText(deckUI.get(), "CostFrame/CostText", std::to_string(nBuildPoint) + "/" + std::to_string(limit));
    }
    shell::VelLib::ResetPublicResource();
    auto* clips = mainCamera ? mainCamera->gameObject()->getComponent<engine::Animation>() : nullptr;
    if (!clips) return;
    clips->setEnabled(true);
    const std::string name = shell::VelLib::getTerritoryCameraAniName(clips, "DC_001");
    if (engine::AnimationState* state = clips->state(name)) {
        // Stopped, rewound and played, so the camera move starts from its beginning even if the
        // clip ran before.
        clips->stop(name);
        state->restart();
        clips->play(name);
    }
    invokeRepeating("InvokeCameraZoomIn", 0, kCameraCheck);
}

void TutorialDefence::InvokeCameraZoomIn() {
    auto* clips = mainCamera ? mainCamera->gameObject()->getComponent<engine::Animation>() : nullptr;
    if (clips && clips->isPlaying()) return;
    if (clips) {
        clips->stop(shell::VelLib::getTerritoryCameraAniName(clips, "DC_001"));
        // Once the clip has ended the component is switched off, so it no longer acts on the
        // camera.
        clips->setEnabled(false);
    }
    cancelInvoke();
}

void TutorialDefence::CreateHeroIcons() {
    engine::Transform* bar = deckUI ? deckUI->find("HeroIcon") : nullptr;
    auto* u = user();
    // More than one icon means the bar is already filled; none means there is no icon to start
    // from.
    if (!bar || !u || bar->childCount() == 0 || bar->childCount() > 1) return;
    for (size_t i = 0; i < u->charList.size(); ++i) {
        engine::Transform* icon = territory::DefenceDeckUI::barIcon(bar, i);
        iconTouchable(icon, false);
        const shell::Char& hero = u->charList[i];
        if (icon->childCount() > 1) {
            setSprite(icon->child(0), hero.getElIconName("Icon"));
            // The picture's name is a number: charIndex 2 gives 200 plus kFirstPortrait.
            setSprite(icon->child(1), std::to_string(hero.charIndex * 100 + territory::DefenceDeckUI::kFirstPortrait));
        }
    }
}

// --- Selecting, moving, placing ---

void TutorialDefence::HeroIconTouch(engine::GameObject* obj) {
    auto* u = user();
    // Outside step 100 a touch on the bar has no effect, so a repeated tap cannot select twice.
    if (nTutorialStep != 100 || !obj || !u) return;
    const std::string& name = obj->name();
    // "Hero2" gives 2; a name without the prefix or without a number gives 0, which the range
    // check below turns away.
    const int n = name.rfind("Hero", 0) == 0 ? engine::text::toInt(name.substr(4), 0) : 0;
    if (n < 1 || n > static_cast<int>(u->charList.size())) return;
    ResetHeroIconSelect();
    selectedHeroInfo = u->charList[static_cast<size_t>(n - 1)];
    engine::Transform* model = nullptr;
    // The icon's number is a place in charList, the model's comes from its name, so a hero is
    // found only when the two agree.
    for (const auto& hero : listHeros)
        if (hero && heroNumberOf(hero->gameObject()->name()) == n) model = hero.get();
    if (model) {
        // HeroTouch() lets this mode through, then marks the hero and creates the move icon that
        // the arrow needs below.
        nSceneMode = Mode::HeroSelect;
        HeroTouch(model->gameObject());
    } else {
        nSceneMode = Mode::AddHero;
        RemoveAllHeroMoveAndDelIcon();
        ResetSelectMark();
        show(obj->transform()->find("select"), true);
    }
    if (nTutorialStep != 100) return;
    engine::Transform* slot = model ? model->parent() : nullptr;
    if (engine::Transform* sprite = slot ? slot->find("MoveHeroIcon(Clone)/Sprite") : nullptr) {
        setGuideEffect(sprite, 1);
        if (guideEffect) {
            // The move icon stands on the map, not in the UI, so the arrow has to take the map's
            // layer.
            const int layer = layerOf(world(), "Default");
            guideEffect->gameObject()->setLayer(layer);
            shell::VelLib::setLayer(guideEffect.get(), layer);
        }
    }
    nTutorialStep = 110;
}

void TutorialDefence::HeroTouch(engine::GameObject* obj) {
    if (!obj) return;
    if (nSceneMode != Mode::Normal && nSceneMode != Mode::TowerSelect && nSceneMode != Mode::HeroSelect) return;
    // Must come before dragHero is replaced: it restores the shadow of the hero selected before.
    ResetSelectMark();
    RemoveAllHeroMoveAndDelIcon();
    ResetHeroIconSelect();
    dragHero = engine::Ref<engine::Transform>(obj->transform());
    const int n = heroNumberOf(obj->name());
    show(deckUI ? deckUI->find("HeroIcon/Hero" + std::to_string(n) + "/select") : nullptr, true);
    if (auto* u = user(); u && n >= 1 && n <= static_cast<int>(u->charList.size()))
        selectedHeroInfo = u->charList[static_cast<size_t>(n - 1)];
    if (!matMChoice) matMChoice = territory::DefenceDeckMap::material("MChoice");
    if (engine::Transform* shadow = obj->transform()->find("Shadow"))
        if (auto* r = shadow->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(matMChoice);
    CreateHeroMoveAndDeleteIcon(obj->transform()->parent());
    nSceneMode = Mode::HeroSelect;
    lastOverdHeroTile = engine::Ref<engine::Transform>(obj->transform()->parent());
    show(deckUI ? deckUI->find("PopupButton") : nullptr, false);
}

void TutorialDefence::CreateHeroMoveAndDeleteIcon(engine::Transform* slot) {
    auto* hub = models::bremto::QDManager::my.get();
    if (!slot || !hub) return;
    // Offsets and sizes are divided by the slot's scale so the icons come out the same whatever
    // that scale is. With a scale of 2 the move icon gets y 6 / 2 = 3 and size 0.07 / 2 = 0.035,
    // which the slot doubles again. A scale of 0 is taken as 1 to keep the division valid.
    const float s = slot->localScale().x != 0 ? slot->localScale().x : 1;
    struct Pose {
        const char* name;
        float x, y;
        bool touchable;
    };
    for (const Pose& pose : {Pose{kMoveIcon, -0.1f, 6, true}, Pose{kDeleteIcon, 2.7f, 5.35f, false}}) {
        auto prefab = hub->prefabDic.Item(pose.name);
        engine::GameObject* icon = prefab ? world().instantiate(*prefab, slot) : nullptr;
        if (!icon) {
            ELOG_ERROR("content error: no template \"{}\" for the defence tutorial", pose.name);
            continue;
        }
        // HeroIconTouch(), HeroMoveIconTouch() and RemoveAllHeroMoveAndDelIcon() look for the
        // icons under these exact names, so the name is set explicitly.
        icon->setName(std::string(pose.name) + "(Clone)");
        icon->transform()->setParent(slot, false);
        icon->transform()->setLocalPosition({});
        icon->transform()->setLocalRotation(engine::Quat::euler(0, 180, 0));
        icon->transform()->setLocalScale({1, 1, 1});
        if (pose.touchable && icon->transform()->childCount() > 0)
            if (auto* sprite = icon->transform()->child(0)->gameObject()->getComponent<engine::ui::Sprite>()) {
                sprite->setSpriteName("DefenseDeck_HeroMove");
                sprite->setWidth(174);
                sprite->setHeight(112);
            }
        icon->setActive(true);
        if (mainCamera) icon->transform()->lookAt(*mainCamera->transform());
        engine::Transform* face = icon->transform()->find("Sprite");
        if (!face) continue;
        face->setLocalPosition({pose.x / s, pose.y / s, 0});
        face->setLocalRotation(engine::Quat::euler(0, 180, 6));
        // The templates' pictures are in pixels: the same size on the map as the home deck's.
        face->setLocalScale({kIconPixel / s, kIconPixel / s, kIconPixel / s});
        if (auto* touch = face->gameObject()->getComponent<engine::ui::ButtonMessage>()) touch->setTarget(gameObject());
        // The tutorial offers no delete.
        if (!pose.touchable)
            if (auto* box = face->gameObject()->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    }
}

void TutorialDefence::HeroMoveIconTouch(engine::GameObject* obj) {
    if (nTutorialStep != 110) return;
    nSceneMode = Mode::MoveHero;
    if (obj) {
        // obj is the picture, its parent the icon, and the icon's parent the slot. The slot is
        // read before the icon is dropped, since dropping cuts that link.
        engine::Transform* icon = obj->transform()->parent();
        engine::Transform* slot = icon ? icon->parent() : nullptr;
        dropIcon(slot ? slot->find("DeleteHeroIcon(Clone)") : nullptr);
        dropIcon(icon);
    }
    ResetGuideEffect();
    engine::Transform* deckSlots = slots();
    for (int i = 0; deckSlots && i < deckSlots->childCount(); ++i) {
        engine::Transform* slot = deckSlots->child(i);
        // Exactly one child means the tile alone, a free slot; the first such slot gets the arrow.
        if (slot->childCount() > 1 || slot->childCount() == 0) continue;
        setGuideEffect(slot->child(0), 0.02f);
        if (guideEffect) shell::VelLib::setLayer(guideEffect.get(), layerOf(world(), "Default"));
        break;
    }
    nTutorialStep = 120;
}

void TutorialDefence::HeroTileTouch(engine::GameObject* obj) {
    // The arrow under the tile marks the one that is allowed; a touch on another tile leaves the
    // step as it is.
    if (nTutorialStep != 120 || !obj || !obj->transform()->find("Arrow1")) return;
    engine::Transform* slot = obj->transform()->parent();
    if (!slot || slot->childCount() > 1) return;
    const int n = engine::text::toInt(obj->name(), -1);
    if (nSceneMode == Mode::AddHero && selectedHeroInfo) {
        int taken = 0;
        engine::Transform* deckSlots = slots();
        for (int i = 0; deckSlots && i < deckSlots->childCount(); ++i)
            if (deckSlots->child(i)->childCount() > 1) ++taken;
        if (taken >= kHeroLimit) {
            shell::PublicPopup::okPopupOpen(shell::LanguageMgr::Instance().getInCodeLanguageString(kHeroLimitText));
        } else if (engine::GameObject* hero = CreateHero(transform()->find(kCharPos), n, *selectedHeroInfo)) {
            hero->transform()->setPosition(obj->transform()->position());
            if (auto* deck = hero->getComponent<territory::CharDeck>()) deck->SetHeroDefenceMode(transform());
            nSceneMode = Mode::Normal;
            territory::DefenceDeckMap::setHeroSlot(n, selectedHeroInfo->charIndex);
            selectedHeroInfo.reset();
            ResetHeroIconSelect();
            ResetSelectMark();
            setHeroAreaRed(kSlots, false);
        }
    } else if (nSceneMode == Mode::MoveHero) {
        if (dragHero && selectedHeroInfo) {
            // The old slot is read before the hero changes parent. It gets -1 and the new slot
            // gets the hero: on a move from 2 to 3, slot 2 holds -1 and slot 3 the charIndex.
            engine::Transform* from = dragHero->parent();
            territory::DefenceDeckMap::setHeroSlot(from ? engine::text::toInt(from->gameObject()->name(), -1) : -1, -1);
            territory::DefenceDeckMap::setHeroSlot(n, selectedHeroInfo->charIndex);
            dragHero->setParent(slot, false);
            if (auto* deck = dragHero->gameObject()->getComponent<territory::CharDeck>()) deck->TargetDefSlot = n;
        }
        ResetSelectMark();
        nSceneMode = Mode::Normal;
        ResetHeroIconSelect();
    }
    ResetGuideEffect();
    nTutorialStep = 121;
    showRow(7);
}

// An icon goes with everything under it: the arrow, when it points there, is taken back first.
void TutorialDefence::dropIcon(engine::Transform* icon) {
    if (!icon) return;
    // The arrow may hang on the icon's picture and not on the icon itself, so its ancestors are
    // compared one by one.
    for (engine::Transform* t = guideEffect ? guideEffect->parent() : nullptr; t; t = t->parent())
        if (t == icon) {
            ResetGuideEffect();
            break;
        }
    drop(icon);
}

// --- Marks ---

void TutorialDefence::setImpossibleAreaRed(const std::string& path, bool on) {
    engine::Transform* area = transform()->find(path);
    if (!area) return;
    area->gameObject()->setActive(true);
    for (int i = 0; i < area->childCount(); ++i)
        if (auto* r = area->child(i)->gameObject()->getComponent<engine::Renderer>()) r->setEnabled(on);
}

void TutorialDefence::setHeroAreaRed(const std::string& path, bool on) {
    engine::Transform* places = transform()->find(path);
    for (int i = 0; places && i < places->childCount(); ++i) {
        // Tile names have three digits: the place with index 0 holds "001", and from index 99 on
        // the plain number, "100", has three already.
        const std::string name = i + 1 < 100 ? padded(i + 1, 3) : std::to_string(i + 1);
        if (engine::Transform* tile = places->child(i)->find(name))
            if (auto* r = tile->gameObject()->getComponent<engine::Renderer>()) r->setEnabled(on);
    }
}

void TutorialDefence::ResetSelectMark() {
    // Puts the plain shadow back on the hero selected last; before the first selection there is
    // none.
    if (!dragHero) return;
    if (!matShadow) matShadow = territory::DefenceDeckMap::material("Shadow");
    if (engine::Transform* shadow = dragHero->find("Shadow"))
        if (auto* r = shadow->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(matShadow);
}

void TutorialDefence::ResetHeroIconSelect() {
    engine::Transform* bar = deckUI ? deckUI->find("HeroIcon") : nullptr;
    for (int i = 0; bar && i < bar->childCount(); ++i) show(bar->child(i)->find("select"), false);
}

void TutorialDefence::RemoveAllHeroMoveAndDelIcon() {
    engine::Transform* deckSlots = slots();
    for (int i = 0; deckSlots && i < deckSlots->childCount(); ++i) {
        engine::Transform* slot = deckSlots->child(i);
        bool had = false;
        // Repeats for each name until find() comes back empty, since a slot may hold several icons
        // of one kind.
        for (const char* name : {"MoveHeroIcon(Clone)", "DeleteHeroIcon(Clone)"})
            while (engine::Transform* icon = slot->find(name)) {
                dropIcon(icon);
                had = true;
            }
        if (had) territory::DefenceDeckMap::setHeroSlot(engine::text::toInt(slot->gameObject()->name(), -1), -1);
    }
}

// --- The deck request and the markers ---

void TutorialDefence::BackButtonTouch(engine::GameObject*) {
    if (nTutorialStep != 140) return;
    // Raised before the request goes out, so a second tap while waiting for the answer sends
    // nothing.
    nTutorialStep = 150;
    cancelInvoke();
    const std::string entries = territory::DefenceDeckUI::deckEntries();
    // The answer can come after this component is gone. The reference is tested in the callback,
    // which then does nothing.
    engine::Ref<TutorialDefence> self(this);
    auto answered = [self](int, const std::string&) {
        if (self) self->deckAnswered();
    };
    // The same callback is passed in both places, so whichever one is called the lesson ends the
    // same way.
    server::VelRequests::JsonApi("user/defence/deck/" + userKey(), "{\"deck\":[" + entries + "]}", answered, answered);
}

void TutorialDefence::deckAnswered() {
    ELOG_INFO("{}", kDeckSaved);
    setTutorialListUpdate(kEndMarker);
}

void TutorialDefence::setTutorialListUpdate(const std::string& id) {
    auto* u = user();
    if (!u) {
        ELOG_ERROR("defence tutorial: marker {} without a player state", id);
        return;
    }
    // For the start marker this is the way into the lesson; without the return each entry would
    // load home again.
    if (std::find(u->tutorialListInfo.begin(), u->tutorialListInfo.end(), id) != u->tutorialListInfo.end()) return;
    ELOG_INFO("defence tutorial: tutorial {} recorded", id);
    // The one record every tutorial uses, which also lists the marker, so that home sees it.
    shell::VelLib::setTutorialListUpdate(id);
    shell::BlackScreenLoad::levelLoad(shell::homeScene());
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialDefence)
