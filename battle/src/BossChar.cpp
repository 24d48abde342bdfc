#include "battle/BossChar.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CameraTween.h"
#include "battle/DamageMessage.h"
#include "battle/SheetRow.h"
#include "battle/SkillCast.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/SkillObjectSupport.h"
#include "bremto/WeaponSupport.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tween.h"
#include "shell/CellNumber.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "statemachine/StateMachineBehaviour.h"
#include "worldmap/Launch.h"

#include <algorithm>

namespace battle {

namespace {

constexpr const char* kDeadTag = "Untagged";
constexpr const char* kTimeSkillClip = "15";
constexpr const char* kHpSkillClip = "16";
constexpr float kSkillHitRadius = 5.0f;
constexpr int kSkillHitDamage = 100000;
constexpr int kParticipantsPerFrame = 8;
constexpr float kEndRunStep = 0.05f;

float draw() { return engine::Random::stream("battle").value(); }

bool isNone(const std::string& key) { return key.empty() || key == "-1"; }

bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

StateMachine::StateMachineBehaviour* runnerOf(engine::GameObject* g) {
    return g->getComponent<StateMachine::StateMachineBehaviour>();
}

}  // namespace

void BossChar::describe(engine::TypeInfo<BossChar>& t) {
    t.base<StatParticipant>();
    t.field("isSkillUesing", &BossChar::isSkillUesing);
    t.field("bossPos", &BossChar::bossPos);
    t.method("monsterParameterSet", &BossChar::monsterParameterSet);
    t.method("setParameters", &BossChar::setParameters);
    t.method("setBattleStartParameter", &BossChar::setBattleStartParameter);
    t.method("setTargetTag", &BossChar::setTargetTag);
    t.method("init", &BossChar::init);
    t.method("bossPosMove", &BossChar::bossPosMove);
    t.method("startSkillChack", &BossChar::startSkillChack);
    t.method("aniPlayIdel", &BossChar::aniPlayIdel);
    t.method("skillUseEvent", &BossChar::skillUseEvent);
    t.method("sendDamage", &BossChar::sendDamage);
    t.method("aniAttack", &BossChar::aniAttack);
    t.method("rangeSkillObjectFire_Target", &BossChar::rangeSkillObjectFire_Target);
    t.method("rangeSkillObjectFire_Add", &BossChar::rangeSkillObjectFire_Add);
    t.method("fireObjectEnd", &BossChar::fireObjectEnd);
    t.method("rangeSkillObjectMoveEvent", &BossChar::rangeSkillObjectMoveEvent);
    t.method("messageCameraShake", &BossChar::messageCameraShake);
    t.method("messageCameraMove", &BossChar::messageCameraMove);
    t.method("messageCameraReset", &BossChar::messageCameraReset);
    t.method("messageSpeedControl", &BossChar::messageSpeedControl);
    t.method("timeSet", &BossChar::timeSet);
    t.method("blackScreen", &BossChar::blackScreen);
    t.method("getDamage", &BossChar::getDamage);
    t.method("getDamageCri", &BossChar::getDamageCri);
    t.method("getMagicAttDamage", &BossChar::getDamage);
    t.method("getMagicAttDamageCri", &BossChar::getDamageCri);
    t.method("getDiaDamage", &BossChar::getDiaDamage);
    t.method("getDiaDamageCri", &BossChar::getDiaDamageCri);
    t.method("getDefAttDamage", &BossChar::getDefAttDamage);
    t.method("getDefAttDamageCri", &BossChar::getDefAttDamageCri);
    t.method("getEffectDamage", &BossChar::getEffectDamage);
    t.method("skillGetDamage", &BossChar::skillGetDamage);
    t.method("skillGetDamageCri", &BossChar::skillGetDamage);
    t.method("sendHeal", &BossChar::sendHeal);
    t.method("getEffectHeal", &BossChar::getEffectHeal);
    t.method("endChar", &BossChar::endChar);
    t.method("battleEndRun", &BossChar::battleEndRun);
    t.method("randomDelayAniPlay", &BossChar::randomDelayAniPlay);
    t.method("disable", &BossChar::disable);
    t.method("GOdespawn", &BossChar::GOdespawn);
    t.method("endDestoryEnumy", &BossChar::endDestoryEnumy);
    t.method("AIReset", &BossChar::AIReset);
    t.method("bossDieMessage", &BossChar::bossDieMessage);
    t.method("bossDie", &BossChar::bossDie);
    t.routine("skillChack", &BossChar::skillChack);
    t.routine("skill", &BossChar::skill);
    t.routine("sendAllDamage", &BossChar::sendAllDamage);
    t.routine("endRun", &BossChar::endRun);
}

// ---- life cycle ----------------------------------------------------------------------------

void BossChar::start() {
    StatParticipant::start();
    if (hasClip("Move01")) play("Move01");
    isStart = true;
    nextSkillCoolTime = lastSkilluseTime = world().clock().nowTicks();
    skillIndexList.clear();
    skillTypeList.clear();
}

void BossChar::onEnable() {
    stopAllRoutines();
    if (models::bremto::OvrinChar* m = model(); m && m->shadow) m->shadow->transform()->setLocalPosition({});
    AIReset();
    if (isStart && hasClip("Move01")) play("Move01");
}

void BossChar::onDisable() {
    stopAllRoutines();
    engine::tween::stop(gameObject());
    isSkillUesing = false;
}

void BossChar::onDestroy() {
    StatParticipant::onDestroy();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), true);
}

