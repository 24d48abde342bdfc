#pragma once
// The base of the 3D story cut-scenes: an animated direction camera "D_Camera_move" and empty
// markers. Heroes stand where the markers under "Pos/MyPos" stand, monster groups where those
// under "Pos/EnumyPos" stand (each group's own children mark its extra monsters), and "Pos/MovPos"
// holds the points actors walk to. Each row of the dialogue sheet may play one camera clip
// ("icamera"), turn the speaker ("idirection") and make it walk, run or stand battle-ready
// ("iaction", "imove"); the row's bubble opens once its clip has played.
#include "cutscenes/Direction_Base.h"
#include "engine/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Animation;
}

namespace cutscenes {

class Direction_3DBase : public Direction_Base {
public:
    static void describe(engine::TypeInfo<Direction_3DBase>& t);

    static constexpr float kCameraDepth = 51;
    // The clip count a hero takes when the scene's list names none for its marker.
    static constexpr int kDefaultClipCount = 46;
    static constexpr const char* kCamera = "D_Camera_move";

    // Marker name to monster template; scene scripts fill it before `AddNpc`.
    std::map<std::string, std::string> _dicMonIdx;

    // The common set-up, then the direction camera (depth 51, every clip stopped).
    void Init();
    // One hero per child of "Pos/MyPos", in order; entry i of the counts arms hero i.
    virtual void AddCharacter(const std::vector<int>& narrCharAniCnt);
    // Every hero calm (respectively battle-ready), playing its idle.
    void CharDefaultStand();
    void CharBattleStand();
    // The monster groups of "Pos/EnumyPos", each monster playing the clip of `strAni`.
    void AddNpc(const std::string& strAni);
    // The row's turn, the scene's own actions, then the speaker's walk, run or stance.
    void CharAniMove();

    engine::Routine CameraAni() override;
    // "Character/" + id for a hero, "Pos/EnumyPos/" + id + "/" + id for a monster.
    std::string BubbleChar() override;

    void onDestroy() override;

    // The weapon template of a class digit in standing mode or without an owned hero; "" none.
    static std::string standardWeapon(int classDigit);
    static bool isHeroId(const std::string& id);

protected:
    // Hero n and monster n; none (logged) when the scene holds no such actor.
    engine::GameObject* hero(size_t n) const;
    engine::GameObject* monster(size_t n) const;
    // The direction camera's clips; none when the camera has no animation.
    engine::Animation* cameraAnimation() const;
    // Plays the clip that the asset hub gives for `category` on the actor's own animation.
    static void playOwnAnimation(engine::GameObject* actor, const std::string& category);
    // Walks (or runs, "Move01") the actor to a point with its mover.
    void walkTo(engine::GameObject* actor, engine::Vec3 point, const std::string& animation) const;

private:
    // A copy of the template under `parent`, without the parts only battles use, "(Clone)" off
    // its name and a mover of its own; none (logged) when the template is missing.
    engine::GameObject* copyActor(const std::string& templateName, engine::Transform* parent) const;
    void placeHero(size_t i, engine::Transform* marker, int clipCount);
    void armHero(engine::GameObject* actor, const std::string& id, int owned, int clipCount) const;
    void placeGroup(engine::Transform* group, const std::string& strAni);
    void stand(bool battle);
    void turnSpeaker(engine::GameObject* speaker);
    float cameraClipLength(const std::string& clip);
};

}  // namespace cutscenes
