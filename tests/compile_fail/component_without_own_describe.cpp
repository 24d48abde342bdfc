// A registered component that only inherits its base's describe.
#include "engine/Engine.h"

class Described : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Described>& t) { t.base<engine::Behaviour>(); }
};

class Undescribed : public Described {
public:
    void ping() {}
};

ENGINE_COMPONENT(Undescribed)
