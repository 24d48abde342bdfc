#pragma once
// The asset hub: object templates (`prefabDic`), materials (`materialsDic`) and the animation
// category to clip name dictionary (`aniDic`), built from the editor arrays `aniName` and
// `aniIndex` when the component is created. The last hub created is `my`.
#include "bremto/MatDic.h"
#include "bremto/PrefabDic.h"
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace models::bremto {

class QDManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<QDManager>& t);
    static engine::Ref<QDManager> my;

    void awake() override;
    // Editing aid: sorts `aniIndex` ascending and moves the `aniName` entries alongside.
    void aniSort();

    PrefabDic prefabDic;
    MatDic materialsDic;
    std::vector<std::string> aniIndex;  // clip names, parallel to aniName; dropped after set-up
    std::vector<std::string> aniName;   // animation categories; dropped after set-up
    std::map<std::string, std::string, std::less<>> aniDic;
    bool isStart = false;

private:
    void buildAniDic();
};

}  // namespace models::bremto
