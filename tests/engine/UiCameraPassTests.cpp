// The UI pass draws each panel through the camera that sees its layer: the UI camera of its own
// UI root (a second, scene-local root has its own), or a world camera for a panel on a layer the
// root's UI camera does not see; scripted taps land where the widget is drawn.
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/UiPass.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr int kWorldLayer = 8;

// Two UI roots far apart, each with a UI camera at its centre, and a map with a world camera
// that sees everything but layer 8 and a second one at the same place that sees only layer 8.
struct TwoRoots {
    TestLoop loop;
    GameObject* rootA = nullptr;
    GameObject* rootB = nullptr;
    Camera* mapCamera = nullptr;
    Camera* worldUiCamera = nullptr;
    ui::UICamera* cameraA = nullptr;
    ui::UICamera* cameraB = nullptr;

    TwoRoots() {
        World& w = loop.world();
        w.screen() = {1136, 640};
        w.tags().setLayerName(kWorldLayer, "UILayer");
        rootA = makeRoot("UI Root", {0, 0, 0}, 10, &cameraA);
        rootB = makeRoot("Scene UI Root", {1000, 0, 0}, 0, &cameraB);
        cameraA->setEventMask(~(1 << kWorldLayer));
        GameObject* game = loop.create("Game Camera");
        game->transform()->setPosition({0, 16, -28});
        game->transform()->setLocalEulerAngles({28, 0, 0});
        mapCamera = game->addComponent<Camera>();
        mapCamera->fieldOfView = 40;
        mapCamera->cullingMask = ~(1 << kWorldLayer);
        GameObject* sub = loop.create("UI Camera", game->transform());
        worldUiCamera = sub->addComponent<Camera>();
        worldUiCamera->fieldOfView = 40;
        worldUiCamera->depth = 1;
        worldUiCamera->cullingMask = 1 << kWorldLayer;
        loop.step();
    }
    GameObject* makeRoot(const std::string& name, Vec3 at, int depth, ui::UICamera** cam) {
        GameObject* root = loop.create(name);
        root->setLayer(5);
        root->addComponent<ui::Root>();
        root->transform()->setPosition(at);
        GameObject* c = loop.create("Camera", root->transform());
        c->transform()->setLocalPosition({});
        *cam = c->addComponent<ui::UICamera>();
        (*cam)->setDepth(depth);
        return root;
    }
    // A panel with one sprite below `parent`, on a layer.
    ui::Sprite* panelSprite(GameObject* parent, int layer, const std::string& name) {
        GameObject* p = loop.create(name, parent->transform());
        p->setLayer(layer);
        p->addComponent<ui::Panel>();
        GameObject* s = loop.create("Sprite", p->transform());
        s->setLayer(layer);
        auto* sprite = s->addComponent<ui::Sprite>();
        sprite->setDimensions(100, 40);
        sprite->setSpriteName("Bar");
        loop.step();
        return sprite;
    }
};

Vec2 centre(const draw::RectI& r, int height) {
    return {float(r.x) + float(r.w) * 0.5f, float(height) - float(r.y) - float(r.h) * 0.5f};
}

}  // namespace

TEST(UiCameraPass, EachRootIsSeenThroughItsOwnUiCamera) {
    TwoRoots t;
    struct Case {
        const char* what;
        GameObject* TwoRoots::*root;
        ui::UICamera* TwoRoots::*camera;
    };
    for (const Case& c : {Case{"the root's", &TwoRoots::rootA, &TwoRoots::cameraA},
                          Case{"a scene-local root's", &TwoRoots::rootB, &TwoRoots::cameraB}}) {
        SCOPED_TRACE(c.what);
        ui::Sprite* s = t.panelSprite(t.*(c.root), 5, "Panel");
        auto view = draw::UiPass::viewOf(t.loop.world(), *s);
        EXPECT_EQ(view.ui, t.*(c.camera));
        EXPECT_EQ(view.world, nullptr);
        // At its camera's centre, whichever root: the middle of the screen, at its UI size.
        auto r = draw::UiPass::screenRect(t.loop.world(), *s, 640);
        ASSERT_TRUE(r);
        Vec2 m = centre(*r, 640);
        EXPECT_NEAR(m.x, 568, 1);
        EXPECT_NEAR(m.y, 320, 1);
        auto tap = input::InputScript::locate(*s->gameObject());
        ASSERT_TRUE(tap);
        EXPECT_NEAR(tap->x, 568, 1);
        EXPECT_NEAR(tap->y, 320, 1);
        t.loop.world().destroy(s->gameObject()->transform()->parent()->gameObject());
        t.loop.step();
    }
}

TEST(UiCameraPass, AWorldSpacePanelIsSeenThroughTheMapCameraThatSeesItsLayer) {
    TwoRoots t;
    ui::Sprite* s = t.panelSprite(t.rootA, kWorldLayer, "BattleUIParent");
    // A world-space parent scaled so that the 100-unit sprite is one world unit wide.
    float rootScale = t.rootA->transform()->localScale().x;
    s->transform()->parent()->setLocalScale(Vec3{1, 1, 1} * (0.01f / rootScale));
    const Vec3 at{3, 1, 2};
    s->transform()->setPosition(at);
    World& w = t.loop.world();
    auto view = draw::UiPass::viewOf(w, *s);
    EXPECT_EQ(view.world, t.worldUiCamera);
    EXPECT_EQ(view.ui, nullptr);
    auto r = draw::UiPass::screenRect(w, *s, 640);
    ASSERT_TRUE(r);
    Vec3 p = t.worldUiCamera->worldToScreenPoint(at);
    Vec2 m = centre(*r, 640);
    EXPECT_NEAR(m.x, p.x, 1.5);
    EXPECT_NEAR(m.y, p.y, 1.5);
    // Its projected size: a 1-unit-wide bar at this distance, not 100 UI pixels.
    Vec3 right = t.worldUiCamera->worldToScreenPoint(at + Vec3{1, 0, 0});
    EXPECT_NEAR(float(r->w), right.x - p.x, 2);
    EXPECT_LT(r->w, 100);
    auto tap = input::InputScript::locate(*s->gameObject());
    ASSERT_TRUE(tap);
    EXPECT_NEAR(tap->x, m.x, 1);
    EXPECT_NEAR(tap->y, m.y, 1);
    // It is drawn there, and the UI camera's place (the screen's middle) stays empty.
    draw::Canvas c(1136, 640);
    c.fillRect(0, 0, 1136, 640, Color(0, 0, 0, 1));
    draw::UiPass::draw(w, c);
    EXPECT_NE(c.pixel(int(m.x), 640 - int(m.y)), c.pixel(2, 2));
    EXPECT_EQ(c.pixel(568, 320), c.pixel(2, 2));
}

TEST(UiCameraPass, APanelOnALayerNoCameraSeesFallsBackToItsRootsUiCamera) {
    TwoRoots t;
    t.worldUiCamera->cullingMask = 0;
    t.mapCamera->cullingMask = 0;
    ui::Sprite* s = t.panelSprite(t.rootA, kWorldLayer, "Orphan");
    auto view = draw::UiPass::viewOf(t.loop.world(), *s);
    EXPECT_EQ(view.ui, t.cameraA);
    EXPECT_EQ(view.world, nullptr);
}
