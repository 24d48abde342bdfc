#pragma once
// The base of the 2D story cut-scenes: a map seen through its orthographic camera
// "Mapinfo/Game Camera". The scene script lists its heroes and its NPCs or monsters in two tables
// of places; the base spawns them facing each other (heroes under "Character", the others
// mirrored under "Monster"), zooms the camera slowly out at the start and in at the end, and lets
// each row wait a script-chosen time before the script's row actions run.
#include "cutscenes/Direction_Base.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace cutscenes {

// One actor of a 2D cut-scene.
struct T_CHAR_INFO {
    std::string strIdx;   // the sheet's eight-digit id (heroes go through `ChangeCharIdx`)
    engine::Vec3 vecPos;  // local position under "Character" or "Monster"
    int nAniCnt = 0;      // heroes: the clip count handed to the weapon set-up
};

class Direction_2DBase : public Direction_Base {
public:
    static void describe(engine::TypeInfo<Direction_2DBase>& t);

    static constexpr float kCameraDepth = 51;
    static constexpr float kBubbleOffset = 10;
    static constexpr float kZoomSeconds = 2.5f;
    static constexpr float kZoomStep = 0.5f;
    static constexpr float kHeroHeading = 120;
    static constexpr float kOtherHeading = -120;
    // A `MovePos` depth that keeps the actor's own.
    static constexpr float kOwnZ = -999;
    static constexpr const char* kCamera = "Mapinfo/Game Camera";

    std::vector<T_CHAR_INFO> _tCharInfo;
    std::vector<T_CHAR_INFO> _tMonInfo;
    engine::Ref<engine::GameObject> _objMainCamera;
    float _fCameraOrthSizeStandard = 0;
    float _fCameraOrthSize = 0;
    float _fCameraZoomTime = 0;
    float _fCameraZoomChkTime = 0;

    // The common set-up, then the map camera (depth 51) and the bubble's offset of 10.
    void Init();
    // Spawns the heroes of `_tCharInfo`, calm, silent, armed.
    void AddCharacter();
    // Every hero calm ("Idle03"), respectively battle-ready ("Dir02"), named by child i of
    // "Character".
    void CharDefaultStand();
    void CharBattleStand();
    // Spawns the actors of `_tMonInfo`, mirrored and silent: an NPC plays "Idle03", any other
    // `strAni`.
    void AddNpc(const std::string& strAni);
    // The same spawn without movers, each actor's own animation playing the asset hub's clip for
    // `strAni` ("Idle03" for an NPC): the dragon scenes' own.
    void AddNpcOnOwnAnimation(const std::string& strAni);
    // Row 0 and the filter's fade, then the opening zoom: 0.5 closer at once, back over 2.5 s.
    void StartDirection();
    // A linear change of the map camera's size by `fSize` over `fTime`, from the current size.
    void CameraZoom(float fTime, float fSize);
    // The seconds each row waits before its actions; 0 here.
    virtual float DirCameraAni() { return 0; }
    // A walk target for hero `nIdx` (or monster, `bChar` false): (fX, its local y, fZ), fZ
    // -999 meaning its own local z.
    engine::Vec3 MovePos(int nIdx, float fX, float fZ) const { return MovePos(nIdx, true, fX, fZ); }
    engine::Vec3 MovePos(int nIdx, bool bChar, float fX, float fZ) const;

    engine::Routine CameraAni() override;
    // "Character/" + id for a hero, "Monster/" + id otherwise.
    std::string BubbleChar() override;
    // The base's end fade and a zoom 0.5 closer over 2.5 s.
    void FadeFilter() override;
    // Hides the map camera and the UI camera and hands over.
    void EndDirection() override;

    void update() override;

    // NPC ids: 14000000 to 14999999.
    static bool isNpcId(const std::string& id);
    void onDestroy() override;

protected:
    // The map camera's component; none when the scene has none.
    engine::Camera* mapCamera() const;
    // One entry of `_tMonInfo` copied under "Monster", appended to `_lstMonTra`, heading -120 and
    // mirrored; none (logged) when its template is missing.
    engine::GameObject* placeOther(const T_CHAR_INFO& info);
    // Plays a clip on an actor's character model (the game's, else the library's), else nothing.
    static void playClip(engine::GameObject* actor, const std::string& clip);

private:
    void stand(bool battle);
};

}  // namespace cutscenes
