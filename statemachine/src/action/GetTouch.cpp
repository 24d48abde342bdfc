/*
 * Searches the current touches for the wanted finger id and copies that touch's data to the output
 * fields.
 */
#include "statemachine/action/GetTouch.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetTouch::describe(NodeInfo<GetTouch>& t) {
    t.base<EveryFrameAction>();
    t.field("fingerId", &GetTouch::fingerId);
    t.field("position", &GetTouch::position);
    t.field("deltaPosition", &GetTouch::deltaPosition);
    t.field("tapCount", &GetTouch::tapCount);
    t.field("deltaTime", &GetTouch::deltaTime);
}

void GetTouch::Act() {
    const int finger = valueOf(fingerId);
    for (const engine::Touch& touch : engine::World::current().input().touches()) {
        // Without a match nothing is written, so the fields keep the data of the last touch found.
        // The loop runs on after a match; if an id came twice, the later touch would win.
        if (touch.fingerId != finger) continue;
        writeTo(position, touch.position);
        writeTo(deltaPosition, touch.deltaPosition);
        writeTo(deltaTime, touch.deltaTime);
        writeTo(tapCount, touch.tapCount);
    }
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetTouch)
