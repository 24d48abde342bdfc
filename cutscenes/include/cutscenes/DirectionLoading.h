#pragma once
// The gauge loader at "UI Root/RN_UI/DirectionLoading" under the root "GameScene": sent
// "StartLoading" with a scene name, it loads that scene asynchronously, shows the progress on
// "GaugeBack/Gauge" and runs the busy indicator; at 0.9 it lets the scene switch in and hides
// itself, except for the opening story scene "Tutorial_001", which hides it once it runs.
#include "engine/Component.h"

#include <string>

namespace cutscenes {

class DirectionLoading : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DirectionLoading>& t);
    static constexpr const char* kPath = "UI Root/RN_UI/DirectionLoading";

    void StartLoading(std::string strSceneName);
    void StopIndicator();
    // One frame of the load at this progress: the gauge takes it; below 0.9 `_fPercent` becomes
    // progress + 0.1 (at most 1) for the refreshes; from 0.9 on the indicator stops, the panel
    // hides unless the scene is "Tutorial_001", and the answer is true: the scene may switch in.
    bool showProgress(float progress);

    void update() override;
    void fixedUpdate() override;

    float percent() const { return _fPercent; }
    const std::string& sceneName() const { return _strSceneName; }

private:
    engine::Routine StartLoad();
    engine::Routine StartIndicator();
    void setGauge(float amount);

    engine::Ref<engine::GameObject> _sprBackground1;
    engine::Ref<engine::GameObject> _sprGauge;
    float _fPercent = 0;
    std::string _strSceneName;
};

}  // namespace cutscenes
