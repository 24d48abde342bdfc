// The library's clip players and its sprite key-frame animation on a world of their own.
#include "bremto/AnimationPlayer.h"
#include "bremto/Ani1.h"
#include "bremto/BRSpriteAnimation.h"
#include "bremto/DNAani.h"
#include "bremto/OvrinBattlePoket.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::bremto::AnimationType;
using models::bremto::BRSpriteAnimation;

// Clips of one second, except "DNA1" (0.5 s) and "32" (0.5 s).
constexpr const char* kClips = R"({"clips": [
  {"name": "32", "length": 0.5}, {"name": "11", "length": 1},
  {"name": "DNA1", "length": 0.5}, {"name": "DNA2", "length": 1},
  {"name": "1", "length": 1}, {"name": "2", "length": 1}, {"name": "Open", "length": 1}]})";

// Holds the content files that the clip and sprite tests share. They are written in the
// constructor, so they are in place before a test instantiates a prefab or sets an atlas.
struct LibraryClips : ::testing::Test {
    LibraryClips() {
        loop.writeContent("Resources/QD/Anim/Library.json", kClips);
        // The names stand as c, a, b on purpose for the name test, which expects them back as a,
        // b, c. Sprite "a" has the 30 by 40 size that the key-frame test later reads from the
        // widget.
        loop.writeContent("Resources/Atlas/Marks/Marks.atlas", R"({"texture": "Atlas/Marks/Marks", "sprites": [
            {"name": "c", "width": 10, "height": 20}, {"name": "a", "width": 30, "height": 40}, {"name": "b"}]})");
    }
    // An object with the clip list and the component C, started.
    template <class C>
    C* withClips(const std::string& name) {
        // With playAutomatically off, a clip seen playing in a test was started by the component C
        // and not by the Animation itself.
        loop.writeContent("Resources/QD/Prefab/" + name + ".prefab",
                          R"({"name": ")" + name + R"(", "components": [{"type": "Animation",
                             "fields": {"clipList": "QD/Anim/Library", "playAutomatically": false}}]})");
        engine::GameObject* g = loop.world().instantiate("QD/Prefab/" + name);
        // C is added after the prefab is instantiated, so the Animation is already on the object
        // when C arrives.
        auto* c = g->addComponent<C>();
        return c;
    }
    static engine::Animation* anim(engine::Component* c) { return c->gameObject()->getComponent<engine::Animation>(); }
    // Turns seconds into whole frames at 60 a second. The added 0.5 rounds to the nearest frame
    // where the cast alone would cut off: 1.05 s gives 63 frames even if the product falls just
    // under 63.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::TestLoop loop;
};

TEST_F(LibraryClips, Ani1PlaysItsOpeningOnceAndThenLoopsTheIdle) {
    auto* a = withClips<models::bremto::Ani1>("Ani1");
    loop.step();
    EXPECT_TRUE(anim(a)->isPlaying("32"));
    // "32" lasts 0.5 s, so 0.6 s reaches past its end and into "11".
    run(0.6);
    EXPECT_FALSE(anim(a)->isPlaying("32"));
    EXPECT_TRUE(anim(a)->isPlaying("11"));
    run(2.5);  // looping: still playing long after its one-second length
    EXPECT_TRUE(anim(a)->isPlaying("11"));
}

TEST_F(LibraryClips, DNAaniQueuesItsSecondClipBehindTheFirstOnEveryFrame) {
    auto* d = withClips<models::bremto::DNAani>("DNA");
    loop.step();
    EXPECT_TRUE(anim(d)->isPlaying("DNA1"));
    EXPECT_TRUE(anim(d)->isQueued("DNA2"));
    // "DNA1" ends after 0.5 s and the queued "DNA2" takes over. It would end near 1.5 s, so the
    // check after 1.8 s in all passes only if it was queued again meanwhile.
    run(0.6);
    EXPECT_TRUE(anim(d)->isPlaying("DNA2"));
    run(1.2);  // the clip once more after its end, queued again behind itself
    EXPECT_TRUE(anim(d)->isPlaying("DNA2"));
}

TEST_F(LibraryClips, AnimationPlayerPlaysItsClipByMessageAndNothingForAnEmptyName) {
    auto* p = withClips<models::bremto::AnimationPlayer>("Player");
    loop.step();
    engine::log::clearCaptured();
    // The clip comes from animationName and not from the message's argument. The name is still
    // unset here, so the call logs a line and starts nothing.
    p->gameObject()->sendMessage("animationPlay", engine::Value("ignored"), true);
    EXPECT_EQ(engine::log::capturedCount("AnimationName : NULL"), 1u);
    EXPECT_FALSE(anim(p)->isPlaying());
    p->animationName = "Open";
    p->gameObject()->sendMessage("animationPlay", engine::Value("ignored"), true);
    EXPECT_TRUE(anim(p)->isPlaying("Open"));
    // The count is still one, so the call that played "Open" logged no further complaint.
    EXPECT_EQ(engine::log::capturedCount("AnimationName : NULL"), 1u);
}

