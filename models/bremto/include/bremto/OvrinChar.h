#pragma once
// The library's character model on the root of a unit model: weapon anchors, shadow, gauge and
// projectile anchors, popup placement; it dresses the model with a weapon (and, for hero models,
// the numbered clips of its animation template), plays clips by category and turns its clips'
// animation events into messages to the battle unit on the same object. Camera moves, speed
// changes and resets follow the camera owner rule (`curTweenObject`, one holder at a time).
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
struct Template;
}

namespace models::bremto {

class OvrinChar : public engine::Behaviour {
public:
    enum class Type { Character = 0, Monster = 1, Boss = 2 };
    enum class Element { Fire = 0, Water = 1, Wind = 2, Eath = 3 };

    static void describe(engine::TypeInfo<OvrinChar>& t);
    // The unit that holds the battle camera among the library's models.
    static engine::Ref<engine::GameObject> curTweenObject;
    static constexpr int kDefaultClipCount = 40;

    OvrinChar();

    // Clip set-up with up to aniNum clips, then the weapon (and the off-hand copy of two-weapon
    // kinds). An index shorter than six characters or without a digit at position 3 is logged and
    // attaches nothing.
    void weaponSet(std::string weaponName);
    void weaponSet(const std::string& weaponName, int aniNum);
    virtual void charAniSet(int weaponType, int aniNum);
    virtual void animationPlay(std::string animationName);
    void weaponRemove();
    void transformReset();
    void init() {}
    engine::Transform* MTransform();
    float PopupMonsterScale() const { return popupMonsterScale; }
    float PopupMonsterRotY() const { return popupMonsterRotY; }
    engine::Vec3 PopupLocalPos() const { return popupLocalPos; }
    void aniNameBind(std::string name) { aniName = std::move(name); }
    virtual void aniSpeedControl(float aniSpeed);

    // Animation event operations.
    virtual void ovrinCharEvent(std::string EventName);
    void cameraShake();
    void cameraMove();
    void rangeSkillObjectMove();
    virtual void rangeSkillObjectFireTarget();
    void rangeSkillObjectFireAdd();
    void gameSpeedControl(float speed);
    void cameraReset();

    void onDisable() override;
    void onDestroy() override;

    // The animation template of a model: its name followed by the weapon type in two digits, or
    // none (logged) when it is missing or has no clips. The answer is a live copy the caller
    // destroys.
    static engine::GameObject* animationSource(engine::GameObject& model, int weaponType);
    // The two-digit clip name of a clip number ("01").
    static std::string clipName(int i);
    // The logged line of a category missing from the animation-name dictionary.
    static void logMissingCategory(const std::string& objectName, const std::string& category);

    Type charType = Type::Character;
    std::vector<engine::Ref<engine::Transform>> weaponParent;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::Transform> barGageTra;
    engine::Ref<engine::Transform> damageFontPos;
    engine::Ref<engine::Transform> mTra;
    Element element = Element::Fire;
    bool isEnumy = false;
    bool isBattleChar = false;
    engine::Ref<engine::Transform> rangeObjectStartTra;
    float popupMonsterScale = 1;
    float popupMonsterRotY = 0;
    engine::Vec3 popupLocalPos{};
    std::string aniName;
    engine::Vec3 moveTargetLocalPos{};
    float moveTime = 0;
    float shakeValue = 0;
    float shakeTime = 0;

protected:
    // The camera holder this kind of model shares.
    virtual engine::Ref<engine::GameObject>& owner() const;
    void sendShake(float value, float time);
    void sendCameraMove(float time, engine::Vec3 pos);
    void sendSkillObjectMove(float time, engine::Vec3 pos);

private:
    void attachWeapon(const std::string& templateName, size_t slot);
    bool offHandWanted(const std::string& weaponName, const std::string& offHand);
};

}  // namespace models::bremto
