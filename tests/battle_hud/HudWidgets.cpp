/*
 * Builds widgets and units into a HudFixture that already stands, for tests that need more than
 * the bare HUD. Each widget function lays out the child objects first and adds the widget's own
 * component last, then returns that component for the test to drive. Widget paths hang below the
 * HUD object, while units are separate scene objects that share one state graph. The functions at
 * the end read the result back by path, giving null or false where nothing is found.
 */
#include "HudWidgets.h"

#include "HudFixture.h"
#include "battle/CharBattle.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleHpGage.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BossGageBar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "bremto/OvrinChar.h"
#include "shell/SheetFixture.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/Vector3Parameter.h"
#include "support/ObjectPath.h"

#include <memory>

namespace tests {

namespace {

engine::GameObject* child(HudFixture& f, engine::GameObject* under, const std::string& path) {
    return objectPath(f.loop, under, path);
}

// Adds a Sprite without looking for one already there, so it is meant to be called once per path.
// The sprite is returned so that callers can go on to set its fill, alpha, depth or visibility.
engine::ui::Sprite* sprite(HudFixture& f, engine::GameObject* under, const std::string& path, const std::string& name) {
    auto* s = child(f, under, path)->addComponent<engine::ui::Sprite>();
    s->setSpriteName(name);
    return s;
}

void label(HudFixture& f, engine::GameObject* under, const std::string& path) {
    child(f, under, path)->addComponent<engine::ui::Label>();
}

engine::GameObject* hudChild(HudFixture& f, const std::string& path) { return child(f, f.hud->gameObject(), path); }

}  // namespace

void addSkillRows(HudFixture& f) {
    auto& store = shelltest::tableStore(f.loop);
    // Replaces the whole "activeskill" sheet in the store. Only the first row has an image index
    // other than "-1", and the Korean and English texts differ, so a test can tell which column
    // was shown.
    store.xmlData["activeskill"] = shelltest::sheetOf(
        {"idataindex", "iiconindex", "icooltime", "iuse", "svoicesound", "sdiscription", "sdiscriptioneng", "iimageindex"},
        {{"00000101", "17060001", "30", "2", "voice_01", "큰 피해", "Big hit", "16060001"},
         {"00000102", "17060002", "12", "1", "voice_02", "회복", "Heal", "-1"},
         {"00000103", "17060003", "30", "0", "voice_03", "방패", "Shield", "-1"}});
}

// The number becomes part of the object name: 2 makes "SkillIcon2". The button comes back
// inactive, so a test has to activate it before it can be seen.
battle_hud::BattleSkillIcon* addSkillButton(HudFixture& f, int number) {
    engine::GameObject* parent = hudChild(f, battle_hud::BattleSkillIcon::kParent);
    // The hint belongs to the common parent and not to a single button. The first call builds it;
    // later calls find it and don't add its labels a second time.
    if (!parent->transform()->find("Tuto_Label01")) {
        engine::GameObject* hint = child(f, parent, "Tuto_Label01");
        hint->addComponent<engine::ui::Label>();
        label(f, hint, "Tuto_Label02");
        hint->setActive(false);
    }
    engine::GameObject* b = child(f, parent, "SkillIcon" + std::to_string(number));
    sprite(f, b, "Skill", "17060001");
    child(f, b, "Skill")->addComponent<engine::ui::ButtonScale>();
    sprite(f, b, "Select", "Skill_Select")->gameObject()->setActive(false);
    // A fill of 0 draws nothing of the overlay, so the button starts without a visible cooldown.
    // Its sprite name is the icon's name with an underscore at the end.
    sprite(f, b, "CoolTime/CoolSprite", "17060001_")->setFillAmount(0);
    label(f, b, "CoolTime/CoolLabel");
    auto* anim = sprite(f, b, "SKillEffect", "Skill_Ready")->gameObject()->addComponent<engine::Animation>();
    // Each clip lasts 0.5 seconds, which is the time a test has to let pass for one of them to
    // play out at normal speed.
    for (const char* clip : {"01", "02"}) {
        engine::AnimationClip c;
        c.name = clip;
        c.length = 0.5f;
        anim->addClip(c, clip);
    }
    sprite(f, b, "sChar/char", "17090101")->gameObject()->setActive(false);
    sprite(f, b, "sChar/back", "IconEl_1")->gameObject()->setActive(false);
    // Added while the object is still active and after all its children are in place; the object
    // is hidden only then.
    auto* button = b->addComponent<battle_hud::BattleSkillIcon>();
    b->setActive(false);
    return button;
}

// Follows the same order as addSkillButton: children, then the component, then hidden. The numbers
// name the objects, so two icons need different ones.
battle_hud::BattleCharIcon* addCharIcon(HudFixture& f, int number) {
    engine::GameObject* i = child(f, hudChild(f, battle_hud::BattleCharIcon::kParent), "CharIcon" + std::to_string(number));
    sprite(f, i, "Back", "IconEl_1");
    sprite(f, i, "Char", "17090101");
    sprite(f, i, "HpBar/backbar", "Icon_HpBack");
    sprite(f, i, "HpBar/bar", "Icon_Hp");
    // Made invisible through alpha and not by deactivating it, so the object stays active and a
    // test can watch the alpha change.
    sprite(f, i, "HpBar/lightbar", "Icon_HpLight")->setAlpha(0);
    sprite(f, i, "Select", "Icon_Select")->gameObject()->setActive(false);
    auto* icon = i->addComponent<battle_hud::BattleCharIcon>();
    i->setActive(false);
    return icon;
}

// The side letter appears twice in each path: "L" gives "LGageFrame/LBackGageBar",
// "LGageFrame/LGageBar" and "LGageFrame/Lhp". Unlike the buttons and icons, the gauge is left
// active.
battle_hud::BattleHpGage* addTeamGauge(HudFixture& f) {
    engine::GameObject* g = hudChild(f, "BattleHpBar/Battle_Gage");
    for (const char* side : {"L", "R"}) {
        const std::string frame = std::string(side) + "GageFrame/";
        sprite(f, g, frame + side + "BackGageBar", "Gage_Back");
        sprite(f, g, frame + side + "GageBar", "Gage_Bar");
        label(f, g, frame + side + "hp");
    }
    return g->addComponent<battle_hud::BattleHpGage>();
}

battle_hud::BossGageBar* addBossBar(HudFixture& f) {
    engine::GameObject* g = hudChild(f, "bossGageBar");
    for (const char* l : {"name", "curHp", "maxHp"}) label(f, g, std::string("BossGageBarFrame/") + l);
    // The four gauges below get depths 10, 20, 30 and 40, so 35 puts the damage sprite between the
    // third and the fourth.
    sprite(f, g, "BossGageBarFrame/GageDamage", "Boss_GageDamage")->setDepth(35);
    for (int i = 1; i <= 4; ++i)
        sprite(f, g, "BossGageBarFrame/Gage" + std::to_string(i), "Boss_Gage" + std::to_string(i))->setDepth(10 * i);
    return g->addComponent<battle_hud::BossGageBar>();
}

// Steps the whole loop once, so units added earlier and the rest of the scene move on by a frame
// as well. Tests that count frames or time should add their units first.
battle::CharBattle* addUnit(HudFixture& f, const std::string& name, const std::string& tag, engine::Vec3 at, int hp) {
    namespace sm = StateMachine;
    // Built on the first call and then handed to each unit. Parameter values are read through the
    // unit's runner, in unitParameter, and not from this shared object.
    static std::shared_ptr<sm::StateMachine> graph = [] {
        auto g = std::make_shared<sm::StateMachine>();
        g->name = "Unit";
        g->AddState<sm::State>("Idle", "idle");
        g->AddParameter<sm::BoolParameter>("isAI")->SetValue(true);
        g->AddParameter<sm::BoolParameter>("isPlayerMove");
        g->AddParameter<sm::BoolParameter>("AnyState");
        g->AddParameter<sm::Vector3Parameter>("MoveV3");
        return g;
    }();
    engine::GameObject* g = f.loop.create(name);
    g->transform()->setPosition(at);
    auto* model = g->addComponent<models::bremto::OvrinChar>();
    model->charType = models::bremto::OvrinChar::Type::Monster;
    // Only the tag "Enumy" makes an enemy model; "My" and "Boss" both leave this false.
    model->isEnumy = tag == "Enumy";
    g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    auto* unit = g->addComponent<battle::CharBattle>();
    g->setTag(tag);
    f.loop.step();
    // A flat list in which names and values alternate. It is set after the step above, on a unit
    // that has already started.
    unit->setParameters({"hp", std::to_string(hp), "att", "100", "def", "0", "mdef", "0"});
    return unit;
}

// `name` must be a parameter of the graph built in addUnit, because the lookup result is used
// directly. Boxing lets one function return both the bool and the vector parameters.
engine::Value unitParameter(battle::CharBattle* unit, const std::string& name) {
    auto* runner = unit->gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    return runner->executingStateMachine->GetPrameter(name)->Boxed();
}

// Null means either that the object is missing or that it has no sprite; labelAt works the same
// way.
engine::ui::Sprite* spriteAt(engine::GameObject& g, const std::string& path) {
    engine::Transform* t = g.transform()->find(path);
    return t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
}

engine::ui::Label* labelAt(engine::GameObject& g, const std::string& path) {
    engine::Transform* t = g.transform()->find(path);
    return t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
}

// False covers a missing object as well as one hidden by itself or by a parent, so check with
// spriteAt or labelAt when the difference matters.
bool shownAt(engine::GameObject& g, const std::string& path) {
    engine::Transform* t = g.transform()->find(path);
    return t && t->gameObject()->activeInHierarchy();
}

}  // namespace tests
