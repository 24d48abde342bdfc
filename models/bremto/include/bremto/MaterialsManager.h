#pragma once
// Material sets by name, filled when the component is created from the editor array
// `materialManager`, which is dropped afterwards (an empty array is kept as it is).
#include "bremto/Materials.h"
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace models::bremto {

class MaterialsManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MaterialsManager>& t);
    static engine::Ref<MaterialsManager> my;

    void awake() override;

    std::vector<Materials> materialManager;
    std::map<std::string, Materials, std::less<>> matDic;
};

}  // namespace models::bremto
