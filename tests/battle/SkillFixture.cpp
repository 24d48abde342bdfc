/*
 * Builds the scene each skill test starts from and resets the static state that would outlive it.
 * SetUp loads the skill, buff and text tables, creates the buff manager and the label pool, and
 * prepares the state graph and the player's info. Tests then add units with unit() or hero(),
 * which need that graph and info, and trigger a skill themselves. The result is read back through
 * param(), lost(), lastBuffTargets() and buffCount().
 */
#include "SkillFixture.h"

#include "TestParticipant.h"
#include "battle/Buff.h"
#include "battle/BuffManager.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/pool/Pool.h"
#include "models/MorvaneCharacters.h"
#include "shell/Char.h"
#include "shell/SheetFixture.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace tests {

namespace {

namespace sm = StateMachine;

// The names pair with the cells of kSkills by position, so a column added or moved here needs the
// same change in every row.
const std::vector<std::string> kSkillColumns{"idataindex", "iattribute", "iuse",       "itargetscale", "ibufftarget",
                                             "irestoration", "idamage",  "iability2",  "pratedamage",  "irecovery",
                                             "iability1",  "praterecovery", "ieffectindex"};
// Rows: key, attribute, use, radius, buff targets, buff indices, damage, its selector and rate,
// heal, its selector and rate, hit effect.
const std::vector<std::vector<std::string>> kSkills{
    {"00000101", "1", "0", "5", "7", "900", "100", "1", "1.5", "0", "0", "0", "-1"},
    {"00000102", "1", "0", "5", "1/5/7", "900/901", "100", "0", "0", "0", "0", "0", "-1"},
    {"00000103", "9", "0", "5", "-1", "-1", "0", "0", "0", "0", "0", "0", "-1"},
    {"00000104", "9", "1", "5", "-1", "-1", "0", "0", "0", "0", "0", "0", "-1"},
    {"00000105", "1", "0", "5", "5", "900", "0", "7", "0", "0", "5", "1", "-1"},
    {"00000106", "1", "0", "-1", "-1", "-1", "100", "0", "0", "50", "1", "0.5", "SkillHitFx"},
    {"00000107", "1", "0", "5", "-1", "-1", "7", "0", "0", "0", "0", "0", "NoSuchFx"},
    {"00000108", "1", "0", "5", "-1", "-1", "0", "7", "1", "0", "0", "0", "-1"},
};

const std::vector<std::string> kBuffColumns{"iindex",        "ilv",       "prate",         "itime",
                                            "iextrardinary", "pincrease", "prateincrease", "ibeneficial"};
// Buffs 900 and 901 are the ones the skill rows name. 5023 and 5011 have a "prate" below 1 unlike
// the rest, 5096 and 5196 share one "iextrardinary" value with different increases, and "50xx" has
// an "iextrardinary" that is not a number.
const std::vector<std::vector<std::string>> kBuffs{
    {"900", "1", "1", "10", "93", "0.1", "0", "1"},   {"901", "1", "1", "10", "94", "0.1", "0", "1"},
    {"5091", "1", "1", "10", "91", "0.1", "0", "1"},  {"5092", "1", "1", "10", "92", "-0.5", "0", "0"},
    {"5093", "1", "1", "10", "93", "0.25", "0", "1"}, {"5094", "1", "1", "10", "94", "1", "0", "1"},
    {"5095", "1", "1", "10", "95", "0.2", "0", "1"},  {"5096", "1", "1", "10", "96", "0.05", "0", "1"},
    {"5196", "1", "1", "10", "96", "0.1", "0", "1"},  {"5097", "1", "1", "10", "97", "0.3", "0", "1"},
    {"5098", "1", "1", "10", "98", "0.2", "0", "1"},  {"5023", "1", "0.1", "10", "23", "0", "0", "1"},
    {"5011", "1", "0.4", "10", "11", "0", "0", "0"},  {"50xx", "1", "1", "10", "x1", "0", "0", "0"},
};

}  // namespace