// ---- set-up --------------------------------------------------------------------------------

void BossChar::monsterParameterSet(std::string dataIndex) {
    const bool event = dataIndex.size() > 4 && dataIndex[4] == '9';
    const std::string sheet = event ? "eventbossmob" : "normalmob";
    SheetRow row(sheet, "idataindex", dataIndex);
    std::vector<std::string> cells;
    for (const char* column : {"ihp", "idef", "iatt", "iattspeed", "pdodge", "presistance", "imp", "iskilldef",
                               "pcritical", "itype", "ishootindex"}) {
        auto v = row.text(column);
        if (!v) return;
        cells.push_back(*v);
    }
    const std::string& shoot = cells[10];
    std::optional<std::string> range = shoot != "-1" ? row.text("iattdistance") : std::optional<std::string>("1");
    std::string crit = cells[8];
    crit.erase(std::remove(crit.begin(), crit.end(), '%'), crit.end());
    auto critical = shell::CellNumber::toFloat(crit);
    if (!range || !critical) {
        ELOG_ERROR("sheet \"{}\", idataindex \"{}\": no range or critical chance", sheet, dataIndex);
        return;
    }
    if (event) {
        timeSkillIndex1 = row.text("itimeskillindex1").value_or("-1");
        timeSkillIndex2 = row.text("itimeskillindex2").value_or("-1");
        hpSkillIndex1 = row.text("ihpskillindex1").value_or("-1");
        hpSkillIndex2 = row.text("ihpskillindex2").value_or("-1");
        timeSkilluseTime = static_cast<int64_t>(row.toInt("iskilltimeuse").value_or(0)) * kTicksPerSecond;
        hpskillUseHp = row.toInt("iskillhpuse").value_or(0);
        listskillCoolTime = static_cast<int64_t>(row.toInt("idelaytime").value_or(0)) * kTicksPerSecond;
        moveSkillType = row.text("imovement").value_or("-1");
    }
    stats.cri = stats.endCri = *critical / 100.0f;
    if (auto* weapon = gameObject()->getComponent<models::bremto::WeaponSupport>())
        weapon->setObjectName(shoot != "-1" ? shoot : "");
    setParameters({"hp", cells[0], "def", cells[1], "att", cells[2], "attrange", *range, "attspeed", cells[3],
                   "dodge", cells[4], "res", cells[5], "mag", cells[6], "mdef", cells[7]});
    if (hpBar) hpBar->sendMessage("init", engine::Value(stats.hp));
}

