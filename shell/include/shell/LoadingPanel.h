#pragma once
// The table-loading panel "UI Root/JsonLoadingUI" under the root "GameScene": the label "NAME",
// the status label "Label", the gauge sprite "gageBack/gage" (fill amount 0 to 1) and the label
// "gageBack/P". Status changes are logged, so a headless run shows them. Without the panel
// (a scene that lacks it) every call does nothing; a panel that lacks one of its widgets is a
// logged content error.
#include "engine/Object.h"

#include <string>

namespace engine {
class GameObject;
}

namespace shell {

class LoadingPanel {
public:
    static constexpr const char* kPath = "UI Root/JsonLoadingUI";

    // The panel of the root "GameScene", found also while it is hidden.
    static LoadingPanel find();

    engine::GameObject* object() const { return panel_.get(); }
    void show();
    void hide();
    void setName(const std::string& text);
    void setStatus(const std::string& text);
    void setPercent(const std::string& text);
    void setGauge(float amount);

private:
    template <class W>
    W* widget(const char* path) const;
    engine::Ref<engine::GameObject> panel_;
};

}  // namespace shell
