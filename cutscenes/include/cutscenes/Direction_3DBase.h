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

protected:
    // The direction camera's clips; none when the camera has no animation.
    engine::Animation* cameraAnimation() const;
    // A monster from `templateName` under `parent` with the given local pose, active, with an
    // initialised mover that reports its arrival or not, appended to the monsters (an empty entry
    // when the template is missing, logged).
    engine::GameObject* placeMonster(const std::string& templateName, engine::Transform* parent, engine::Vec3 position,
                                     engine::Vec3 euler, engine::Vec3 scale, bool reports);

private:
    void placeHero(size_t i, engine::Transform* marker, int clipCount);
    void placeGroup(engine::Transform* group, const std::string& strAni);
    void stand(bool battle);
    void turnSpeaker(engine::GameObject* speaker);
    float cameraClipLength(const std::string& clip);
};

}  // namespace cutscenes