void BossChar::setParameters(std::vector<std::string> pairs) {
    if (pairs.size() % 2 != 0) {
        ELOG_ERROR("setParameters Error: requires an even number of arguments!");
        return;
    }
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string& name = pairs[i];
        const std::string& value = pairs[i + 1];
        if (oneOf(name, {"Heal", "heal", "HEAL"})) {
            ELOG_INFO("heal : {}", value);
            continue;
        }
        auto f = shell::CellNumber::toFloat(value);
        if (!f) {
            ELOG_ERROR("setParameters: \"{}\" is not a number for \"{}\"", value, name);
            continue;
        }
        const int n = static_cast<int>(*f);
        if (oneOf(name, {"Att", "ATT", "att"})) stats.att = stats.endAtt = n;
        else if (oneOf(name, {"def", "Def", "DEF"})) stats.def = stats.endDef = n;
        else if (oneOf(name, {"mdef", "mDef", "MDEF"})) stats.mdef = stats.endMdef = n;
        else if (oneOf(name, {"hp", "Hp", "HP"})) stats.hp = stats.curHp = n;
        else if (oneOf(name, {"mag", "Mag", "MAG"})) stats.mag = stats.endMag = n;
        else if (oneOf(name, {"dodge", "Dodge", "DODGE"})) stats.dodge = stats.endDodge = *f;
        else if (oneOf(name, {"res", "Res", "RES"})) stats.endRes = *f;
        else if (oneOf(name, {"attrange", "AttackRange"})) setParameter("AttackRange", engine::Value(*f));
        else if (oneOf(name, {"AttSpeed", "attspeed"})) {
            stats.attspeed = stats.endAttSpeed = *f * 0.01f;
            setParameter("attCoolTime", engine::Value(stats.attspeed));
        }
    }
    hpChanged();
}

void BossChar::setParameter(const std::string& name, const engine::Value& value) {
    if (auto* runner = runnerOf(gameObject())) runner->SetParameter(name, value);
}

void BossChar::setBattleStartParameter(bool on) { setParameter("isBattle", engine::Value(on)); }

void BossChar::setTargetTag(std::string targetTag) { setParameter("TargetTag", engine::Value(targetTag)); }

void BossChar::init() {
    stats.curHp = lastSkillUseHp = stats.hp;
    hpChanged();
}

void BossChar::setHpBar(engine::GameObject* bar) {
    hpBar = engine::Ref<engine::GameObject>(bar);
    if (bar) bar->sendMessage("init", engine::Value(stats.hp));
}

void BossChar::hpChanged() {
    if (hpBar) hpBar->sendMessage("curHpSet", engine::Value(stats.curHp));
}

engine::Transform* BossChar::mapPart(const std::string& path) const {
    engine::GameObject* root = engine::GameObject::find("BattleMapRoot");
    return root ? root->transform()->find(path) : nullptr;
}

void BossChar::bossPosMove(int n) {
    if (bossPos > 0)
        if (engine::Transform* field = mapPart("Mapinfo/BossDamageField/" + std::to_string(bossPos)))
            field->gameObject()->setActive(false);
    bossPos = n;
    if (n <= 0) return;
    if (engine::Transform* field = mapPart("Mapinfo/BossDamageField/" + std::to_string(n))) field->gameObject()->setActive(true);
    engine::Transform* at = mapPart("BattlePos/BossPos/" + std::to_string(n));
    if (!at) {
        ELOG_ERROR("battle: no boss position \"BattlePos/BossPos/{}\"", n);
        return;
    }
    transform()->setParent(at, false);
    transform()->setLocalPosition({});
    transform()->setLocalEulerAngles({});
    transform()->setLocalScale({1, 1, 1});
}

