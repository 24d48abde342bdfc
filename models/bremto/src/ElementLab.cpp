/*
 * Runs a tree of linked nodes whose progress outlives the single objects, because the states sit
 * in a static map keyed by index. onEnable turns the stored state into animation and collider
 * settings. Activation spreads from node to node by messages in two separate waves:
 * activeAnimationInvoke for what is seen and activeDateSet for the stored states. Both end in
 * propagate, which decides whether a node passes its wave on.
 */
#include "bremto/ElementLab.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"

namespace models::bremto {

std::unique_ptr<std::map<int, ElementLab::state>> ElementLab::elementDic;
// Shared by all nodes: the delay between a node's own activation and the message to its links.
float ElementLab::animationTime = 0;

namespace {
constexpr int kMultiLinks = 2;  // more links than this pass activation on as "multi"
}

void ElementLab::describe(engine::TypeInfo<ElementLab>& t) {
    t.base<engine::Behaviour>();
    t.field("index", &ElementLab::index);
    t.field("linkNodeName", &ElementLab::linkNodeName);
    t.field("isActive", &ElementLab::isActive);
    t.method("isActiveOn", &ElementLab::isActiveOn);
    t.method("itemOn", &ElementLab::itemOn);
    t.method("activeAnimationInvoke", &ElementLab::activeAnimationInvoke);
    t.method("activeDateSet", &ElementLab::activeDateSet);
    t.routine("IEactiveAnimation", &ElementLab::IEactiveAnimation);
    t.routine("IEactiveDateSet", &ElementLab::IEactiveDateSet);
}

// The root is known by its object name alone, so renaming that object changes how it behaves.
bool ElementLab::isRoot() const { return name() == "1"; }

void ElementLab::setIconCollider(bool on) {
    // Leaving early for the root keeps it from logging a missing "ICON_D".
    if (isRoot()) return;
    engine::Transform* icon = transform()->find("ICON_D");
    auto* box = icon ? icon->gameObject()->getComponent<engine::BoxCollider>() : nullptr;
    if (box) box->setEnabled(on);
    else ELOG_ERROR("ElementLab \"{}\": no box collider on \"ICON_D\"", name());
}

void ElementLab::playActivation() {
    auto* anim = getComponent<engine::Animation>();
    if (!anim) return;
    // A name with a '0' in it goes straight to clip "3"; other nodes play "2" first and queue "3"
    // behind it.
    if (name().find('0') != std::string::npos) {
        anim->play("3");
    } else {
        anim->play("2");
        anim->playQueued("3");
    }
}

void ElementLab::onEnable() {
    if (!elementDic) elementDic = std::make_unique<std::map<int, state>>();
    auto found = elementDic->find(index);
    // The first enable of an index only records a state and leaves the animation and colliders
    // alone. A name such as "10" starts as Active, while "1" or "0" starts as Disable.
    if (found == elementDic->end()) {
        const std::string& n = name();
        (*elementDic)[index] = n.size() > 1 && n.find('0') != std::string::npos ? state::Active : state::Disable;
        return;
    }
    switch (found->second) {
        case state::On: {
            playActivation();
            // The root keeps its name, since isRoot would be false for "1End".
            if (!isRoot()) gameObject()->setName(name() + "End");
            setIconCollider(false);
            engine::GameObject* pipe = engine::GameObject::find("pipe");
            engine::Transform* receiver = pipe ? pipe->transform()->parent() : nullptr;
            if (receiver) receiver->gameObject()->sendMessage("IconOn", engine::Value(gameObject()), true);
            else ELOG_ERROR("ElementLab \"{}\": no parent of \"pipe\" to hear \"IconOn\"", name());
            isActive = true;
            break;
        }
        case state::Active:
            playActivation();
            setIconCollider(true);
            isActiveOn();
            break;
        case state::Disable:
            setIconCollider(false);
            break;
    }
}

void ElementLab::onDestroy() { linkNodeName.clear(); }

void ElementLab::isActiveOn() {
    setIconCollider(true);
    isActive = true;
}

// Closes the icon to input and records On; the animation and the "IconOn" message follow when the
// node is next enabled.
void ElementLab::itemOn() {
    setIconCollider(false);
    if (elementDic) (*elementDic)[index] = state::On;
}

void ElementLab::activeAnimationInvoke(bool isMulti) {
    // Skipping active nodes ends the wave where links lead back to a node already reached.
    if (isActive) return;
    isActiveOn();
    startRoutine("IEactiveAnimation", engine::Value(isMulti));
}

void ElementLab::activeDateSet(bool isMulti) {
    if (!elementDic) elementDic = std::make_unique<std::map<int, state>>();
    auto it = elementDic->find(index);
    // Only a node that is unrecorded or Disable goes on, so an On state is never lowered to
    // Active. Storing Active before the routine starts also stops loops among the links.
    if (it != elementDic->end() && it->second != state::Disable) return;
    (*elementDic)[index] = state::Active;
    startRoutine("IEactiveDateSet", engine::Value(isMulti));
}

engine::Routine ElementLab::IEactiveAnimation(bool isMulti) {
    if (auto* anim = getComponent<engine::Animation>()) {
        anim->play("2");
        anim->playQueued("3");
    }
    co_await engine::wait::seconds(animationTime);
    propagate("activeAnimationInvoke", isMulti);
}

engine::Routine ElementLab::IEactiveDateSet(bool isMulti) {
    // Each step of this wave takes a frame, so the states spread over several frames and not in
    // one deep chain of calls.
    co_await engine::wait::nextFrame();
    propagate("activeDateSet", isMulti);
}

// Only a passing node ("Ether…") or the root passes on, and a node reached as part of a
// many-linked wave only when it is the root.
void ElementLab::propagate(const char* message, bool isMulti) {
    const bool passes = name().find("Ether") != std::string::npos || isRoot();
    if (!passes || (isMulti && !isRoot())) return;
    // A link count of 3 turns the flag on, so receivers other than the root activate but do not
    // pass the wave on. A count of 2 keeps the flag that came in.
    const bool multi = getLinkCount() > kMultiLinks ? true : isMulti;
    for (auto& link : linkNodeName)
        if (link) link->sendMessage(message, engine::Value(multi), true);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::ElementLab)
