#pragma once
// The review panel "Review_Popup" under the shared dialog root: one to five stars, then a thanks
// (and, for four or five, the game's store page). It grants and stores nothing; the home scene
// shows it at most once per save.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace shell {

class ReviewPopup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ReviewPopup>& t);
    // The settings entry of the store page's address, and the address used without one.
    static constexpr const char* kStoreUrlKey = "storePageUrl";
    static constexpr const char* kDefaultStoreUrl = "https://morvane.example.com/store";
    static constexpr const char* kThanksText = "참여해 주셔서 감사합니다!!";

    void TouchStar(engine::GameObject* go);
    void TouchButtonReview(engine::GameObject* go);
    void TouchButtonNotnow(engine::GameObject* go);

    std::vector<engine::Ref<engine::GameObject>> stars;
    int nStarCount = 0;

private:
    void light(engine::GameObject* star, bool on) const;
};

}  // namespace shell
