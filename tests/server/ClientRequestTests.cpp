// What the client's screens send to the local server and how they read its answers.
#include "ServerFixture.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"

using shell::MainScene;
using shell::PublicPopup;

namespace {

struct ClientRequests : ServerFixture {
    // "GameScene/UI Root/PopUpUI" with the dialog component, and a review panel when asked.
    void dialogRoot(bool withReviewPanel) {
        auto* root = loop.create("GameScene");
        auto* ui = loop.create("UI Root", root->transform());
        auto* popups = loop.create("PopUpUI", ui->transform());
        popups->addComponent<PublicPopup>();
        if (withReviewPanel) loop.create("Review_Popup", popups->transform())->setActive(false);
    }
};

}  // namespace

// The review routes are not built yet: their placeholder answers "", which is not a JSON object.
TEST_F(ClientRequests, ReviewReservationAsksOnlyWithAPanelAndReservesNothingOnAnEmptyReply) {
    start();
    for (bool withPanel : {false, true}) {
        SCOPED_TRACE(withPanel);
        engine::log::clearCaptured();
        MainScene::m_bIsReservdReviewPopup = false;
        PublicPopup::my.reset();
        if (auto* old = engine::GameObject::find("GameScene")) loop.world().destroy(old);
        loop.step();
        dialogRoot(withPanel);
        PublicPopup::ReservReviewPopupOpen();
        EXPECT_EQ(engine::log::capturedContains("user/review/load"), withPanel);
        EXPECT_EQ(engine::log::capturedContains("is not a JSON object"), withPanel);
        EXPECT_FALSE(MainScene::m_bIsReservdReviewPopup);
    }
}
