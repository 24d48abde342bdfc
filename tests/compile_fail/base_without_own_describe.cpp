// A describe that names a base which only inherits its own base's describe.
#include "engine/Engine.h"

class Described : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Described>& t) {
        t.base<engine::Behaviour>();
        t.method("ping", &Described::ping);
    }
    void ping() {}
};

class Middle : public Described {};

class Leaf : public Middle {
public:
    static void describe(engine::TypeInfo<Leaf>& t) { t.base<Middle>(); }
};

ENGINE_COMPONENT(Leaf)
