/*
 * Runs the hero room from showing to closing. Showing it lays out the icons, opens the window on
 * its first tab and selects hero 0; later selections arrive from an icon's button through
 * RoomCharIcon and end in selectHero as well. The selected index is shared state: it tells which
 * home unit has been stopped and must be sent walking again on a change of hero or on closing.
 */
#include "heroes/CharRoomUI.h"

#include "heroes/FollowerTab.h"
#include "heroes/LodgeTab.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/Lodge.h"
#include "shell/MainScene.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/CharDeck.h"

#include <string>

namespace heroes {

engine::Ref<CharRoomUI> CharRoomUI::my;

namespace {

engine::Transform* underRoot(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    return root ? root->transform()->find(path) : nullptr;
}

void tell(engine::GameObject* unit, const char* message) {
    if (unit) unit->sendMessage(message);
}

// Zero while no player data is loaded, which makes every index out of range for selectHero.
int heroCount() {
    return shell::UserData::userInfo ? static_cast<int>(shell::UserData::userInfo->charList.size()) : 0;
}

}  // namespace

void CharRoomUI::describe(engine::TypeInfo<CharRoomUI>& t) {
    t.base<shell::UIBase>();
    t.field("iconSpacing", &CharRoomUI::iconSpacing);
    t.method("iconTouch", &CharRoomUI::iconTouch);
    t.method("BackButton", &CharRoomUI::BackButton);
}

CharRoomUI* CharRoomUI::My() {
    // The reference is tested on each call, so the search under the root is repeated as long as it
    // holds nothing.
    if (my) return my.get();
    if (auto* t = underRoot(kPath)) my = t->gameObject()->getComponent<CharRoomUI>();
    if (!my) ELOG_ERROR("content error: no CharRoomUI on \"GameScene/{}\"", kPath);
    return my.get();
}

void CharRoomUI::onEnable() {
    my = this;
    const int heroes = heroCount();
    layoutIcons(heroes);
    engine::Transform* window = transform()->find(kWindow);
    engine::Transform* tab = transform()->find(kOpeningTab);
    if (!window || !tab) {
        ELOG_ERROR("content error: the hero room has no \"{}\" or \"{}\"", kWindow, kOpeningTab);
        return;
    }
    window->gameObject()->setActive(true);
    // The room's children may not be active yet while it is being shown: the tab is called, not
    // sent its message.
    if (auto* opening = tab->gameObject()->getComponent<LodgeTab>()) opening->OnClick();
    else ELOG_ERROR("content error: the hero room's \"{}\" is no tab button", kOpeningTab);
    // Cleared before selecting, so an index left from an earlier showing does not send "reRun" to
    // a unit.
    selectedHero = -1;
    if (heroes > 0) selectHero(0);
}

engine::GameObject* CharRoomUI::icon(int number) const {
    engine::Transform* t = transform()->find(kIconPrefix + std::to_string(number));
    return t ? t->gameObject() : nullptr;
}

// Copies of the first icon are made hidden and named before they show, so their countdowns read
// their own hero from the name.
void CharRoomUI::layoutIcons(int heroes) {
    engine::GameObject* first = icon(1);
    if (!first) {
        ELOG_ERROR("content error: the hero room has no \"{}1\"", kIconPrefix);
        return;
    }
    for (int n = 2; n <= heroes; ++n) {
        // Icons from an earlier showing are reused; copies are made just for numbers that have
        // none.
        if (icon(n)) continue;
        const bool shown = first->activeSelf();
        // The copy takes over the hidden state; the first icon gets its own state back straight
        // afterwards, even when copying fails.
        first->setActive(false);
        engine::GameObject* copy = world().instantiate(*first, transform());
        first->setActive(shown);
        if (!copy) continue;
        copy->setName(kIconPrefix + std::to_string(n));
        engine::Vec3 at = first->transform()->localPosition();
        // Measured from the first icon: with a spacing of 150, icon 3 lies 300 to its right.
        at.x += iconSpacing * static_cast<float>(n - 1);
        copy->transform()->setLocalPosition(at);
    }
    // Goes on past the hero count until a number has no icon, so surplus icons are hidden. A gap
    // in the numbering ends the loop.
    for (int n = 1; engine::GameObject* go = icon(n); ++n) go->setActive(n <= heroes);
}

// The window is switched first because the followers pages refreshed at the end read the selected
// hero from it. Without a window nothing changes, and selectedHero keeps its value.
void CharRoomUI::selectHero(int index) {
    if (index < 0 || index >= heroCount()) {
        ELOG_ERROR("hero room: hero {} is not among the {} heroes", index, heroCount());
        return;
    }
    shell::Lodge* lodge = shell::Lodge::My();
    if (!lodge) return;
    lodge->selectCharIcon(index, false);
    // Selecting the same hero again skips "reRun", so its unit is not set walking just before
    // being stopped.
    if (selectedHero >= 0 && selectedHero != index) tell(homeUnit(selectedHero), "reRun");
    tell(homeUnit(index), "runStop");
    selectedHero = index;
    for (auto* page : gameObject()->getComponentsInChildren<FollowerTab>()) page->refresh();
}

void CharRoomUI::iconTouch(engine::GameObject* button) {
    // The button is a child of the icon, and the icon's "touch" finds the hero from the icon's
    // name.
    engine::GameObject* owner = button ? button->parent() : nullptr;
    if (owner) owner->sendMessage("touch", {}, true);
}

void CharRoomUI::BackButton(engine::GameObject*) {
    close();
    if (selectedHero >= 0) tell(homeUnit(selectedHero), "reRun");
    selectedHero = -1;
    engine::Transform* hub = underRoot(kHub);
    if (hub) hub->gameObject()->setActive(true);
    else ELOG_ERROR("content error: no hub \"GameScene/{}\" to return to", kHub);
}

// Matches by deck place: the hero's charIndex as text is compared with the defensePosition entry
// of each unit's place. Places count from 1 and are four entries apart, so TargetDefSlot 3 reads
// entry (3 - 1) * 4 = 8.
engine::GameObject* CharRoomUI::homeUnit(int index) {
    auto* user = shell::UserData::userInfo.get();
    shell::MainScene* home = shell::MainScene::my.get();
    if (!user || !home || index < 0 || index >= static_cast<int>(user->charList.size())) return nullptr;
    const std::string number = std::to_string(user->charList[static_cast<size_t>(index)].charIndex);
    for (const auto& unit : home->listHeros) {
        auto* deck = unit ? unit->getComponent<territory::CharDeck>() : nullptr;
        // A unit without a deck gets -1 and is skipped by the range check below.
        const int entry = deck ? (deck->TargetDefSlot - 1) * 4 : -1;
        if (entry >= 0 && entry < static_cast<int>(user->defensePosition.size()) &&
            user->defensePosition[static_cast<size_t>(entry)] == number)
            return unit.get();
    }
    return nullptr;
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::CharRoomUI)
