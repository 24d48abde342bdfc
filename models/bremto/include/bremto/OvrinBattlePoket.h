#pragma once
// A scene-bound pocket that opens on its own: 5 s after it is enabled it plays clip "1", then
// "2", then "1" backwards (routine "enable"); enabling it again starts over from the wait.
// `move` slides it to a local position in 5 s.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class Animation;
}

namespace models::bremto {

class OvrinBattlePoket : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<OvrinBattlePoket>& t);
    static constexpr double kWait = 5.0;
    static constexpr double kMoveTime = 5.0;

    // The last pocket whose routine started.
    static engine::Ref<OvrinBattlePoket> my;

    void start() override;
    void onEnable() override;

    void move(engine::Vec3 pos);
    // The clip's length in seconds, 0 without that clip.
    float getAniTime(const std::string& aniName);
    // Speed -1 from the end when isBackPlay, else speed 1 from the start.
    void aniSetting(const std::string& aniName, bool isBackPlay);

    engine::Animation* Ani();
    engine::Transform* Tra();

    engine::Vec3 startPos{};

private:
    engine::Routine enable();
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Transform> mTra;
};

}  // namespace models::bremto
