#pragma once
// Per-scene material pairs ("BackScreen": the battle's dark screen behind skills), filled when the
// component is created from the editor arrays `sceneNames`, `typeName` and `materials` (two
// material paths per scene name, entries 2j and 2j+1), which are dropped afterwards.
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace models::bremto {

class BHManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BHManager>& t);
    static engine::Ref<BHManager> my;

    void awake() override;

    std::vector<std::string> typeName;
    std::vector<std::string> sceneNames;
    std::vector<std::string> materials;
    std::map<std::string, std::vector<std::shared_ptr<engine::Material>>, std::less<>> materialsDic;
    std::map<std::string, std::string, std::less<>> typeDic;
    bool isStart = false;

private:
    std::shared_ptr<engine::Material> materialAt(size_t i) const;
};

}  // namespace models::bremto
