#pragma once
// The defence log "UI Root/RN_UI/PlunderLog" of "GameScene": the plunders other players made on
// the player's castle, one row per attack. Every showing empties the list and puts the scroll view
// back at its start; no source of defence records exists yet, so the list stays empty
// (`GetPlunderLog` asks none). A row is filled from one record by `PlunderLogParts`.
#include "shell/UIBase.h"

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace worldmap {

class PopupPlunderLog : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<PopupPlunderLog>& t);

    static constexpr const char* kPath = "UI Root/RN_UI/PlunderLog";

    void awake() override;
    void onEnable() override;
    void OnTouch();
    void GetPlunderLog();

    engine::Ref<engine::GameObject> _objPlunderLogParts;
    engine::Ref<engine::GameObject> _objGrid;
};

}  // namespace worldmap
