#pragma once
// The overlay panel "UI Root/VelUI" of the persistent root: a plain text popup
// ("TextPopup21000"), the event-draw popup ("EventGachaPopup", one prize card shown at a time),
// the two resource bars, and the forwarding of some of the overlay's button touches (the forge's
// result buttons and result icons). The touch handlers take the touched object and are reached
// from the overlay's buttons by method name.
#include "engine/Component.h"

#include <string>

namespace shell {

class VelUI : public engine::Behaviour {
public:
    static constexpr const char* kPath = "UI Root/VelUI";
    static constexpr const char* kTextPopup = "TextPopup21000";
    static constexpr const char* kEventGachaPopup = "EventGachaPopup";
    // The prize card's growth from a tenth to its full size, in seconds.
    static constexpr double kCardGrowTime = 0.45;

    static void describe(engine::TypeInfo<VelUI>& t);

    static engine::Ref<VelUI> my;
    // The cached instance; found below "GameScene" on first use (a logged content error when missing).
    static VelUI* My();
    // Shows or hides every direct child of the parent.
    static void SetActiveAllChild(engine::Transform* parent, bool on);
    // The column suffix of the display language: Chinese "ch", Japanese "jpn", Korean "", any
    // other "eng".
    static std::string GetLanguageSub();

    void CreateTextPopup(const std::string& text);
    void PopupButtonTouch(engine::GameObject* touched);
    // Shows the prize card named `type` alone, titled, growing from 0.1 to full size.
    void OpenEventGachaPopup(const std::string& type, const std::string& title);
    void ClosePopup();
    // Hands the touch to the forge screen's result buttons (`Forge` on the scene object "Forge").
    void ForgeResultTouch(engine::GameObject* touched);
    // Opens the item detail popup for the item of the touched result icon (its child "IconInfo").
    void ResultIconTouch(engine::GameObject* touched);

private:
    engine::GameObject* child(const std::string& path) const;
};

}  // namespace shell
