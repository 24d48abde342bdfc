/*
 * Builds the world of the character model tests. Prefab and clip JSON goes into the loop's content
 * first, then a hub object gets the dictionaries that refer to it by name.
 */
#include "ModelFixture.h"

#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <fmt/format.h>

namespace model_testing {

const char* kClipList = R"({"clips": [
  {"name": "01", "length": 1, "wrapMode": "loop"},
  {"name": "02", "length": 1}, {"name": "03", "length": 1},
  {"name": "04", "length": 0.3, "wrapMode": "once",
   "events": [{"time": 0.1, "function": "ovrinCharEvent", "string": "sendDamage"}]},
  {"name": "05", "length": 1},
  {"name": "06", "length": 0.5, "wrapMode": "once"},
  {"name": "08", "length": 1}, {"name": "41", "length": 1}]})";

ModelWorld::ModelWorld(int weaponType, bool offHandListed) {
    // Doubled braces are fmt's escape for literal ones; the lone pair takes weaponType, so 2
    // yields "type": 2.
    std::string weapon = fmt::format(R"({{"name": "12011001", "components": [{{"type": "WeaponSupport",
        "fields": {{"type": {}}}}}]}})", weaponType);
    loop.writeContent("Resources/QD/Prefab/Player/12011001.prefab", weapon);
    loop.writeContent("Resources/Movie/arms/12011101.prefab", R"({"name": "12011101"})");
    loop.writeContent("Resources/QD/Prefab/Player/1301100401.prefab",
                      R"({"name": "1301100401", "components": [{"type": "Animation",
                          "fields": {"clipList": "QD/Anim/1301100401", "playAutomatically": false}}]})");
    loop.writeContent("Resources/QD/Anim/1301100401.json", kClipList);
    auto* holder = loop.create("AssetHub");
    hub = holder->addComponent<models::bremto::QDManager>();
    // The values are clip names from kClipList, so a clip renamed there must be renamed here too.
    hub->aniDic = {{"Idle01", "01"}, {"Attack01", "04"}, {"Victory01", "06"}};
    // The off-hand prefab is written either way; false only leaves it out of the "arms" list.
    if (offHandListed) hub->prefabDic.addAssetBundleItem("arms", "12011101");
}

engine::GameObject* ModelWorld::model(const std::string& name, int slots) {
    auto* root = loop.create(name);
    // Slots hang directly under the root: 2 gives Slot0 and Slot1, 0 gives a bare root.
    for (int i = 0; i < slots; ++i) loop.create("Slot" + std::to_string(i), root->transform());
    return root;
}

}  // namespace model_testing
