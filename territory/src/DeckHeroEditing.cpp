/*
 * Carries out the hero side of the deck editor on the state held in the DefenceDeckMap it is
 * given: the scene mode, selectedHeroInfo and dragHero. An icon touch selects a hero already
 * standing or enters AddHero, the move icon enters MoveHero, and the next slot touch completes
 * either one. Every change must keep the hero's parent slot, its TargetDefSlot and the player's
 * defensePosition entries in step, because heroNumber finds a hero's number through the last two.
 */
#include "DeckHeroEditing.h"

#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/Sprite.h"
#include "shell/LanguageMgr.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/HomePlacement.h"
#include "territory/UnitNames.h"

#include <algorithm>

namespace territory {

using Mode = DefenceDeckMap::_SceneMode;

namespace {

void okDialog(const char* text) {
    shell::PublicPopup::okPopupOpen(shell::LanguageMgr::Instance().getInCodeLanguageString(text));
}

// Unparented first, so that a search among the parent's children in the same frame no longer meets
// the object.
void drop(engine::GameObject* g) {
    if (!g) return;
    g->transform()->setParent(nullptr);
    g->world().destroy(g);
}

void dropChild(engine::Transform* parent, const char* name) {
    if (engine::Transform* t = parent ? parent->find(name) : nullptr) drop(t->gameObject());
}

// A slot named "7" gives 7; no slot, or a name that is no number, gives -1, which callers rule out
// with p > 0.
int slotNumber(engine::Transform* slot) { return slot ? engine::text::toInt(slot->gameObject()->name(), -1) : -1; }

// The position in the hero list of the hero numbered `number`; -1 when none.
int listPosition(int number) {
    auto* user = shell::UserData::userInfo.get();
    if (!user) return -1;
    for (size_t i = 0; i < user->charList.size(); ++i)
        if (user->charList[i].charIndex == number) return static_cast<int>(i);
    return -1;
}

// The offsets are for a scale of 1 and are multiplied in createIcons; a null sprite keeps the
// template's own picture and size.
struct HeroIconPose {
    const char* templateName;
    float x, y;
    const char* function;
    const char* sprite;
};

}  // namespace

shell::MainScene* DeckHeroEditing::scene(DefenceDeckMap& d) {
    if (auto* own = d.getComponent<shell::MainScene>()) return own;
    return shell::MainScene::my.get();
}

// Copies the home scene's list over the deck's on each call and removes emptied references, so it
// is also called just to refresh the list after a hero is added or deleted. The result refers to
// the deck's own list, which the next call overwrites.
std::vector<engine::Ref<engine::GameObject>>& DeckHeroEditing::heroes(DefenceDeckMap& d) {
    if (shell::MainScene* home = scene(d)) d.listHero = home->listHeros;
    std::erase_if(d.listHero, [](const auto& r) { return !r; });
    return d.listHero;
}

// A slot owns four consecutive entries holding the same number, and the first is read: slot 3
// reads index 8. A hero does not carry its number, so the answer follows whatever the entries say
// at that moment.
int DeckHeroEditing::heroNumber(engine::GameObject* hero) {
    auto* deck = hero ? hero->getComponent<CharDeck>() : nullptr;
    auto* user = shell::UserData::userInfo.get();
    if (!deck || !user || deck->TargetDefSlot < 1 || deck->TargetDefSlot > 10) return -1;
    return engine::text::toInt(user->defensePosition[(deck->TargetDefSlot - 1) * 4], -1);
}

// `besides` lets a move ask who else stands on the target when the moving hero is already there.
engine::GameObject* DeckHeroEditing::standing(engine::Transform* slot, engine::GameObject* besides) {
    for (int i = 0; slot && i < slot->childCount(); ++i) {
        engine::GameObject* g = slot->child(i)->gameObject();
        if (g != besides && g->getComponent<CharDeck>()) return g;
    }
    return nullptr;
}

int DeckHeroEditing::occupiedSlots(DefenceDeckMap& d) {
    engine::Transform* places = d.transform()->find(DefenceDeckMap::kHeroPlaces);
    int n = 0;
    for (int i = 0; places && i < places->childCount(); ++i)
        if (standing(places->child(i))) ++n;
    return n;
}

void DeckHeroEditing::iconTouch(DefenceDeckMap& d, engine::GameObject* icon) {
    auto* user = shell::UserData::userInfo.get();
    if (!icon || !user) return;
    const std::string& name = icon->name();
    // "Hero3" stands for charList[2]; other names give 0 and are ignored.
    const int n = name.rfind("Hero", 0) == 0 ? engine::text::toInt(name.substr(4), 0) : 0;
    if (n < 1 || n > static_cast<int>(user->charList.size())) return;
    DefenceDeckUI* ui = d.deckUI();
    if (ui) ui->ResetHeroIconSelect();
    d.selectedHeroInfo = user->charList[n - 1];
    engine::GameObject* found = nullptr;
    for (const auto& hero : heroes(d))
        if (heroNumber(hero.get()) == d.selectedHeroInfo->charIndex) found = hero.get();
    if (found) {
        // The mode is set before heroTouch because that acts by mode: under AddHero it would do
        // nothing, and under MoveHero it would take the hero as the target of a move.
        d.SceneMode(Mode::HeroSelect);
        heroTouch(d, found);
        return;
    }
    d.SceneMode(Mode::AddHero);
    d.RemoveAllHeroMoveAndDelIcon();
    d.ResetSelectMark();
    d.ResetBuildIcon();
    d.towerMarks(true);
    if (engine::Transform* mark = icon->transform()->find("select")) mark->gameObject()->setActive(true);
}

void DeckHeroEditing::heroTouch(DefenceDeckMap& d, engine::GameObject* hero) {
    if (!hero) return;
    const Mode mode = d.SceneMode();
    if (mode == Mode::Normal || mode == Mode::TowerSelect || mode == Mode::HeroSelect) return select(d, hero);
    // While a hero is being moved, touching another one means its slot: for slot "3" the marker
    // "003" is looked up and handled as touched, which leads to the swap.
    if (mode != Mode::MoveHero) return;
    engine::Transform* slot = hero->transform()->parent();
    const int p = slotNumber(slot);
    if (engine::Transform* marker = p > 0 ? slot->find(padded(p, 3)) : nullptr) slotTouch(d, marker->gameObject());
}

void DeckHeroEditing::select(DefenceDeckMap& d, engine::GameObject* hero) {
    // Must come before dragHero changes, since it gives the ordinary shadow back to the hero
    // dragHero still names.
    d.ResetSelectMark();
    d.ResetBuildIcon();
    d.RemoveAllMoveAndDeleteIcon();
    d.RemoveAllHeroMoveAndDelIcon();
    DefenceDeckUI* ui = d.deckUI();
    if (ui) ui->ResetHeroIconSelect();
    d.dragHero = engine::Ref<engine::Transform>(hero->transform());
    const int at = listPosition(heroNumber(hero));
    if (at >= 0) {
        d.selectedHeroInfo = shell::UserData::userInfo->charList[at];
        if (engine::Transform* mark = ui ? ui->transform()->find("HeroIcon/Hero" + std::to_string(at + 1) + "/select") : nullptr)
            mark->gameObject()->setActive(true);
    }
    if (engine::Transform* shadow = hero->transform()->find("Shadow"))
        if (auto* r = shadow->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(DefenceDeckMap::material("MChoice"));
    d.CreateHeroMoveAndDeleteIcon(hero->transform()->parent());
    d.SceneMode(Mode::HeroSelect);
}

void DeckHeroEditing::createIcons(DefenceDeckMap& d, engine::Transform* slot) {
    auto* hub = models::bremto::QDManager::my.get();
    if (!slot || !hub) return;
    // Undoes the slot's scale so the icons keep their size: a slot scaled to 0.5 gives a = 2,
    // making the face scale 0.14 instead of 0.07. From territory index 3 on, the camera's
    // orthographic size divides it too, so a size of 4 brings that a down to 0.5. A zero scale or
    // size is left out of the division.
    float a = slot->localScale().x != 0 ? 1 / slot->localScale().x : 1;
    engine::Camera* cam = d.mainCamera.get();
    if (shell::VelLib::getTerritoryIndex() >= 3 && cam && cam->orthographicSize != 0) a /= cam->orthographicSize;
    for (const HeroIconPose& pose : {HeroIconPose{"MoveHeroIcon", -0.1f, 6, "HeroMoveIconTouch", "DefenseDeck_HeroMove"},
                                     HeroIconPose{"DeleteHeroIcon", 2.7f, 5.35f, "HeroDeleteIconTouch", nullptr}}) {
        auto prefab = hub->prefabDic.Item(pose.templateName);
        engine::GameObject* icon = prefab ? d.world().instantiate(*prefab, slot) : nullptr;
        if (!icon) {
            ELOG_ERROR("content error: no deck icon template \"{}\"", pose.templateName);
            continue;
        }
        icon->setName(std::string(pose.templateName) + "(Clone)");
        icon->transform()->setParent(slot, false);
        icon->transform()->setLocalPosition({});
        icon->transform()->setLocalRotation(engine::Quat::euler(0, 180, 0));
        icon->transform()->setLocalScale({1, 1, 1});
        icon->setActive(true);
        // With a camera this replaces the fixed half turn set above, which then matters only when
        // there is none.
        if (cam) icon->transform()->lookAt(*cam->transform());
        if (icon->transform()->childCount() > 0 && pose.sprite)
            if (auto* s = icon->transform()->child(0)->gameObject()->getComponent<engine::ui::Sprite>()) {
                s->setSpriteName(pose.sprite);
                s->setWidth(174);
                s->setHeight(112);
            }
        engine::Transform* face = icon->transform()->find("Sprite");
        if (!face) continue;
        face->setLocalPosition({pose.x * a, pose.y * a, 0});
        face->setLocalRotation(engine::Quat::euler(0, 180, 6));
        face->setLocalScale({0.07f * a, 0.07f * a, 0.07f * a});
        // A template that already has a button keeps it and is only pointed at the deck; the
        // function names must be among those DefenceDeckMap::describe registers.
        auto* touch = face->gameObject()->getComponent<engine::ui::ButtonMessage>();
        if (!touch) touch = face->gameObject()->addComponent<engine::ui::ButtonMessage>();
        touch->setTarget(d.gameObject());
        touch->setFunctionName(pose.function);
    }
}

void DeckHeroEditing::moveIconTouch(DefenceDeckMap& d, engine::GameObject* sprite) {
    d.SceneMode(Mode::MoveHero);
    if (sprite) {
        engine::Transform* icon = sprite->transform()->parent();
        // The slot is read before the icon is dropped, as dropping cuts the icon off from its
        // parent.
        engine::Transform* slot = icon ? icon->parent() : nullptr;
        dropChild(slot, "DeleteHeroIcon(Clone)");
        if (icon) drop(icon->gameObject());
    }
    d.towerMarks(true);
}

void DeckHeroEditing::deleteIconTouch(DefenceDeckMap& d, engine::GameObject* sprite) {
    d.SceneMode(Mode::Normal);
    shell::MainScene* home = scene(d);
    // The deck must keep at least one hero, so the last one is refused with a dialog.
    if (heroes(d).size() < 2) {
        okDialog(DefenceDeckMap::kLastHeroText);
        return;
    }
    if (!sprite) return;
    engine::Transform* icon = sprite->transform()->parent();
    engine::Transform* slot = icon ? icon->parent() : nullptr;
    if (d.dragHero) {
        const int p = slotNumber(slot);
        // Frees all four entries of the slot: for slot 3, indexes 8 to 11 become "-1".
        if (p > 0) DefenceDeckMap::setHeroSlot(p, -1);
        if (home) HomePlacement::DeleteHero(*home, d.dragHero->gameObject());
        d.selectedHeroInfo.reset();
        d.dragHero = {};
        // Called for its effect, to bring the deck's list up to date after the deletion.
        heroes(d);
    }
    dropChild(slot, "MoveHeroIcon(Clone)");
    if (icon) drop(icon->gameObject());
    d.ResetSelectMark();
    d.towerMarks(false);
    if (DefenceDeckUI* ui = d.deckUI()) ui->ResetHeroIconSelect();
}

void DeckHeroEditing::slotTouch(DefenceDeckMap& d, engine::GameObject* marker) {
    if (!marker) return;
    if (d.SceneMode() == Mode::AddHero && d.selectedHeroInfo) return add(d, marker->transform());
    if (d.SceneMode() == Mode::MoveHero) move(d, marker->transform());
}

// The checks that refuse leave the mode at AddHero and the chosen hero in place, so the player can
// simply touch another slot.
void DeckHeroEditing::add(DefenceDeckMap& d, engine::Transform* marker) {
    if (occupiedSlots(d) >= DefenceDeckMap::kHeroLimit) {
        okDialog(DefenceDeckMap::kHeroLimitText);
        return;
    }
    const int p = engine::text::toInt(marker->gameObject()->name(), -1);
    if (standing(marker->parent())) {
        ELOG_INFO("defence deck: place {} already holds a hero; the hero is not added", p);
        return;
    }
    shell::MainScene* home = scene(d);
    engine::GameObject* hero =
        home ? HomePlacement::CreateHero(*home, home->transform()->find(HomePlacement::kCharPos), p, *d.selectedHeroInfo) : nullptr;
    if (!hero) return;
    // Placed before the run starts, because SetHeroDefenceMode derives the speed from the distance
    // left at that moment.
    hero->transform()->setPosition(marker->position());
    if (auto* deck = hero->getComponent<CharDeck>()) deck->SetHeroDefenceMode(d.transform());
    heroes(d);
    d.SceneMode(Mode::Normal);
    // Needs selectedHeroInfo, so it has to stand before the reset.
    DefenceDeckMap::setHeroSlot(p, d.selectedHeroInfo->charIndex);
    d.selectedHeroInfo.reset();
    if (DefenceDeckUI* ui = d.deckUI()) ui->ResetHeroIconSelect();
    d.ResetSelectMark();
    d.towerMarks(false);
    d.heroMarks(false);
}

// Moves the selected hero, swapping when the target is taken. With hero 12 on slot 2 and hero 7 on
// slot 5, moving 12 to 5 writes 7 into entries 4 to 7 and 12 into entries 16 to 19, and the two
// TargetDefSlot values change places.
void DeckHeroEditing::move(DefenceDeckMap& d, engine::Transform* marker) {
    engine::Transform* target = marker->parent();
    engine::GameObject* moving = d.dragHero ? d.dragHero->gameObject() : nullptr;
    if (moving && target) {
        auto* movingDeck = moving->getComponent<CharDeck>();
        // Both numbers are read before the first setHeroSlot that could change them, since
        // heroNumber looks them up in the very entries being rewritten.
        const int movingNumber = heroNumber(moving);
        engine::Transform* from = moving->transform()->parent();
        const int a = slotNumber(from);
        if (engine::GameObject* other = standing(target, moving)) {
            const int otherNumber = heroNumber(other);
            other->transform()->setParent(from, false);
            other->transform()->setLocalPosition({});
            DefenceDeckMap::setHeroSlot(a, otherNumber);
            // Relies on the moving hero still holding its old slot number; that is replaced
            // further down.
            if (auto* otherDeck = other->getComponent<CharDeck>(); otherDeck && movingDeck)
                otherDeck->TargetDefSlot = movingDeck->TargetDefSlot;
        } else {
            // The old slot is cleared before the new one is written, so a hero put back on its own
            // slot, where a equals b, ends up entered again and not erased.
            DefenceDeckMap::setHeroSlot(a, -1);
        }
        const int b = engine::text::toInt(marker->gameObject()->name(), -1);
        DefenceDeckMap::setHeroSlot(b, movingNumber);
        moving->transform()->setParent(target, false);
        if (movingDeck) movingDeck->TargetDefSlot = b;
    }
    d.ResetSelectMark();
    d.SceneMode(Mode::Normal);
    d.towerMarks(false);
    if (DefenceDeckUI* ui = d.deckUI()) ui->ResetHeroIconSelect();
}

void DeckHeroEditing::runToSlots(DefenceDeckMap& d) {
    for (const auto& hero : heroes(d))
        if (auto* deck = hero->getComponent<CharDeck>()) deck->SetHeroDefenceMode(d.transform());
}

void DeckHeroEditing::wanderAgain(DefenceDeckMap& d) {
    shell::MainScene* home = scene(d);
    engine::Transform* charPos = home ? home->transform()->find(HomePlacement::kCharPos) : nullptr;
    // Each hero is parented to its place before the next place is asked for; one that gets none
    // stays as it is, because SetHeroStayMode ignores null.
    for (const auto& hero : heroes(d))
        if (auto* deck = hero->getComponent<CharDeck>()) deck->SetHeroStayMode(HomePlacement::getCharPosEmpty(charPos, true));
}

}  // namespace territory