// ---- skills ----------------------------------------------------------------------------------

engine::Routine BossChar::skillChack() {
    co_await engine::wait::seconds(0.1);
    queuePass(world().clock().nowTicks());
    startRoutine("skillChack");
}

void BossChar::startSkillChack() {
    stopRoutine("skillChack");
    startRoutine("skillChack");
}

// A trigger whose drawn key is "-1" queues nothing: there is no skill to play a clip for.
void BossChar::queue(const std::string& first, const std::string& second, const std::string& kind) {
    const std::string& key = draw() > 0.5f ? first : second;
    if (isNone(key)) return;
    skillIndexList.push_back(key);
    skillTypeList.push_back(moveSkillType == kind || moveSkillType == "3");
}

void BossChar::queuePass(int64_t now) {
    if (now > lastSkilluseTime + timeSkilluseTime) {
        lastSkilluseTime = now;
        queue(timeSkillIndex1, timeSkillIndex2, "1");
    } else if (stats.curHp < lastSkillUseHp - hpskillUseHp) {
        lastSkillUseHp = stats.curHp;
        queue(hpSkillIndex1, hpSkillIndex2, "2");
    }
}

void BossChar::aniPlayIdel() {
    models::bremto::OvrinChar* m = model();
    play(m && m->isEnumy ? "Idle02" : "Idle01");
    skillUseEvent();
}

void BossChar::skillUseEvent() {
    const int64_t now = world().clock().nowTicks();
    if (nextSkillCoolTime >= now || skillIndexList.empty()) return;
    const std::string key = skillIndexList.front();
    const std::string clip = key == timeSkillIndex1 || key == timeSkillIndex2 ? kTimeSkillClip : kHpSkillClip;
    const float length = std::max(0.0f, clipLength(clip));
    skillUse(key, clip, transform()->position());
    nextSkillCoolTime = now + static_cast<int64_t>(length * static_cast<float>(kTicksPerSecond)) + listskillCoolTime;
    skillIndexList.erase(skillIndexList.begin());
}

void BossChar::skillUse(const std::string& key, const std::string& clip, engine::Vec3 point) {
    target = skillTargetPos = point;
    curUseSkillIndex = key;
    const std::string image = SheetRow("activeskill", "idataindex", key).text("iimageindex").value_or("");
    auto* hub = models::bremto::QDManager::my.get();
    if (hub && !isNone(image) && hub->prefabDic.Item(image)) testRangeObject = image;
    if (auto* runner = runnerOf(gameObject())) runner->isPaused = true;
    isSkillUesing = true;
    engine::tween::Args look;
    look.amount = point;
    look.time = 0.3;
    engine::tween::lookTo(gameObject(), std::move(look));
    startRoutine("skill", engine::Value(clip));
    SkillCast::showDescription(world(), key);
    ELOG_INFO("battle: boss {} uses skill {} (clip \"{}\") at {:.2f} s", gameObject()->name(), key, clip, world().clock().time());
}

engine::Routine BossChar::skill(std::string clip) {
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->setBackScreen();
    const float length = play(clip, true);
    if (length > 0) co_await engine::wait::seconds(length);
    if (!skillTypeList.empty() && skillTypeList.front()) {
        co_await engine::wait::seconds(0.1);
        engine::Transform* parent = transform()->parent();
        const int next = parent && parent->gameObject()->name() == "1" ? 2 : 1;
        bossPosMove(next);
        if (BattleStage* stage = BattleStage::battleStage.get()) {
            stage->cameraPosIndex = next;
            stage->cameraMove();
        }
        const float appear = play("Appear01", false, true);
        if (appear > 0) co_await engine::wait::seconds(appear);
        if (CameraTween* camera = CameraTween::My()) camera->resetBack();
    } else {
        play("Idle01");
    }
    if (!skillTypeList.empty()) skillTypeList.erase(skillTypeList.begin());
    if (auto* runner = runnerOf(gameObject())) runner->isPaused = false;
    isSkillUesing = false;
}

