#pragma once
// The home scene's controller, on the home map's root. Each time the scene loads it closes the
// shared windows through the window hub, lets the home map take its deck, shows the hub
// "UI Root/MainUI", shows the review panel reserved for this entry (with the dialog root shown),
// clears the reservation and stores the time of the showing with the local server, then begins
// placing the home units. On its first frame it turns on the sprites' atlas switching (for good),
// becomes `my`, hides "UI Root/JsonLoadingUI" and plays the territory's music "town_1".."town_6";
// when the scene unloads it lets the home map take back its heroes' weapons and wandering and stops
// the music. The home map's filling is the territory library's (`installHomeMap`).
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace shell {

class MainScene : public engine::Behaviour {
public:
    // What the home map does at the controller's steps.
    class HomeMap {
    public:
        virtual ~HomeMap() = default;
        // Takes the deck from the controller's object and the deck panel.
        virtual void prepare(MainScene& scene) = 0;
        // Places the deck's heroes, the lead hero's followers and the towers, in that order.
        virtual void beginPlacement(MainScene& scene) = 0;
        virtual void unload(MainScene& scene) = 0;
        // Hands the heroes back to the home unit pool before the scene changes.
        virtual void setMoveHeroToManager(MainScene& scene) = 0;
    };
    static void installHomeMap(std::shared_ptr<HomeMap> map);

    static void describe(engine::TypeInfo<MainScene>& t);
    // Set when the review panel is to be shown at the next entry of the home scene.
    static bool m_bIsReservdReviewPopup;
    // The running controller, from its first frame on.
    static engine::Ref<MainScene> my;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    // The hub's options button: the main options popup on "GameScene/UI Root/Option".
    void optionOpen(engine::GameObject* go);
    void setMoveHeroToManager();
    // The music of the player's territory: "town_" + ((ilevel - 1) mod 6 + 1); "" without a row.
    static std::string territoryMusic();

    // Heroes and followers on the home map, in placement order, and the free follower slots.
    std::vector<engine::Ref<engine::GameObject>> listHeros;
    std::vector<engine::Ref<engine::GameObject>> listFollowers;
    std::vector<engine::Ref<engine::GameObject>> listEmptyFollowerSlots;

private:
    void showReview();
};

}  // namespace shell