TEST_F(LibraryClips, ThePocketOpensFiveSecondsAfterItsLastEnablingAndClosesBackwards) {
    auto* pocket = withClips<models::bremto::OvrinBattlePoket>("Pocket");
    loop.step();
    run(3);
    // By the check below 7.5 s have passed since the first enabling but only 4.5 s since the
    // second. A wait that went on from the first one would already have started clip "1".
    pocket->gameObject()->setActive(false);
    pocket->gameObject()->setActive(true);  // the wait starts over
    run(4.5);
    EXPECT_FALSE(anim(pocket)->isPlaying());
    // Now 5.5 s after the last enabling: "1" started at 5 s and lasts one second, so it is about
    // half way through.
    run(1);
    EXPECT_TRUE(anim(pocket)->isPlaying("1"));
    EXPECT_EQ(models::bremto::OvrinBattlePoket::my.get(), pocket);
    run(1);
    EXPECT_TRUE(anim(pocket)->isPlaying("2"));
    // At about 7.55 s "2" has ended too and "1" runs again at speed -1, from its end towards zero.
    // That is why its time must be below its full length of 1.0.
    run(1.05);
    auto* back = anim(pocket)->state("1");
    EXPECT_TRUE(back->enabled);
    EXPECT_FLOAT_EQ(back->speed, -1.0f);
    EXPECT_LT(back->time(), 1.0);
    // The 1.0 equals the length the clip list gives "2". A name without a clip answers 0.
    EXPECT_FLOAT_EQ(pocket->getAniTime("2"), 1.0f);
    EXPECT_FLOAT_EQ(pocket->getAniTime("none"), 0.0f);
}

// ---- sprite key frames -------------------------------------------------------------------------

struct SpriteFrames : LibraryClips {
    // n key frames of 0.1 s named "0", "1", ... on a sprite widget.
    BRSpriteAnimation* marks(int n, AnimationType type, int startIndex) {
        engine::GameObject* g = loop.create("Mark");
        g->addComponent<engine::ui::Sprite>();
        auto* a = g->addComponent<BRSpriteAnimation>();
        // The fields are filled in before the caller's first loop.step(), so they are complete
        // when the component starts.
        a->type = type;
        a->startIndex = startIndex;
        for (int i = 0; i < n; ++i) {
            models::bremto::UISpriteAnimationData frame;
            frame.atlasName = "Atlas/Marks/Marks";
            // The name is the frame's index, which lets shown() turn a sprite name back into a
            // number.
            frame.spriteName = std::to_string(i);
            frame.time = 0.1f;
            a->spriteAnimationData.push_back(frame);
        }
        return a;
    }
    // The frames shown over `seconds`, one entry per change of sprite.
    std::vector<int> shown(BRSpriteAnimation* a, double seconds) {
        std::vector<int> seen;
        auto* sprite = a->gameObject()->getComponent<engine::ui::Sprite>();
        // The sprite on show before the first step is the starting point and is not recorded. Only
        // changes from it count.
        std::string last = sprite->spriteName();
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            loop.step();
            // Consecutive frames of one sprite are told apart by the frame time passing.
            if (sprite->spriteName() != last) seen.push_back(std::stoi(sprite->spriteName()));
            // Each sprite name has to be a number here, since std::stoi throws on other text.
            // Frames named "a" or "b" therefore cannot be used with shown().
            last = sprite->spriteName();
        }
        return seen;
    }
};

TEST_F(SpriteFrames, EachModeShowsItsFramesInItsOrder) {
    // In the forward modes startIndex counts from 1: single with four frames and start 3 begins at
    // index 2 and wraps round to 2, 3, 0, 1. The backwards case begins at the last index, 3,
    // although its start is 2.
    struct Case {
        AnimationType type;
        int frames, startIndex;
        std::vector<int> expected;
    } cases[] = {
        {AnimationType::single, 4, 3, {2, 3, 0, 1}},
        {AnimationType::loop, 3, 2, {1, 2, 0, 1, 2, 0, 1}},
        {AnimationType::pingpong, 3, 1, {0, 1, 2, 1, 0, 1, 2}},
        {AnimationType::back, 4, 2, {3, 2, 1, 0}},
        // From the last frame back and forth turns there instead of stepping past the end.
        {AnimationType::pingpong, 3, 3, {2, 1, 0, 1, 2, 1, 0}},
        // A start past the frames is taken as the last one.
        {AnimationType::single, 3, 9, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        BRSpriteAnimation* a = marks(c.frames, c.type, c.startIndex);
        loop.step();
        a->gameObject()->sendMessage("aniplay", engine::Value(a->gameObject()), true);  // as a button sends it
        // Longer than the frames take: once and backwards end after their last frame, the
        // others go on.
        std::vector<int> seen = shown(a, 0.15 * static_cast<double>(c.expected.size()));
        const bool ends = c.type == AnimationType::single || c.type == AnimationType::back;
        // Compares two truths, so it checks both directions. Seven expected entries run for 1.05
        // s, which at 0.1 s a frame gives about ten changes, so an endless mode must not match in
        // length, while an ending one must match exactly.
        EXPECT_EQ(seen.size() == c.expected.size(), ends) << static_cast<int>(c.type) << " saw " << seen.size();
        // Cuts the surplus of the endless modes. The min keeps a sequence that is too short from
        // being padded with zeros, which would read as frame 0.
        seen.resize(std::min(seen.size(), c.expected.size()));
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type) << " from " << c.startIndex;
        // The object goes before the next case, so two animations never run side by side.
        loop.world().destroy(a->gameObject());
        loop.step();
    }
}