// ---- attacks ---------------------------------------------------------------------------------

void BossChar::sendDamage() {
    if (isSkillUesing) {
        ELOG_INFO("A");
        skillHit();
        return;
    }
    startRoutine("sendAllDamage");
}

// A frame's wait after each participant at a registry index divisible by 8 that was hit.
engine::Routine BossChar::sendAllDamage() {
    const char* message = stats.isDefAttState ? "getDefAttDamage" : "getDamage";
    auto& list = OvrinBehaviourScript::OvrinScriptList();
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Ref<OvrinBehaviourScript> p = list[i];
        if (!p || !p->gameObject()->compareTag("My")) continue;
        p->gameObject()->sendMessage(message, engine::Value(stats.endAtt));
        if (i % kParticipantsPerFrame == 0) co_await engine::wait::nextFrame();
    }
}

// The unit's skill intake takes a skill record: the hit is 100000 on top of the defence.
void BossChar::skillHit() {
    ELOG_INFO("battle: boss skill hit at ({:.2f}, {:.2f}, {:.2f})", skillTargetPos.x, skillTargetPos.y, skillTargetPos.z);
    const std::string& own = gameObject()->tag();
    for (const auto& p : OvrinBehaviourScript::OvrinScriptList()) {
        if (!p || p->gameObject()->tag() == own || !p->gameObject()->activeInHierarchy()) continue;
        if ((p->transform()->position() - skillTargetPos).magnitude() >= kSkillHitRadius) continue;
        p->gameObject()->sendMessage("skillGetDamage", engine::Value::ofStruct(SkillDamage(kSkillHitDamage, 0)));
    }
}

void BossChar::aniAttack() {
    aniAttackName = draw() > 0.5f ? "Attack02" : "Attack01";
    play(aniAttackName, false, true);
}

engine::GameObject* BossChar::fire(const std::string& name, bool remembered) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub && !isNone(name) ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("battle: {} has no skill projectile template \"{}\"", gameObject()->name(), name);
        return nullptr;
    }
    engine::GameObject* shot = world().instantiate(*prefab);
    shot->transform()->setPosition(transform()->position());
    auto* support = shot->getComponent<models::bremto::SkillObjectSupport>();
    engine::tween::Args args;
    args.amount = target;
    args.lookTarget = target;
    args.time = support ? support->Time() : 0.0;
    args.ease = engine::tween::Ease::Linear;
    if (remembered) {
        args.onComplete = {"fireObjectEnd", engine::Ref<engine::GameObject>(gameObject()), {}};
        curFireObject = engine::Ref<engine::GameObject>(shot);
    } else {
        args.onComplete = {"fireSkillObjectEnd", {}, {}};
    }
    engine::tween::moveTo(shot, std::move(args));
    return shot;
}

void BossChar::rangeSkillObjectFire_Target() {
    if (curFireObject || testRangeObject.empty()) return;
    std::string name = testRangeObject;
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    fire(name, true);
}

void BossChar::rangeSkillObjectFire_Add() {
    if (BattleHudLink* hud = BattleHudLink::current()) fire(hud->curSkillRangeTargetName(), false);
}

void BossChar::fireObjectEnd() {
    if (curFireObject) curFireObject->sendMessage("fireSkillObjectEnd", {}, true);
    curFireObject.reset();
}

void BossChar::rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info) {
    if (!curFireObject) return;
    if (CameraTween* camera = CameraTween::My()) camera->move(curFireObject.get(), info);
}

void BossChar::messageCameraShake(models::bremto::ShakeLevel level) {
    if (CameraTween* camera = CameraTween::My()) camera->shake(gameObject(), level);
}

void BossChar::messageCameraMove(models::bremto::cameraMoveInfo info) {
    if (CameraTween* camera = CameraTween::My()) camera->move(gameObject(), info);
}

