/*
 * Checks that a camera turns world points into screen and viewport points and back, and that
 * cameras, materials and render settings live in the world as expected. Each test builds its scene
 * in a TestLoop, either through the fixture's camera helper or from JSON written as content and
 * loaded as a scene. Conversions are read straight from the camera with no frame stepped, while
 * the material tests compare pointers to tell a shared material from a renderer's own copy. Static
 * calls such as Camera::main() take no world, so what they return depends on the world the loop
 * holds.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// GoogleTest makes a new fixture object for each test, so cameras, screen size and written content
// start afresh with its loop.
class CameraTest : public ::testing::Test {
protected:
    Camera* camera(Vec3 pos, Vec3 euler) {
        auto* g = loop.create("Cam");
        g->transform()->setPosition(pos);
        g->transform()->setEulerAngles(euler);
        return g->addComponent<Camera>();
    }
    TestLoop loop;
};

// The default screen is 1136 by 640, so a point straight ahead lands on (568, 320). The third
// component of a screen or viewport point is its depth in world units, here 10.
TEST_F(CameraTest, PerspectiveProjectsCentreAndEdges) {
    auto* cam = camera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90;
    Vec3 s = cam->worldToScreenPoint({0, 0, 10});
    EXPECT_TRUE(approx(s, {568, 320, 10}));
    // At 90 degrees the top edge is as far up as the point is deep.
    EXPECT_TRUE(approx(cam->worldToViewportPoint({0, 10, 10}), {0.5f, 1, 10}));
    // The field of view is vertical, so the sideways reach is the height times the aspect: 10 *
    // 1.775 = 17.75 at depth 10 is the right edge, viewport x = 1.
    float aspect = 1136.0f / 640.0f;
    EXPECT_TRUE(approx(cam->worldToViewportPoint({10 * aspect, 0, 10}), {1, 0.5f, 10}, 1e-3f));
}

TEST_F(CameraTest, ConversionsRoundTripForBothProjections) {
    struct Case {
        bool ortho;
        Vec3 pos, euler;
        Vec4 rect;
    };
    // The cases mix turned and rolled cameras with viewport rects that cover only part of the
    // screen, so a conversion that left out the rect's offset or size would fail to come back to
    // its start.
    for (const Case& c : {Case{false, {1, 5, -3}, {30, 20, 0}, {0, 0, 1, 1}},
                          Case{true, {0, 10, 0}, {90, 0, 0}, {0.5f, 0, 0.5f, 1}},
                          Case{false, {-2, 0, 4}, {0, 180, 10}, {0.1f, 0.2f, 0.5f, 0.5f}}}) {
        auto* cam = camera(c.pos, c.euler);
        cam->orthographic = c.ortho;
        cam->orthographicSize = 3;
        cam->rect = c.rect;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, -1, 3}, Vec3{-4, 2, 1}}) {
            Vec3 s = cam->worldToScreenPoint(p);
            EXPECT_TRUE(approx(cam->screenToWorldPoint(s), p, 1e-3f)) << c.ortho;
            Vec3 v = cam->worldToViewportPoint(p);
            EXPECT_TRUE(approx(cam->viewportToWorldPoint(v), p, 1e-3f));
            EXPECT_TRUE(approx(cam->screenToViewportPoint(s), v, 1e-4f));
            // The ray through the point's screen position passes through the point.
            Ray r = cam->screenPointToRay(s);
            Vec3 to = p - r.origin;
            // The cross product is zero when the two vectors are parallel, so this holds wherever
            // the ray starts along its line, at the camera or at the near plane.
            EXPECT_TRUE(approx(Vec3::cross(to, r.direction), {}, 1e-3f));
        }
        // The camera goes at once, so each case runs with only its own camera in the world.
        loop.world().destroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAndScreenSizeIsASetting) {
    loop.world().screen().width = 800;
    loop.world().screen().height = 400;
    auto* cam = camera({0, 0, -10}, {0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // A half height of 2 shows 4 units over 400 pixels, or 100 pixels a unit: y = 2 is 200 above
    // the centre, and x = -4 below is 400 left of it.
    EXPECT_TRUE(approx(cam->worldToScreenPoint({0, 2, 0}), {400, 400, 10}));
    EXPECT_TRUE(approx(cam->worldToScreenPoint({-4, -2, 0}), {0, 0, 10}));
    // Orthographic rays all run along the camera's forward, even from the bottom edge of the
    // screen.
    EXPECT_TRUE(approx(cam->screenPointToRay({400, 0, 0}).direction, {0, 0, 1}));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    auto* ui = camera({}, {});
    ui->depth = 5;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* main = camera({}, {});
    main->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // The camera with depth 5 was made first yet comes last, so the list goes by depth and not by
    // order of making.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui}));
    main->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

TEST_F(CameraTest, CamerasAndRenderersLoadFromSceneFiles) {
    loop.writeContent("Resources/QD/Materials/Glow.mat", R"({"shader": "Particles/Additive", "renderQueue": 3000,
        "colors": {"_TintColor": [1, 0, 0, 0.5]}, "floats": {"_Cutoff": 0.25},
        "textures": {"_MainTex": {"texture": "QD/Tex/glow", "offset": [0.5, 0], "scale": [2, 2]}}})");
    loop.writeContent("scenes/R.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
          "orthographic": true, "orthographicSize": 7, "depth": 2, "cullingMask": 33, "backgroundColor": "#102030",
          "rect": [0, 0, 0.5, 1], "nearClipPlane": 1, "farClipPlane": 50, "fieldOfView": 40}}]},
      {"name": "A", "components": [{"type": "Renderer", "fields": {"materials": ["QD/Materials/Glow"]}}]},
      {"name": "B", "components": [{"type": "Renderer", "fields": {"materials": ["QD/Materials/Glow", "QD/Materials/Glow"]}}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("R"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    // 33 is binary 100001, bits 0 and 5, so layer 5 is seen and layer 1 is not.
    EXPECT_EQ(cam->cullingMask, 33);
    EXPECT_TRUE(cam->seesLayer(5));
    EXPECT_FALSE(cam->seesLayer(1));
    EXPECT_EQ(cam->rect, (Vec4{0, 0, 0.5f, 1}));

    auto* a = GameObject::find("A")->getComponent<Renderer>();
    auto* b = GameObject::find("B")->getComponent<Renderer>();
    auto shared = a->sharedMaterial();
    ASSERT_NE(shared, nullptr);
    // Both renderers name the same path, so they must hold the very same object, in whichever slot
    // it stands.
    EXPECT_EQ(shared, b->sharedMaterials()[1]);
    EXPECT_EQ(shared->shaderName(), "Particles/Additive");
    EXPECT_EQ(shared->renderQueue(), 3000);
    EXPECT_EQ(shared->color(), (Color{1, 0, 0, 0.5f}));  // only a tint colour is set
    EXPECT_EQ(shared->getFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(shared->mainTexture(), "QD/Tex/glow");
    EXPECT_EQ(shared->getTextureOffset("_MainTex"), (Vec2{0.5f, 0}));
    EXPECT_EQ(shared->getTextureScale("_MainTex"), (Vec2{2, 2}));

    // A's own copy changes nothing shared.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Glow (Instance)");
    own->setColor("_TintColor", Color::white());
    // The first call to material() makes the copy and later calls hand back that one, so changes
    // made through it are kept.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(b->sharedMaterial()->getColor("_TintColor"), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(RenderWorld::of(loop.world()).renderers().size(), 2u);
    b->setEnabled(false);
    EXPECT_EQ(RenderWorld::of(loop.world()).renderers().size(), 1u);
}

TEST_F(CameraTest, MissingAndBadMaterialsAreLoggedErrors) {
    // Captured lines outlive a single test's loop, so they are cleared before looking for new
    // ones.
    log::clearCaptured();
    loop.writeContent("Resources/QD/Materials/Bad.mat", R"({"colors": {"_Color": "red"}})");
    auto& rw = RenderWorld::of(loop.world());
    EXPECT_EQ(rw.material("QD/Materials/None"), nullptr);
    EXPECT_EQ(rw.material("QD/Materials/Bad"), nullptr);
    // Joining the lines lets the checks below find each message whatever its place in the log.
    std::string all;
    for (auto& l : log::captured()) all += l + "\n";
    EXPECT_NE(all.find("material 'QD/Materials/None' does not exist"), std::string::npos);
    EXPECT_NE(all.find("Bad.mat: colors: field '_Color': a value of the wrong kind"), std::string::npos);
}

TEST_F(CameraTest, RenderSettingsAreWorldState) {
    RenderSettings::current().fog = true;
    RenderSettings::current().ambientLight = Color{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(RenderWorld::of(loop.world()).settings.fog);
    // The settings belong to the world, so a restart brings back the defaults. They are fetched
    // anew through current() afterwards rather than through a reference kept from before.
    loop.restart();
    EXPECT_FALSE(RenderSettings::current().fog);
}

}  // namespace