TEST_F(SpriteFrames, ARequestIsTakenUpOnceOnTheNextFrameAndAnUnknownTypeOnlyClearsIt) {
    BRSpriteAnimation* a = marks(3, AnimationType::loop, 1);
    loop.step();
    a->aniplay();
    // Two requests within one frame must end as one routine. aniplay() starts none itself, which
    // is why the count is still zero until the next step.
    a->aniplay();
    EXPECT_EQ(a->runningRoutines("aniLoopPlay"), 0u);
    loop.step();
    EXPECT_EQ(a->runningRoutines("aniLoopPlay"), 1u);
    EXPECT_FALSE(a->isPlay);

    // The value 7 is none of the named modes. The request flag must still be cleared, or it would
    // be looked at again on each later frame.
    BRSpriteAnimation* odd = marks(3, static_cast<AnimationType>(7), 1);
    loop.step();
    odd->aniplay();
    loop.step();
    EXPECT_FALSE(odd->isPlay);
    for (const char* r : {"aniSinglePlay", "aniLoopPlay", "aniPingPongPlay", "aniBackPlay"})
        EXPECT_EQ(odd->runningRoutines(r), 0u) << r;
}

TEST_F(SpriteFrames, AKeyFrameSetsTheWidgetInItsOrderAndThePreviewsGoAtStart) {
    BRSpriteAnimation* a = marks(1, AnimationType::single, 1);
    auto& frame = a->spriteAnimationData[0];
    frame.spriteName = "a";
    frame.position = {5, 6, 0};
    frame.rot = {0, 0, 30};
    frame.scale = {2, 2, 1};
    frame.alpha = 0.3f;
    frame.color = {1, 0, 0, 0.8f};  // the colour comes after the alpha and wins
    frame.depth = 12;
    // The preview sprite sits on an object of its own. Starting the component must destroy that
    // object as well as clear the frame's pointer and gizmo flag.
    engine::GameObject* preview = loop.create("Preview");
    frame.setViewSprite(preview->addComponent<engine::ui::Sprite>());
    frame.isGizmoView = true;
    loop.step();
    EXPECT_EQ(frame.ViewSprite(), nullptr);
    EXPECT_FALSE(frame.IsGizmoView());
    EXPECT_EQ(loop.world().find("Preview"), nullptr);

    // Applies one key frame directly, with no routine running. The index counts from 0 here,
    // unlike startIndex.
    a->spriteSet(0);
    auto* sprite = a->gameObject()->getComponent<engine::ui::Sprite>();
    // The frame holds the resource path "Atlas/Marks/Marks", while the widget answers with the
    // atlas's own short name.
    EXPECT_EQ(sprite->atlasName(), "Marks");
    EXPECT_EQ(sprite->spriteName(), "a");
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.8f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    EXPECT_EQ(sprite->depth(), 12);
    EXPECT_EQ(sprite->width(), 30);  // its pixel size
    EXPECT_EQ(sprite->height(), 40);
    EXPECT_EQ(a->transform()->localPosition(), engine::Vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(a->transform()->localEulerAngles().z, 30.0f);
    EXPECT_EQ(a->transform()->localScale(), engine::Vec3(2, 2, 1));
}

TEST_F(SpriteFrames, TheSpriteNamesAreRebuiltOnlyWhenTheAtlasCountDiffers) {
    BRSpriteAnimation* a = marks(1, AnimationType::single, 1);
    EXPECT_TRUE(a->SpriteNames().empty());  // no atlas yet
    a->spriteSet(0);
    EXPECT_EQ(a->SpriteNames(), (std::vector<std::string>{"a", "b", "c"}));
    // Marks the cached list by hand. A rebuild would bring back "a", so "kept" shows that the
    // cache was returned.
    a->mSpriteNames[0] = "kept";
    EXPECT_EQ(a->SpriteNames()[0], "kept");  // same count: not rebuilt
    // Two cached names against three in the atlas force a rebuild, which also drops the "kept"
    // entry.
    a->mSpriteNames.pop_back();
    EXPECT_EQ(a->SpriteNames(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