void SkillFixture::SetUp() {
    battle::BuffManager::buffList.clear();
    engine::log::clearCaptured();
    // The language is pinned because the rally text comes from a table with one column per
    // language and must not depend on the machine running the tests; TearDown withdraws the
    // setting.
    engine::platform::Platform::current().setSystemLanguage(10);
    battle::CharUnit::charUnitClear();
    loop.world().tags().addTag("My");
    loop.world().tags().addTag("Enumy");
    auto& store = shelltest::tableStore(loop);
    store.xmlData["activeskill"] = shelltest::sheetOf(kSkillColumns, kSkills);
    store.xmlData["buffextrardinary"] = shelltest::sheetOf(kBuffColumns, kBuffs);
    store.xmlData["Text In Code"] = shelltest::sheetOf({"stext_kr", "stext_jp", "stext_en"}, {{"집합!", "集合!", "Rally!"}});

    engine::GameObject* root = loop.create("GameScene");
    engine::GameObject* singletons = loop.create("SingletonObject", root->transform());
    loop.create("BuffManager", singletons->transform())->addComponent<battle::BuffManager>();

    engine::GameObject* poolObject = loop.create("PoolManager");
    engine::GameObject* templates = loop.create("Templates", poolObject->transform());
    // Switched off before the templates go in, so that they serve the pool as patterns and are not
    // live in the scene themselves.
    templates->setActive(false);
    loop.create("DamageLabel", templates->transform())->addComponent<LabelRecorder>();
    loop.create("Damage01", templates->transform());
    auto* pool = poolObject->addComponent<engine::pool::Pool>();
    pool->setPoolName("PoolManager");
    pool->addTemplate(templates->transform()->find("DamageLabel")->gameObject());
    pool->addTemplate(templates->transform()->find("Damage01")->gameObject());
    LabelRecorder::shown().clear();

    // One graph serves all units of a test, but each unit's values are its own: param() reads them
    // from the unit's executing machine, and one unit may have "isAI" off while another still has
    // it on.
    graph = std::make_shared<sm::StateMachine>();
    graph->name = "Unit";
    graph->AddState<sm::State>("Idle", "idle");
    graph->AddParameter<sm::BoolParameter>("isBattle");
    graph->AddParameter<sm::BoolParameter>("isAI")->SetValue(true);
    graph->AddParameter<sm::BoolParameter>("isPlayerMove");
    graph->AddParameter<sm::BoolParameter>("AnyState");
    graph->AddParameter<sm::Vector3Parameter>("MoveV3");
    graph->AddParameter<sm::StringParameter>("TargetTag");
    graph->AddParameter<sm::FloatParameter>("AttackRange");
    graph->AddParameter<sm::FloatParameter>("attackCool");
    graph->AddParameter<sm::ObjectParameter>("Target");

    shell::UserData::userInfo = shell::UserInfo::Create();
    loop.step();
}

// Runs while `loop` still exists, so the static lists let go of their units before the scene that
// holds them is destroyed.
void SkillFixture::TearDown() {
    battle::BuffManager::buffList.clear();
    battle::CharUnit::charUnitClear();
    shell::UserData::userInfo.reset();
    engine::platform::Platform::current().setSystemLanguage(std::nullopt);
    LabelRecorder::shown().clear();
}

battle::CharBattle* SkillFixture::unit(const std::string& name, const std::string& tag, engine::Vec3 at, Kind kind,
                                       const std::string& group) {
    engine::GameObject* g = loop.create(name);
    g->transform()->setPosition(at);
    if (kind == Kind::Hero) {
        g->addComponent<models::MorvaneCharacters>()->charType = models::bremto::OvrinChar::Type::Character;
    } else {
        auto* model = g->addComponent<models::bremto::OvrinChar>();
        model->charType = models::bremto::OvrinChar::Type::Monster;
        model->isEnumy = tag == "Enumy";
    }
    g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
    auto* u = g->addComponent<battle::CharBattle>();
    g->setTag(tag);
    loop.step();
    // Names and values alternate in one flat list. The stats and the group key are set after the
    // step, so nothing the components do on starting can replace them.
    u->setParameters({"hp", "1000", "att", "100", "def", "0", "mdef", "0"});
    u->charUnitKey = group;
    return u;
}

// Each call appends a record of its own and passes its index on: the first hero gets 0, a second
// one in the same test gets 1. Slot 0 holds the skill and is marked as the one being cast, so
// skillEffect() can be called straight away.
battle::CharBattle* SkillFixture::hero(const std::string& name, int skillKey, engine::Vec3 at) {
    shell::Char record;
    record.charIndex = 1;
    record.skillSet = {skillKey, -1, -1, -1, -1};
    shell::UserData::userInfo->charList.push_back(record);
    battle::CharBattle* h = unit(name, "My", at, Kind::Hero, "U0");
    h->setCharInfo(static_cast<int>(shell::UserData::userInfo->charList.size()) - 1);
    h->skillIndex = 0;
    return h;
}

engine::Value SkillFixture::param(battle::CharBattle* u, const std::string& name) const {
    return u->gameObject()->getComponent<sm::StateMachineBehaviour>()->executingStateMachine->GetPrameter(name)->Boxed();
}

// Exceeds the maximum HP when a blow takes the current HP below zero.
int SkillFixture::lost(const battle::CharBattle* u) { return u->getMaxHp() - u->getCurHp(); }

// Gives an empty list both when no buff exists and when the latest one has no receivers, so a test
// that must tell these apart checks buffCount() as well.
std::vector<std::string> SkillFixture::lastBuffTargets() {
    std::vector<std::string> names;
    if (battle::BuffManager::buffList.empty()) return names;
    for (const auto& t : battle::BuffManager::buffList.back()->BuffEffectTarget())
        if (t) names.push_back(t->gameObject()->name());
    return names;
}

// Counts the buffs of the whole test, so a test with several casts compares against an earlier
// count or a running total.
size_t SkillFixture::buffCount() { return battle::BuffManager::buffList.size(); }

}  // namespace tests
