// The input actions and the application and render-setting actions of the library.
#include "statemachine/NodeLibrary.h"

#include "statemachine/NodeType.h"
#include "statemachine/action/GetKey.h"
#include "statemachine/action/GetKeyDown.h"
#include "statemachine/action/GetKeyUp.h"
#include "statemachine/action/GetButton.h"
#include "statemachine/action/GetButtonDown.h"
#include "statemachine/action/GetButtonUp.h"
#include "statemachine/action/GetAxis.h"
#include "statemachine/action/GetAxisRaw.h"
#include "statemachine/action/GetMouseButton.h"
#include "statemachine/action/GetMouseButtonDown.h"
#include "statemachine/action/GetMouseButtonUp.h"
#include "statemachine/action/GetMousePosition.h"
#include "statemachine/action/GetTouchCount.h"
#include "statemachine/action/GetTouch.h"
#include "statemachine/action/GetAcceleration.h"
#include "statemachine/action/ResetInputAxes.h"
#include "statemachine/action/LoadLevel.h"
#include "statemachine/action/GetLoadedLevel.h"
#include "statemachine/action/CanStreamedLevelBeLoaded.h"
#include "statemachine/action/GetStreamProgressForLevel.h"
#include "statemachine/action/OpenURL.h"
#include "statemachine/action/Quit.h"
#include "statemachine/action/RunInBackground.h"
#include "statemachine/action/SetTimeScale.h"
#include "statemachine/action/SetCaptureFramerate.h"
#include "statemachine/action/HasProLicense.h"
#include "statemachine/action/EnableFog.h"
#include "statemachine/action/SetFogMode.h"
#include "statemachine/action/SetFogColor.h"
#include "statemachine/action/SetFogDensity.h"
#include "statemachine/action/SetFogStartDistance.h"
#include "statemachine/action/SetFogEndDistance.h"
#include "statemachine/action/SetAmbientLight.h"
#include "statemachine/action/SetFlareFadeSpeed.h"
#include "statemachine/action/SetFlareStrength.h"
#include "statemachine/action/SetHaloStrength.h"
#include "statemachine/action/SetSkybox.h"

namespace StateMachine {

void registerInputAndApplicationNodes() {
    registerNode<Action::GetKey>("StateMachine.Action.GetKey");
    registerNode<Action::GetKeyDown>("StateMachine.Action.GetKeyDown");
    registerNode<Action::GetKeyUp>("StateMachine.Action.GetKeyUp");
    registerNode<Action::GetButton>("StateMachine.Action.GetButton");
    registerNode<Action::GetButtonDown>("StateMachine.Action.GetButtonDown");
    registerNode<Action::GetButtonUp>("StateMachine.Action.GetButtonUp");
    registerNode<Action::GetAxis>("StateMachine.Action.GetAxis");
    registerNode<Action::GetAxisRaw>("StateMachine.Action.GetAxisRaw");
    // Names that differ only in their ending are separate entries with separate classes. Class and
    // text must be kept in step by hand: a swapped pair would still compile, and graphs would load
    // without a warning but get the wrong node.
    registerNode<Action::GetMouseButton>("StateMachine.Action.GetMouseButton");
    registerNode<Action::GetMouseButtonDown>("StateMachine.Action.GetMouseButtonDown");
    registerNode<Action::GetMouseButtonUp>("StateMachine.Action.GetMouseButtonUp");
    registerNode<Action::GetMousePosition>("StateMachine.Action.GetMousePosition");
    registerNode<Action::GetTouchCount>("StateMachine.Action.GetTouchCount");
    registerNode<Action::GetTouch>("StateMachine.Action.GetTouch");
    registerNode<Action::GetAcceleration>("StateMachine.Action.GetAcceleration");
    registerNode<Action::ResetInputAxes>("StateMachine.Action.ResetInputAxes");
    registerNode<Action::LoadLevel>("StateMachine.Action.LoadLevel");
    registerNode<Action::GetLoadedLevel>("StateMachine.Action.GetLoadedLevel");
    registerNode<Action::CanStreamedLevelBeLoaded>("StateMachine.Action.CanStreamedLevelBeLoaded");
    registerNode<Action::GetStreamProgressForLevel>("StateMachine.Action.GetStreamProgressForLevel");
    registerNode<Action::OpenURL>("StateMachine.Action.OpenURL");
    registerNode<Action::Quit>("StateMachine.Action.Quit");
    registerNode<Action::RunInBackground>("StateMachine.Action.RunInBackground");
    registerNode<Action::SetTimeScale>("StateMachine.Action.SetTimeScale");
    registerNode<Action::SetCaptureFramerate>("StateMachine.Action.SetCaptureFramerate");
    registerNode<Action::HasProLicense>("StateMachine.Action.HasProLicense");
    // The includes only make the classes visible here. A class added to this group needs its own
    // call as well, with the full dotted name that graphs will use.
    registerNode<Action::EnableFog>("StateMachine.Action.EnableFog");
    registerNode<Action::SetFogMode>("StateMachine.Action.SetFogMode");
    registerNode<Action::SetFogColor>("StateMachine.Action.SetFogColor");
    registerNode<Action::SetFogDensity>("StateMachine.Action.SetFogDensity");
    registerNode<Action::SetFogStartDistance>("StateMachine.Action.SetFogStartDistance");
    registerNode<Action::SetFogEndDistance>("StateMachine.Action.SetFogEndDistance");
    registerNode<Action::SetAmbientLight>("StateMachine.Action.SetAmbientLight");
    registerNode<Action::SetFlareFadeSpeed>("StateMachine.Action.SetFlareFadeSpeed");
    registerNode<Action::SetFlareStrength>("StateMachine.Action.SetFlareStrength");
    registerNode<Action::SetHaloStrength>("StateMachine.Action.SetHaloStrength");
    // Fields are not listed in these calls; readFields finds them by key through the node's type.
    registerNode<Action::SetSkybox>("StateMachine.Action.SetSkybox");
}

}  // namespace StateMachine
