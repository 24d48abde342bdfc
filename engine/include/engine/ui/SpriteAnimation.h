#pragma once
// Plays the sprites of its sprite's atlas whose names start with a prefix, in name order, at a
// number of frames per second (scaled time), looping or stopping on the last frame.
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine::ui {

class SpriteAnimation : public Behaviour {
public:
    static void describe(TypeInfo<SpriteAnimation>& t);

    int framesPerSecond() const { return fps_; }
    void setFramesPerSecond(int f) { fps_ = f < 0 ? 0 : f; }
    const std::string& namePrefix() const { return prefix_; }
    void setNamePrefix(const std::string& p);
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    bool isPlaying() const { return playing_; }
    int frameIndex() const { return index_; }
    const std::vector<std::string>& frames() const { return frames_; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void resetToBeginning();
    // Reads the frame names again (after an atlas change).
    void rebuildFrames();

    void start() override;
    void update() override;

private:
    void show();
    int fps_ = 30;
    std::string prefix_;
    bool loop_ = true;
    bool snap_ = true;  // size the sprite to each frame
    bool playing_ = true;
    int index_ = 0;
    double elapsed_ = 0;
    std::vector<std::string> frames_;
};

}  // namespace engine::ui