void BossChar::messageCameraReset() {
    if (BattleHudLink::currentLaunch().raid)
        if (engine::Transform* ground = mapPart("MapTexture/Gound")) ground->gameObject()->setActive(true);
    if (CameraTween* camera = CameraTween::My()) camera->reset();
}

void BossChar::messageSpeedControl(float factor) {
    auto& info = shell::UserData::userInfo;
    const float speed = info ? info->GameSpeed() : shell::UserSaveData::kDefaultGameSpeed;
    world().clock().setTimeScale(speed * factor);
}

void BossChar::timeSet(float value) { world().clock().setTimeScale(value); }

void BossChar::blackScreen() {
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->setBackScreen();
}

// ---- damage, heal, death --------------------------------------------------------------------

void BossChar::getDamage(int d) { intake(std::max(0, d - stats.endDef)); }
void BossChar::getDamageCri(int d) { intake(std::max(0, 2 * d - stats.endDef)); }
void BossChar::getDiaDamage(int d) { intake(std::max(0, d - stats.endDef)); }
void BossChar::getDiaDamageCri(int d) { intake(std::max(0, 2 * d - stats.endDef)); }
void BossChar::getDefAttDamage(int d) { intake(d); }
void BossChar::getDefAttDamageCri(int d) { intake(2 * d); }
void BossChar::getEffectDamage(float p) { intake(static_cast<int>(p * static_cast<float>(stats.hp))); }

// The jitter never turns a hit into a heal: with 1 HP left an amount of 0 kills on k of 3 or 4.
void BossChar::intake(int amount) {
    if (stats.curHp < 1 || isSkillUesing) return;
    const float r = draw();
    if (auto* sound = shell::SoundManager::my.get()) {
        if (r > 0.85f) sound->effectSoundDelayPlay("kiru1");
        else if (r > 0.7f) sound->effectSoundDelayPlay("kiru2");
        else if (r > 0.55f) sound->effectSoundDelayPlay("kiru3");
    }
    const int k = static_cast<int>(draw() * 1'000'000.0f) % 5;
    stats.curHp -= std::max(0, amount - 2 + k);
    hpChanged();
    if (stats.curHp > 0 || isDead()) return;
    die();
}

void BossChar::die() {
    bossPosMove(0);
    stopRoutine("skillChack");
    gameObject()->setTag(kDeadTag);
    AIReset();
    play("Dead01");
    if (BattleHudLink::currentLaunch().raid)
        if (engine::Transform* ground = mapPart("MapTexture/Gound")) ground->gameObject()->setActive(false);
    ELOG_INFO("battle: boss {} falls at {:.2f} s", gameObject()->name(), world().clock().time());
}

bool BossChar::isDead() const { return gameObject()->compareTag(kDeadTag); }

// A dead boss is not brought back by a heal.
void BossChar::sendHeal(int amount) {
    if (isDead()) return;
    healLabelView(amount);
    stats.curHp = std::min(stats.hp, stats.curHp + amount);
    hpChanged();
}

void BossChar::getEffectHeal(float p) { sendHeal(static_cast<int>(p * static_cast<float>(stats.hp))); }

