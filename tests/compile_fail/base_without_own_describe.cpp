// A describe that names a base which only inherits its own base's describe.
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

class Described : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Described>& t) {
        t.base<engine::Behaviour>();
        t.method("ping", &Described::ping);
    }
    void ping() {}
};

// Adds no describe, so looking one up in Middle finds the one of Described, which takes a
// TypeInfo<Described>& and can't accept a TypeInfo<Middle>&.
class Middle : public Described {};

class Leaf : public Middle {
public:
    // Leaf does have its own describe, which leaves the one Middle lacks as the single point this
    // case turns on.
    static void describe(engine::TypeInfo<Leaf>& t) { t.base<Middle>(); }
};

ENGINE_COMPONENT(Leaf)
