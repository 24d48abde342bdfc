#pragma once
// The miner popup "UI Root/VelUI/GoldMineUI/GoldMinePopup": one line's name, storage level and
// gold gauge, its five miner slots at the bottom and the follower inventory in rows of five. A
// follower of type "4" picked in the grid goes to work on the bottom slot touched next; an
// occupied bottom slot touched with nothing picked lets its miner go. Followers of other types
// are grey and ignore touches. Hiding the popup empties it. It finds its screen through
// `Gold::screen()` and its panel as its parent.
#include "engine/Component.h"
#include "territory/Gold.h"

#include <string>
#include <vector>

namespace territory {

class GoldMineUI;

class GoldMinePopup : public engine::Behaviour {
public:
    static constexpr float kRowStep = 80;
    static constexpr int kMinEntries = 20;

    static void describe(engine::TypeInfo<GoldMinePopup>& t);
    void onEnable() override;
    void onDisable() override;

    void setMineInfo(const Gold::STMineLine& line);
    void setLineGuage(const Gold::STMineLine& line);
    void scrollItemSet();
    void setRelease();
    static bool IsMiner(const shell::Monster& follower);
    // The command cost of the follower a grid slot shows; -1 for an empty place.
    int GetItemCost(engine::GameObject* slot) const;
    void ResetTapMark(bool show);
    // The grid slot that shows the follower with that key; none when no slot does.
    engine::GameObject* getItemSlot(const std::string& key) const;

    void ItemSlotTouch(engine::GameObject* slot);
    void BottomItemSlotTouch(engine::GameObject* slot);
    // "BackButton" or "Filter": the touches that close the popup.
    static bool isClose(const engine::GameObject* obj);
    virtual void ButtonTouch(engine::GameObject* obj);
    void LeftButtonTouch(engine::GameObject* obj = nullptr);
    void RightButtonTouch(engine::GameObject* obj = nullptr);

    engine::Ref<engine::GameObject> curSelectedTarget;
    engine::Ref<GoldMineUI> mineUI;
    engine::Ref<Gold> goldMine;
    Gold::STMineLine mineLine;
    std::vector<int> popupHasMonster;

protected:
    // A locked row after the inventory's rows (the guided copy shows one).
    bool drawsLockRow = false;

private:
    engine::Transform* rowParent() const;
    void setLabel(const std::string& path, const std::string& text);
    void emptySlot(engine::Transform* slot);
    void show(engine::Transform* parent, const std::string& child, bool on);
    void setMining(const std::string& key, bool on);
};

}  // namespace territory