void BossChar::healLabelView(int amount) {
    auto* pool = engine::pool::Pool::shared(world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    DamageMessage message;
    message.damage = amount;
    message.targetPos = gaugePoint();
    label->gameObject()->sendMessage("healMessage", engine::Value::ofStruct(message), true);
}

void BossChar::damageLabelView(int amount) {
    auto* pool = engine::pool::Pool::shared(world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    models::bremto::OvrinChar* m = model();
    DamageMessage message{amount, gaugePoint(), m && m->isEnumy, 1.0f};
    label->gameObject()->sendMessage("damageMessage", engine::Value::ofStruct(message), true);
}

// ---- round end and tear-down ---------------------------------------------------------------

void BossChar::endChar(bool) {
    AIReset();
    randomDelayAniPlay("Victory01");
    BattleHudLink* hud = BattleHudLink::current();
    if (!hud || hud->CurRound() >= static_cast<int>(hud->RoundIndexList().size())) return;
    if (auto* own = gameObject()->getComponent<engine::Animation>())
        if (auto* hub = models::bremto::QDManager::my.get(); hub && hub->aniDic.count("Move01"))
            own->playQueued(hub->aniDic.at("Move01"));
    models::bremto::OvrinChar* m = model();
    transform()->setLocalEulerAngles(m && m->isEnumy ? engine::Vec3{0, 270, 0} : engine::Vec3{0, 90, 0});
}

void BossChar::battleEndRun() {
    models::bremto::OvrinChar* m = model();
    transform()->setLocalEulerAngles(m && m->isEnumy ? engine::Vec3{0, 270, 0} : engine::Vec3{0, 90, 0});
    play("Move01");
    startRoutine("endRun");
}

engine::Routine BossChar::endRun() {
    co_await engine::wait::nextFrame();
    engine::Transform* t = transform();
    t->setLocalPosition(t->localPosition() + t->forward() * kEndRunStep);
    play("Move01");
    startRoutine("endRun");
}

void BossChar::randomDelayAniPlay(std::string category) {
    startRoutine("delayedClip", delayedClip(std::move(category)));
}

engine::Routine BossChar::delayedClip(std::string category) {
    co_await engine::wait::seconds(draw());
    play(category);
}

void BossChar::AIReset() {
    auto* runner = runnerOf(gameObject());
    if (!runner || !runner->executingStateMachine) return;
    setBattleStartParameter(false);
    runner->SetDefaultState();
}

void BossChar::disable() {
    cancelInvoke("GOdespawn");
    AIReset();
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    gameObject()->setTag(kDeadTag);
}

void BossChar::GOdespawn() {
    if (auto* pool = BattleUnitPoolManager::my.get()) pool->Despawn(gameObject(), false);
    gameObject()->setTag(kDeadTag);
}

void BossChar::endDestoryEnumy() {
    models::bremto::OvrinChar* m = model();
    if (m && m->isEnumy) world().destroy(gameObject());
}

void BossChar::bossDieMessage(float seconds) { invoke("bossDie", seconds); }

void BossChar::bossDie() {
    GOdespawn();
    if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
}

// ---- clips -------------------------------------------------------------------------------------

bool BossChar::hasClip(const std::string& category) const {
    auto* own = gameObject()->getComponent<engine::Animation>();
    auto* hub = models::bremto::QDManager::my.get();
    auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
    return own && hub && it != hub->aniDic.end() && own->hasClip(it->second);
}

float BossChar::clipLength(const std::string& clip) const {
    auto* own = gameObject()->getComponent<engine::Animation>();
    auto c = own ? own->getClip(clip) : nullptr;
    return c ? c->length : -1.0f;
}

float BossChar::play(const std::string& category, bool direct, bool queueIdle) {
    auto* own = gameObject()->getComponent<engine::Animation>();
    if (!own) return -1;
    std::string clip = category;
    if (!direct) {
        auto* hub = models::bremto::QDManager::my.get();
        auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
        if (!hub || it == hub->aniDic.end()) {
            models::bremto::OvrinChar::logMissingCategory(gameObject()->name(), category);
            return -1;
        }
        clip = it->second;
    }
    if (!own->hasClip(clip)) {
        ELOG_ERROR("battle: {} has no clip \"{}\"", gameObject()->name(), clip);
        return -1;
    }
    own->play(clip);
    if (queueIdle)
        if (auto* hub = models::bremto::QDManager::my.get(); hub && hub->aniDic.count("Idle01"))
            own->playQueued(hub->aniDic.at("Idle01"));
    return clipLength(clip);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BossChar)
