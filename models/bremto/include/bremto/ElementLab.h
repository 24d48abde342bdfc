#pragma once
// A node of an unlock graph that lights up along its links. Every node's state (`Disable`,
// `Active`, `On`) lives in one dictionary by `index` for the whole run, so a node enabled again
// restores its look. The object's name is a word: "1" is the root (it never touches a collider
// nor renames itself), a name containing "0" starts active, one containing "Ether" passes
// activation on to its links.
#include "engine/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace models::bremto {

class ElementLab : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ElementLab>& t);

    enum class state { Disable = 0, Active = 1, On = 2 };

    // None until the first node is enabled.
    static std::unique_ptr<std::map<int, state>> elementDic;
    static float animationTime;

    void onEnable() override;
    void onDestroy() override;

    void isActiveOn();
    void itemOn();
    void activeAnimationInvoke(bool isMulti);
    void activeDateSet(bool isMulti);
    int getLinkCount() const { return static_cast<int>(linkNodeName.size()); }

    int index = 0;
    std::vector<engine::Ref<engine::GameObject>> linkNodeName;
    bool isActive = false;

private:
    engine::Routine IEactiveAnimation(bool isMulti);
    engine::Routine IEactiveDateSet(bool isMulti);
    bool isRoot() const;
    // The box collider of the child "ICON_D", unless this is the root.
    void setIconCollider(bool on);
    void playActivation();
    void propagate(const char* message, bool isMulti);
};

}  // namespace models::bremto
