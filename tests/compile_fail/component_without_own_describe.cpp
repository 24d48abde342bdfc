// A registered component that only inherits its base's describe.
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
    static void describe(engine::TypeInfo<Described>& t) { t.base<engine::Behaviour>(); }
};

// The describe found through this class is the inherited one, and its parameter is
// TypeInfo<Described>&. Giving this class its own would remove what the case is about.
class Undescribed : public Described {
public:
    void ping() {}
};

// Registers the derived type, while the description in reach covers its base.
ENGINE_COMPONENT(Undescribed)
