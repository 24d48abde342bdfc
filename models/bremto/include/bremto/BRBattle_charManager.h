#pragma once
// The library's component for a character model in a library battle scene: it attaches the
// weapon (and, for classes 1 and 5, a mirrored off-hand copy) from the item registry by item
// code, gives every character a copy of the scene's shared effect set, plays clips by category
// through the animation-name registry (mirrored onto an optional UI copy of the model) and plays
// a death clip from a rotation of three shared by all characters. A character's object name is
// its six-digit code; its third character is the class.
#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Material;
class Renderer;
}

namespace models::bremto {

class BRBattle_charManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BRBattle_charManager>& t);
    static engine::Ref<engine::GameObject> effectSet;
    static int deadIndex;
    static constexpr double kStartDelay = 0.1;
    static constexpr double kShadowDelay = 2.0;

    BRBattle_charManager();

    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void itemSet(std::string code);
    void itemSet(const std::string& code, const std::shared_ptr<engine::Material>& material);
    // The main-hand item's first child gets the material (and the off-hand's for class '1');
    // without an attached item nothing changes.
    void itemMaterialSet(const std::shared_ptr<engine::Material>& material);
    void smr_MaterialSet(const std::shared_ptr<engine::Material>& material);
    void effectSetting(const std::vector<std::string>& names);
    void animation_Play(std::string category);
    void aniamtion_p(int clip);
    void animation_ModeSet(const std::string& category, engine::WrapMode mode);
    void animation_ModeSet_Default(std::string category) { animation_ModeSet(category, engine::WrapMode::Default); }
    void animation_ModeSet_Once(std::string category) { animation_ModeSet(category, engine::WrapMode::Once); }
    void animation_ModeSet_Loop(std::string category) { animation_ModeSet(category, engine::WrapMode::Loop); }
    void animation_ModeSet_PingPong(std::string category) { animation_ModeSet(category, engine::WrapMode::PingPong); }
    std::string aniCategoryGet(const std::string& category) const;
    void uiObjectSet(engine::GameObject* ui) { uiobject = engine::Ref<engine::GameObject>(ui); }
    void die();
    void re_gen();
    void Destroy();

    engine::Routine dieCoroutine();
    engine::Routine startSetting();

    // The class digit of the object's name (its third character), or -1.
    int classDigit() const;

    std::string playAniName;
    bool isDie = false;
    std::string weaponName;
    engine::Ref<engine::GameObject> uiobject;
    engine::Ref<engine::Renderer> smr;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::Transform> myTansform;
    engine::Ref<engine::Animation> myAnimation;
    engine::Ref<engine::Transform> item1_parent;
    engine::Ref<engine::Transform> item2_parent;
    engine::Ref<engine::Transform> skill1, skill2, skill3, fireItemStartPosition;
    engine::Ref<engine::Transform> effect;
    bool isIdle = true;
    std::string item;
    std::vector<std::string> deadString;

private:
    std::string plainName() const;
    void showParts(bool on);
    void playOnUi(const std::string& clip);
};

}  // namespace models::bremto
