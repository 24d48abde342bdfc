// A routine registered by name that takes its argument by reference.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/Describe.h"

#include <string>

class Greeter : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Greeter>& t) {
        t.base<engine::Behaviour>();
        t.routine("greet", &Greeter::greet);
    }
    // A coroutine stores a reference parameter as a reference, without copying the string. The
    // caller's string would have to outlive the suspension, which a temporary made for the call
    // doesn't.
    engine::Routine greet(const std::string& who) {
        co_await engine::wait::nextFrame();
        // Reads the argument a frame after the call, which is why its lifetime matters.
        last = who;
    }
    std::string last;
};

ENGINE_COMPONENT(Greeter)
