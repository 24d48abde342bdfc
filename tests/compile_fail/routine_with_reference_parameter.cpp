// A routine registered by name that takes its argument by reference.
#include "engine/Engine.h"

#include <string>

class Greeter : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Greeter>& t) {
        t.base<engine::Behaviour>();
        t.routine("greet", &Greeter::greet);
    }
    engine::Routine greet(const std::string& who) {
        co_await engine::wait::nextFrame();
        last = who;
    }
    std::string last;
};

ENGINE_COMPONENT(Greeter)
