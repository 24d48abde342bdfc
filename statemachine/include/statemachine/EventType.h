/*
 * Numbers the kinds of contact and pointer event that ContactRelay hands to relay.
 */
#pragma once
// The one engine event a PlexaEventTrigger relays.

namespace StateMachine {

enum class EventType : int {
    OnTriggerEnter = 0,
    OnTriggerExit = 1,
    OnTriggerStay = 2,
    OnCollisionEnter = 3,
    OnCollisionExit = 4,
    OnCollisionStay = 5,
    // Each 2D contact kind is its 3D counterpart plus 6: OnCollisionExit 4 gives OnCollisionExit2D
    // 10.
    OnTriggerEnter2D = 6,
    OnTriggerExit2D = 7,
    OnTriggerStay2D = 8,
    OnCollisionEnter2D = 9,
    OnCollisionExit2D = 10,
    OnCollisionStay2D = 11,
    OnMouseDown = 12,
    OnMouseUp = 13,
    OnMouseDrag = 14,
    OnMouseEnter = 15,
    OnMouseExit = 16,
    OnMouseOver = 17,
};

}  // namespace StateMachine
