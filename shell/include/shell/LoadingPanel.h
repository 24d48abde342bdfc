#pragma once
// The table-loading panel "UI Root/JsonLoadingUI" under the root "GameScene": the label "NAME",
// the status label "Label", the gauge "gageBack/gage" and the label "gageBack/P". Without the
// panel (a scene that lacks it) every call does nothing.
#include "engine/Engine.h"

#include <string>

class LoadingPanel {
public:
    static constexpr const char* kPath = "UI Root/JsonLoadingUI";

    // The panel of the root "GameScene", found also while it is hidden.
    static LoadingPanel find();

    engine::GameObject* object() const { return panel_.get(); }
    void show();
    void hide();

private:
    engine::Ref<engine::GameObject> panel_;
};
