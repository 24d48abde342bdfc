// The order of the facilities within each phase of the frame (engine/README.md, "Frame order").
// Each test makes the facilities in the opposite order to the one the frame runs them in, so the
// order of making cannot stand in for their priorities.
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
#include "engine/anim/Animation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEvents.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Writes down what reaches it and what the other facilities of the phase have done by then.
class PhaseWitness : public Behaviour {
public:
    static void describe(TypeInfo<PhaseWitness>& t) {
        t.base<Behaviour>();
        t.method("OnPress", &PhaseWitness::OnPress);
        t.method("onMouseEnter", &PhaseWitness::ignore);
        t.method("onMouseDown", &PhaseWitness::onMouseDown);
        t.method("onMouseUp", &PhaseWitness::ignore);
        t.method("onMouseUpAsButton", &PhaseWitness::ignore);
        t.method("step", &PhaseWitness::step);
    }
    std::vector<std::string>* out = nullptr;
    std::shared_ptr<platform::VideoPlayback> video;
    NavMeshAgent* agent = nullptr;
    float agentXAtUpdate = 0;

    void update() override {
        if (agent) agentXAtUpdate = agent->transform()->position().x;
    }
    void OnPress(bool down) {
        if (down) out->push_back(std::string("ui events, video ") + (video->isDone() ? "ended" : "playing"));
    }
    void onMouseDown() { out->push_back(std::string("pointer events, video ") + (video->isDone() ? "ended" : "playing")); }
    void step() {
        bool moved = agent->transform()->position().x != agentXAtUpdate;
        out->push_back(std::string("clip event, agent ") + (moved ? "moved" : "not moved yet"));
    }
    void ignore() {}
};
ENGINE_COMPONENT(PhaseWitness)

// Hears when audio reaches the device.
class Ear : public AudioBackend {
public:
    explicit Ear(std::vector<std::string>* out) : out_(out) {}
    int play(const std::filesystem::path&, float, bool) override {
        out_->push_back("audio starts");
        return 1;
    }
    void stop(int) override {}
    void pause(int, bool) override {}
    void setVolume(int, float) override {}
    bool playing(int) const override { return true; }

private:
    std::vector<std::string>* out_;
};

}  // namespace

TEST(FrameOrder, InputRunsUiEventsThenPointerEventsThenVideos) {
    TestLoop loop;
    platform::Platform::install(std::make_unique<platform::Platform>());
    loop.writeContent("Resources/Video/flash.json", R"({"length": 0})");
    auto& w = loop.world();
    std::vector<std::string> out;
    platform::Platform::current().playVideo(w, "flash", false);  // the videos' hook comes first
    loop.step();
    auto* cam = loop.create("Cam");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    auto* target = loop.create("Target");
    target->transform()->setPosition({0, 0, 10});
    target->addComponent<BoxCollider>();  // the pointer events' hook next
    auto* witness = target->addComponent<PhaseWitness>();
    witness->out = &out;
    ui::UIEvents::of(w);  // the UI events' hook last
    loop.step();

    // A press the UI does not take goes on to the world picker: both see it, and a video that
    // ends this frame has not ended for either.
    witness->video = platform::Platform::current().playVideo(w, "flash", false);
    w.input().tap({568, 320});
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"ui events, video playing", "pointer events, video playing"}));
    EXPECT_TRUE(witness->video->isDone());
}

TEST(FrameOrder, AnimationPhaseMovesAgentsBeforeClipsFireTheirEvents) {
    TestLoop loop;
    loop.writeContent("Resources/Anim/probe.json",
                      R"({"clips": [{"name": "beat", "length": 1, "events": [{"time": 0.01, "function": "step"}]}]})");
    std::vector<std::string> out;
    auto* hero = loop.create("Hero");
    hero->setActive(false);
    auto* witness = hero->addComponent<PhaseWitness>();
    witness->out = &out;
    auto* anim = hero->addComponent<Animation>();
    anim->clipList.path = "Anim/probe";
    anim->playAutomatically = false;
    hero->setActive(true);  // the animation's hook first

    auto* ground = loop.create("Ground");
    auto* area = ground->addComponent<NavArea>();
    area->size = {40, 40};
    area->setEnabled(false);
    area->setEnabled(true);
    auto* unit = loop.create("Unit");
    unit->transform()->setPosition({-10, 0, 0});
    witness->agent = unit->addComponent<NavMeshAgent>();  // the navigation's hook next
    ASSERT_TRUE(witness->agent->setDestination({10, 0, 0}));
    loop.step(30);  // under way

    ASSERT_TRUE(anim->play("beat"));
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"clip event, agent moved"}));
}

TEST(FrameOrder, RenderPhaseDrawsTheFrameBeforeDueAudioStarts) {
    TestLoop loop;
    loop.writeContent("audio.json", R"({"clips": {"Sound/beep": 1}})");
    loop.writeContent("Resources/Sound/beep.wav", "RIFF");
    auto& w = loop.world();
    std::vector<std::string> out;
    AudioSystem::of(w).setBackend(std::make_unique<Ear>(&out));  // the audio's hook first
    auto* speaker = loop.create("Speaker")->addComponent<AudioSource>();
    speaker->setClip(AudioClip::load("Sound/beep"));
    auto& renderer = draw::FrameRenderer::of(w);  // the renderer's hook next
    renderer.setDrawEveryFrame(true);
    renderer.addPass(draw::FrameRenderer::kUiPass + 1, [&](draw::Canvas&) { out.push_back("frame drawn"); });

    speaker->playDelayed(0.01);  // due in this frame's render phase
    loop.step();
    EXPECT_EQ(out, (std::vector<std::string>{"frame drawn", "audio starts"}));
}
