/*
 * Pairs the node classes with the dotted names they are registered under. registerNodeLibrary is
 * one flat run of calls with no branches and no state of its own, and registerTypes reaches it
 * after the engine's types and this library's components. Each string spells the class's full
 * namespace path with dots, the same form that Node::FullTypeName produces from a C++ name. The
 * compiler checks the class in a call but not the string, so the two have to be kept in step by
 * hand. A new node listed here needs both its header above and a call below.
 */
#include "statemachine/NodeLibrary.h"

#include "statemachine/NodeType.h"
#include "statemachine/action/FindAngleClosest.h"
#include "statemachine/action/FindClosestPath.h"
#include "statemachine/action/FindClosestRandom.h"
#include "statemachine/action/LookAt.h"
#include "statemachine/action/Seek.h"
#include "statemachine/action/SendMessage.h"
#include "statemachine/action/SetBool.h"
#include "statemachine/action/SetFloat.h"
#include "statemachine/action/SetObject.h"
#include "statemachine/action/SetState.h"
#include "statemachine/action/SetDefaultState.h"
#include "statemachine/action/EnableStateMachine.h"
#include "statemachine/action/DisableStateMachine.h"
#include "statemachine/action/SetStateMachine.h"
#include "statemachine/action/SendEvent.h"
#include "statemachine/action/SetInt.h"
#include "statemachine/action/SetString.h"
#include "statemachine/action/SetVector2.h"
#include "statemachine/action/SetVector3.h"
#include "statemachine/action/SetColor.h"
#include "statemachine/action/navmeshagent/SetSpeed.h"
#include "statemachine/action/navmeshagent/SetAngularSpeed.h"
#include "statemachine/action/navmeshagent/SetUpdatePosition.h"
#include "statemachine/action/navmeshagent/SetUpdateRotation.h"
#include "statemachine/action/navmeshagent/SetAutoTraverseOffMeshLink.h"
#include "statemachine/action/navmeshagent/Resume.h"
#include "statemachine/action/navmeshagent/CompleteOffMeshLink.h"
#include "statemachine/action/navmeshagent/GetVelocity.h"
#include "statemachine/action/navmeshagent/GetDesiredVelocity.h"
#include "statemachine/action/navmeshagent/GetRemainingDistance.h"
#include "statemachine/action/navmeshagent/GetProjectedVelocity.h"
#include "statemachine/action/navmeshagent/GetAngularVelocity.h"
#include "statemachine/action/navmeshagent/GetCurrentOffMeshLinkData.h"
#include "statemachine/action/Flee.h"
#include "statemachine/action/Wander.h"
#include "statemachine/action/Patrol.h"
#include "statemachine/action/Move.h"
#include "statemachine/action/SimpleMove.h"
#include "statemachine/action/navmeshagent/ApplyRootMotion.h"
#include "statemachine/action/navmeshagent/SetDestination.h"
#include "statemachine/action/navmeshagent/Stop.h"
#include "statemachine/condition/CompareBool.h"
#include "statemachine/condition/CompareFloat.h"
#include "statemachine/condition/CompareInt.h"
#include "statemachine/condition/CompareObject.h"
#include "statemachine/condition/ContainsString.h"
#include "statemachine/condition/Distance.h"
#include "statemachine/condition/ExitTime.h"
#include "statemachine/condition/GetBool.h"
#include "statemachine/condition/GetFloat.h"
#include "statemachine/condition/GetInt.h"
#include "statemachine/condition/IsFinished.h"
#include "statemachine/condition/IsNull.h"
#include "statemachine/condition/IsStringEndWith.h"
#include "statemachine/condition/IsStringEqual.h"
#include "statemachine/condition/IsStringNullOrEmpty.h"
#include "statemachine/condition/IsStringStartWith.h"
#include "statemachine/condition/IsTag.h"
#include "statemachine/condition/IsActive.h"
#include "statemachine/condition/IsName.h"
#include "statemachine/condition/IsLayer.h"
#include "statemachine/condition/HasComponent.h"
#include "statemachine/condition/Raycast.h"
#include "statemachine/condition/Linecast.h"
#include "statemachine/condition/CheckSphere.h"
#include "statemachine/condition/LineOfSight.h"
#include "statemachine/condition/CalculatePath.h"
#include "statemachine/condition/HasPath.h"
#include "statemachine/condition/IsOnOffMeshLink.h"
#include "statemachine/condition/GetRemainingDistance.h"
#include "statemachine/condition/uevent/OnCollisionEnter.h"
#include "statemachine/condition/uevent/OnCollisionExit.h"
#include "statemachine/condition/uevent/OnCollisionStay.h"
#include "statemachine/condition/uevent/OnTriggerEnter.h"
#include "statemachine/condition/uevent/OnTriggerEnter2D.h"
#include "statemachine/condition/uevent/OnTriggerExit.h"
#include "statemachine/condition/uevent/OnTriggerExit2D.h"
#include "statemachine/condition/uevent/OnTriggerStay.h"
#include "statemachine/condition/uevent/OnTriggerStay2D.h"
#include "statemachine/condition/uevent/OnLevelWasLoaded.h"
#include "statemachine/condition/uevent/OnCustomEvent.h"
#include "statemachine/condition/uevent/OnPlexaEvent.h"
#include "statemachine/action/math/Abs.h"
#include "statemachine/action/math/Sin.h"
#include "statemachine/action/math/Cos.h"
#include "statemachine/action/math/Tan.h"
#include "statemachine/action/math/Asin.h"
#include "statemachine/action/math/Acos.h"
#include "statemachine/action/math/Atan.h"
#include "statemachine/action/math/Sqrt.h"
#include "statemachine/action/math/Exp.h"
#include "statemachine/action/math/Ceil.h"
#include "statemachine/action/math/Floor.h"
#include "statemachine/action/math/CeilToInt.h"
#include "statemachine/action/math/FloorToInt.h"
#include "statemachine/action/math/RoundToInt.h"
#include "statemachine/action/math/ClosestPowerOfTwo.h"
#include "statemachine/action/math/Atan2.h"
#include "statemachine/action/math/Pow.h"
#include "statemachine/action/math/Sum.h"
#include "statemachine/action/math/Subtract.h"
#include "statemachine/action/math/Multiply.h"
#include "statemachine/action/math/Divide.h"
#include "statemachine/action/math/DeltaAngle.h"
#include "statemachine/action/math/Approximately.h"
#include "statemachine/action/math/Clamp.h"
#include "statemachine/action/math/PI.h"
#include "statemachine/action/math/Deg2Rad.h"
#include "statemachine/action/math/Rad2Deg.h"
#include "statemachine/action/math/Infinity.h"
#include "statemachine/action/math/NegativeInfinity.h"
#include "statemachine/action/math/Epsilon.h"
#include "statemachine/action/math/Lerp.h"
#include "statemachine/action/math/Invoke.h"
#include "statemachine/action/BoolToInt.h"
#include "statemachine/action/BoolToFloat.h"
#include "statemachine/action/BoolToString.h"
#include "statemachine/action/BoolToObject.h"
#include "statemachine/action/BoolToColor.h"
#include "statemachine/action/BoolToVector2.h"
#include "statemachine/action/BoolToVector3.h"
#include "statemachine/action/StringToInt.h"
#include "statemachine/action/StringToFloat.h"
#include "statemachine/action/CombineStrings.h"
#include "statemachine/action/ToUpper.h"
#include "statemachine/action/ToLower.h"
#include "statemachine/action/Trim.h"
#include "statemachine/action/ReplaceString.h"
#include "statemachine/action/Substring.h"
#include "statemachine/action/Split.h"
#include "statemachine/action/Add.h"
#include "statemachine/action/Subtract.h"
#include "statemachine/action/Multiply.h"
#include "statemachine/action/Normalize.h"
#include "statemachine/action/Magnitude.h"
#include "statemachine/action/Distance.h"
#include "statemachine/action/Range.h"
#include "statemachine/action/UnitValue.h"
#include "statemachine/action/InsideUnitCircle.h"
#include "statemachine/action/GetInRange.h"
#include "statemachine/action/GetTimeInfo.h"
#include "statemachine/action/PerSecond.h"
#include "statemachine/action/AnimateFloat.h"
#include "statemachine/action/GetListCount.h"
#include "statemachine/condition/GetKeyDown.h"
#include "statemachine/condition/GetMouseButtonDown.h"
#include "statemachine/condition/GetMouseButtonUp.h"
#include "statemachine/condition/IsEditor.h"
#include "statemachine/condition/IsWebPlayer.h"
#include "statemachine/condition/IsConnectedToInternet.h"
#include "statemachine/condition/IsLoadingLevel.h"
#include "statemachine/condition/CanStreamedLevelBeLoaded.h"
#include "statemachine/condition/plexaanimator/GetBool.h"
#include "statemachine/condition/plexaanimator/GetFloat.h"
#include "statemachine/condition/plexaanimator/GetInt.h"
#include "statemachine/condition/plexaanimator/IsInTransition.h"
#include "statemachine/condition/plexaanimator/IsName.h"
#include "statemachine/action/plexaanimator/SetBool.h"
#include "statemachine/action/plexaanimator/SetInt.h"
#include "statemachine/action/plexaanimator/SetFloat.h"
#include "statemachine/action/plexaanimator/SetTrigger.h"
#include "statemachine/action/plexaanimator/ResetTrigger.h"
#include "statemachine/action/plexaanimator/GetBool.h"
#include "statemachine/action/plexaanimator/GetFloat.h"
#include "statemachine/action/plexaanimator/GetPlayingState.h"
#include "statemachine/action/plexaanimator/Play.h"
#include "statemachine/action/plexaanimator/CrossFade.h"
#include "statemachine/action/plexaanimator/GetAvatar.h"
#include "statemachine/action/plexaanimator/SetAvatar.h"
#include "statemachine/action/plexaanimator/SetLayerWeight.h"
#include "statemachine/action/plexaanimator/MatchTarget.h"
#include "statemachine/action/plexaanimator/InterruptMatchTarget.h"
#include "statemachine/action/plexaanimator/StartRecording.h"
#include "statemachine/action/plexaanimator/StopRecording.h"
#include "statemachine/action/plexaanimator/StartPlayback.h"
#include "statemachine/action/plexaanimator/StopPlayback.h"
#include "statemachine/action/plexaanimator/SetIKPosition.h"
#include "statemachine/action/plexaanimator/SetIKPositionWeight.h"
#include "statemachine/action/plexaanimator/SetIKRotation.h"
#include "statemachine/action/plexaanimator/SetIKRotationWeight.h"
#include "statemachine/action/plexaanimator/SetLookAtPosition.h"
#include "statemachine/action/plexaanimator/SetLookAtWeight.h"
#include "statemachine/action/Translate.h"
#include "statemachine/action/Rotate.h"
#include "statemachine/action/Shake.h"
#include "statemachine/action/SetPosition.h"
#include "statemachine/action/SetEulerAngles.h"
#include "statemachine/action/LookAt2D.h"
#include "statemachine/action/SmoothLookAt.h"
#include "statemachine/action/Forward.h"
#include "statemachine/action/Up.h"
#include "statemachine/action/GetPosition.h"
#include "statemachine/action/GetEulerAngles.h"
#include "statemachine/action/GetDirection.h"
#include "statemachine/action/GetPositionInRange.h"
#include "statemachine/action/TransformDirection.h"
#include "statemachine/action/TransformPoint.h"
#include "statemachine/action/Instantiate.h"
#include "statemachine/action/InstantiateRandom.h"
#include "statemachine/action/Destroy.h"
#include "statemachine/action/DestroyChildren.h"
#include "statemachine/action/DontDestroyOnLoad.h"
#include "statemachine/action/SetActive.h"
#include "statemachine/action/SetName.h"
#include "statemachine/action/SetTag.h"
#include "statemachine/action/SetLayer.h"
#include "statemachine/action/Parent.h"
#include "statemachine/action/FindChild.h"
#include "statemachine/action/GetChildCount.h"
#include "statemachine/action/Find.h"
#include "statemachine/action/FindWithTag.h"
#include "statemachine/action/Enabled.h"
#include "statemachine/action/AddComponent.h"
#include "statemachine/action/GetComponent.h"
#include "statemachine/action/GetComponentInChildren.h"
#include "statemachine/action/GetInstanceID.h"
#include "statemachine/action/GetProperty.h"
#include "statemachine/action/SetProperty.h"
#include "statemachine/action/IgnoreCollision.h"
#include "statemachine/action/Raycast.h"
#include "statemachine/action/Linecast.h"
#include "statemachine/action/OverlapSphere.h"
#include "statemachine/action/SphereCastAll.h"
#include "statemachine/action/DrawRay.h"
#include "statemachine/action/DrawLine.h"
#include "statemachine/action/Log.h"
#include "statemachine/action/Break.h"
#include "statemachine/action/Beep.h"
#include "statemachine/action/ClearDeveloperConsole.h"
#include "statemachine/action/BroadcastMessage.h"
#include "statemachine/action/urigidbody/AddForce.h"
#include "statemachine/action/urigidbody/AddRelativeForce.h"
#include "statemachine/action/urigidbody/AddTorque.h"
#include "statemachine/action/urigidbody/AddRelativeTorque.h"
#include "statemachine/action/urigidbody/AddForceAtPosition.h"
#include "statemachine/action/urigidbody/AddExplosionForce.h"
#include "statemachine/action/urigidbody/SetVelocity.h"
#include "statemachine/action/urigidbody/SetMass.h"
#include "statemachine/action/urigidbody/SetDrag.h"
#include "statemachine/action/urigidbody/SetAngularDrag.h"
#include "statemachine/action/urigidbody/SetKinematic.h"
#include "statemachine/action/urigidbody/UseGravity.h"
#include "statemachine/action/urigidbody/Sleep.h"
#include "statemachine/action/urigidbody/WakeUp.h"
#include "statemachine/action/urigidbody/GetClosestPointOnBounds.h"
#include "statemachine/action/urigidbody/GetPointVelocity.h"
#include "statemachine/action/urigidbody/GetTrajectoryVelocity.h"
#include "statemachine/action/plexamaterial/SetColor.h"
#include "statemachine/action/plexamaterial/SetFloat.h"
#include "statemachine/action/plexamaterial/SetTexture.h"
#include "statemachine/action/plexamaterial/SetTextureOffset.h"
#include "statemachine/action/plexamaterial/SetTextureScale.h"
#include "statemachine/action/plexamaterial/SetMaterial.h"
#include "statemachine/action/plexamaterial/SetRandomMaterial.h"
#include "statemachine/action/list/Add.h"
#include "statemachine/action/list/Insert.h"
#include "statemachine/action/list/RemoveAt.h"
#include "statemachine/action/list/Clear.h"
#include "statemachine/action/list/Reverse.h"
#include "statemachine/action/list/GetNextElement.h"
#include "statemachine/action/prefs/GetBool.h"
#include "statemachine/action/prefs/SetBool.h"
#include "statemachine/action/prefs/SetInt.h"
#include "statemachine/action/prefs/SetFloat.h"
#include "statemachine/action/prefs/SetString.h"
#include "statemachine/action/prefs/SetVector3.h"
#include "statemachine/action/prefs/GetInt.h"
#include "statemachine/action/prefs/GetFloat.h"
#include "statemachine/action/prefs/GetString.h"
#include "statemachine/action/prefs/GetVector3.h"
#include "statemachine/action/prefs/HasKey.h"
#include "statemachine/action/prefs/Save.h"
#include "statemachine/action/prefs/DeleteKey.h"
#include "statemachine/action/prefs/DeleteAll.h"
#include "statemachine/action/Play.h"
#include "statemachine/action/PlayOneShot.h"
#include "statemachine/action/Pause.h"
#include "statemachine/action/Stop.h"
#include "statemachine/action/Mute.h"
#include "statemachine/action/SetLoop.h"
#include "statemachine/action/SetVolume.h"
#include "statemachine/action/SetPitch.h"
#include "statemachine/action/SetSpread.h"
#include "statemachine/action/SetMinDistance.h"
#include "statemachine/action/SetMaxDistance.h"
#include "statemachine/action/SetDopplerLevel.h"
#include "statemachine/action/SetRolloffMode.h"
#include "statemachine/action/SetBypass.h"
#include "statemachine/action/IgnoreListenerPause.h"
#include "statemachine/action/IgnoreListenerVolume.h"
#include "statemachine/action/SetAudioClip.h"
#include "statemachine/action/PlayRandom.h"
#include "statemachine/action/PlayClipAtPoint.h"
#include "statemachine/action/plexacamera/SetBackgroundColor.h"
#include "statemachine/action/plexacamera/SetFieldOfView.h"
#include "statemachine/action/plexacamera/SetClippingPlanes.h"
#include "statemachine/action/plexacamera/SetCullingMask.h"
#include "statemachine/action/plexacamera/SetDepth.h"
#include "statemachine/action/plexacamera/SetRenderingPath.h"
#include "statemachine/action/plexacamera/SetViewportRect.h"
#include "statemachine/action/plexacamera/UseOcclusionCulling.h"
#include "statemachine/action/plexacamera/GetMainCamera.h"
#include "statemachine/action/plexacamera/FadeIn.h"
#include "statemachine/action/plexacamera/FadeOut.h"
#include "statemachine/action/plexavector3/Construct.h"
#include "statemachine/action/plexavector3/GetComponent.h"
#include "statemachine/action/plexavector3/Angle.h"
#include "statemachine/action/plexavector3/SignAngle.h"
#include "statemachine/action/uvector3/Lerp.h"
#include "statemachine/action/plexatransform/GetAngularVelocity.h"

namespace StateMachine {

// The calls stand inside namespace StateMachine, so the template arguments can start at Condition
// or Action. The strings get no such help and have to include the leading StateMachine.
void registerNodeLibrary() {
    // Some nodes are registered by this separate function, so a name that is absent from the list
    // below is not necessarily free.
    registerInputAndApplicationNodes();
    // The pattern for every call below: StateMachine::Condition::CompareBool becomes
    // StateMachine.Condition.CompareBool. Renaming or moving a class means editing the string too,
    // as a stale string still compiles.
    registerNode<Condition::CompareBool>("StateMachine.Condition.CompareBool");
    // Four classes registered here have the short name GetBool: this one and those in
    // Condition.PlexaAnimator, Action.PlexaAnimator and Action.Prefs. Search for the whole dotted
    // name before changing one of them.
    registerNode<Condition::GetBool>("StateMachine.Condition.GetBool");
    registerNode<Condition::CompareInt>("StateMachine.Condition.CompareInt");
    // GetInt occurs three times: here, in Condition.PlexaAnimator and in Action.Prefs. Unlike
    // GetBool and GetFloat, it has no entry in Action.PlexaAnimator.
    registerNode<Condition::GetInt>("StateMachine.Condition.GetInt");
    registerNode<Condition::CompareFloat>("StateMachine.Condition.CompareFloat");
    // GetFloat has namesakes in the same three groups as GetBool. StateMachine.Condition.GetFloat
    // and StateMachine.Action.Prefs.GetFloat end alike but are separate classes.
    registerNode<Condition::GetFloat>("StateMachine.Condition.GetFloat");
    registerNode<Condition::CompareObject>("StateMachine.Condition.CompareObject");
    registerNode<Condition::IsNull>("StateMachine.Condition.IsNull");
    // The names of the string conditions are not uniform: four of them begin with IsString, while
    // ContainsString has the word at the end. StartWith and EndWith are written without an s, and
    // the strings have to keep that spelling.
    registerNode<Condition::IsStringEqual>("StateMachine.Condition.IsStringEqual");
    registerNode<Condition::IsStringStartWith>("StateMachine.Condition.IsStringStartWith");
    registerNode<Condition::IsStringEndWith>("StateMachine.Condition.IsStringEndWith");
    registerNode<Condition::IsStringNullOrEmpty>("StateMachine.Condition.IsStringNullOrEmpty");
    registerNode<Condition::ContainsString>("StateMachine.Condition.ContainsString");
    registerNode<Condition::IsFinished>("StateMachine.Condition.IsFinished");
    // There is also an Action::Distance. Exchanging the two classes while leaving the strings
    // alone would compile, since both exist.
    registerNode<Condition::Distance>("StateMachine.Condition.Distance");
    registerNode<Condition::IsTag>("StateMachine.Condition.IsTag");
    registerNode<Condition::ExitTime>("StateMachine.Condition.ExitTime");
    registerNode<Condition::IsActive>("StateMachine.Condition.IsActive");
    // Condition.PlexaAnimator has an IsName of its own, one namespace deeper than this one.
    registerNode<Condition::IsName>("StateMachine.Condition.IsName");
    registerNode<Condition::IsLayer>("StateMachine.Condition.IsLayer");
    registerNode<Condition::HasComponent>("StateMachine.Condition.HasComponent");
    // Raycast and Linecast exist as conditions and as actions, so the second part of the name is
    // all that separates StateMachine.Condition.Raycast from StateMachine.Action.Raycast.
    registerNode<Condition::Raycast>("StateMachine.Condition.Raycast");
    registerNode<Condition::Linecast>("StateMachine.Condition.Linecast");
    registerNode<Condition::CheckSphere>("StateMachine.Condition.CheckSphere");
    registerNode<Condition::LineOfSight>("StateMachine.Condition.LineOfSight");
    registerNode<Condition::CalculatePath>("StateMachine.Condition.CalculatePath");
    // HasPath, IsOnOffMeshLink and GetRemainingDistance sit directly in Condition. The
    // UNavMeshAgent group appears among the actions only.
    registerNode<Condition::HasPath>("StateMachine.Condition.HasPath");
    registerNode<Condition::IsOnOffMeshLink>("StateMachine.Condition.IsOnOffMeshLink");
    // Its namesake is StateMachine.Action.UNavMeshAgent.GetRemainingDistance, so replacing
    // Condition with Action in this string does not give the other node's name.
    registerNode<Condition::GetRemainingDistance>("StateMachine.Condition.GetRemainingDistance");
    // Names in this group have four parts. The headers are in a folder spelled uevent, but the
    // string follows the namespace, so its third part is UEvent.
    registerNode<Condition::UEvent::OnCollisionEnter>("StateMachine.Condition.UEvent.OnCollisionEnter");
    registerNode<Condition::UEvent::OnCollisionExit>("StateMachine.Condition.UEvent.OnCollisionExit");
    registerNode<Condition::UEvent::OnCollisionStay>("StateMachine.Condition.UEvent.OnCollisionStay");
    registerNode<Condition::UEvent::OnTriggerEnter>("StateMachine.Condition.UEvent.OnTriggerEnter");
    // Enter, Exit and Stay each have a plain and a 2D trigger class, and the pairs differ by that
    // suffix alone. The collision conditions in this list have no 2D counterpart.
    registerNode<Condition::UEvent::OnTriggerEnter2D>("StateMachine.Condition.UEvent.OnTriggerEnter2D");
    registerNode<Condition::UEvent::OnTriggerExit>("StateMachine.Condition.UEvent.OnTriggerExit");
    registerNode<Condition::UEvent::OnTriggerExit2D>("StateMachine.Condition.UEvent.OnTriggerExit2D");
    registerNode<Condition::UEvent::OnTriggerStay>("StateMachine.Condition.UEvent.OnTriggerStay");
    registerNode<Condition::UEvent::OnTriggerStay2D>("StateMachine.Condition.UEvent.OnTriggerStay2D");
    registerNode<Condition::UEvent::OnLevelWasLoaded>("StateMachine.Condition.UEvent.OnLevelWasLoaded");
    registerNode<Condition::UEvent::OnCustomEvent>("StateMachine.Condition.UEvent.OnCustomEvent");
    // This is a node. The PlexaEventHandler and PlexaEventTrigger components are registered
    // separately in registerTypes, under names without a namespace.
    registerNode<Condition::UEvent::OnPlexaEvent>("StateMachine.Condition.UEvent.OnPlexaEvent");
    // Actions begin here, but the conditions are not finished: more of them follow from GetKeyDown
    // on. Look through both stretches when checking whether a condition is listed.
    registerNode<Action::FindClosestRandom>("StateMachine.Action.FindClosestRandom");
    registerNode<Action::FindAngleClosest>("StateMachine.Action.FindAngleClosest");
    registerNode<Action::FindClosestPath>("StateMachine.Action.FindClosestPath");
    registerNode<Action::Seek>("StateMachine.Action.Seek");
    registerNode<Action::Move>("StateMachine.Action.Move");
    registerNode<Action::SimpleMove>("StateMachine.Action.SimpleMove");
    registerNode<Action::Flee>("StateMachine.Action.Flee");
    registerNode<Action::Wander>("StateMachine.Action.Wander");
    registerNode<Action::Patrol>("StateMachine.Action.Patrol");
    // LookAt stands here among the movement names, apart from LookAt2D and SmoothLookAt, which
    // come much later in the list.
    registerNode<Action::LookAt>("StateMachine.Action.LookAt");
    // On Windows, winuser.h defines SendMessage as a macro for SendMessageA or SendMessageW. If
    // that header is seen before this line, the class token is rewritten while the quoted name is
    // not, so its inclusion has to be consistent with the header that declares the class.
    registerNode<Action::SendMessage>("StateMachine.Action.SendMessage");
    // SetBool is registered three times: here, in Action.PlexaAnimator and in Action.Prefs. SetInt
    // has the same three places.
    registerNode<Action::SetBool>("StateMachine.Action.SetBool");
    // SetFloat has one more namesake than SetBool, as Action.PlexaMaterial has one besides
    // PlexaAnimator and Prefs.
    registerNode<Action::SetFloat>("StateMachine.Action.SetFloat");
    registerNode<Action::SetObject>("StateMachine.Action.SetObject");
    // SetState, SetDefaultState and SetStateMachine are three classes whose names are easily
    // confused. Check the class and the string together when editing these neighbours.
    registerNode<Action::SetState>("StateMachine.Action.SetState");
    registerNode<Action::SetDefaultState>("StateMachine.Action.SetDefaultState");
    registerNode<Action::EnableStateMachine>("StateMachine.Action.EnableStateMachine");
    registerNode<Action::DisableStateMachine>("StateMachine.Action.DisableStateMachine");
    registerNode<Action::SetStateMachine>("StateMachine.Action.SetStateMachine");
    registerNode<Action::SendEvent>("StateMachine.Action.SendEvent");
    registerNode<Action::SetInt>("StateMachine.Action.SetInt");
    // SetString and SetVector3 have counterparts in Action.Prefs; SetVector2 has none there.
    registerNode<Action::SetString>("StateMachine.Action.SetString");
    registerNode<Action::SetVector2>("StateMachine.Action.SetVector2");
    registerNode<Action::SetVector3>("StateMachine.Action.SetVector3");
    // Action.PlexaMaterial has a SetColor too, so the three-part and four-part names have to be
    // kept apart.
    registerNode<Action::SetColor>("StateMachine.Action.SetColor");
    // The namespace has a U in front that neither the header folder navmeshagent nor the engine
    // class engine::NavMeshAgent has. The string has to carry it, because it follows the
    // namespace.
    registerNode<Action::UNavMeshAgent::SetSpeed>("StateMachine.Action.UNavMeshAgent.SetSpeed");
    registerNode<Action::UNavMeshAgent::SetAngularSpeed>("StateMachine.Action.UNavMeshAgent.SetAngularSpeed");
    registerNode<Action::UNavMeshAgent::SetUpdatePosition>("StateMachine.Action.UNavMeshAgent.SetUpdatePosition");
    registerNode<Action::UNavMeshAgent::SetUpdateRotation>("StateMachine.Action.UNavMeshAgent.SetUpdateRotation");
    registerNode<Action::UNavMeshAgent::SetAutoTraverseOffMeshLink>("StateMachine.Action.UNavMeshAgent.SetAutoTraverseOffMeshLink");
    registerNode<Action::UNavMeshAgent::Resume>("StateMachine.Action.UNavMeshAgent.Resume");
    registerNode<Action::UNavMeshAgent::CompleteOffMeshLink>("StateMachine.Action.UNavMeshAgent.CompleteOffMeshLink");
    // Four actions in this group end in Velocity: plain, Desired, Projected and Angular. Each
    // differs from GetVelocity by one inserted word.
    registerNode<Action::UNavMeshAgent::GetVelocity>("StateMachine.Action.UNavMeshAgent.GetVelocity");
    registerNode<Action::UNavMeshAgent::GetDesiredVelocity>("StateMachine.Action.UNavMeshAgent.GetDesiredVelocity");
    registerNode<Action::UNavMeshAgent::GetRemainingDistance>("StateMachine.Action.UNavMeshAgent.GetRemainingDistance");
    registerNode<Action::UNavMeshAgent::GetProjectedVelocity>("StateMachine.Action.UNavMeshAgent.GetProjectedVelocity");
    // A second GetAngularVelocity is registered under Action.PlexaTransform, in the last call of
    // this function.
    registerNode<Action::UNavMeshAgent::GetAngularVelocity>("StateMachine.Action.UNavMeshAgent.GetAngularVelocity");
    registerNode<Action::UNavMeshAgent::GetCurrentOffMeshLinkData>("StateMachine.Action.UNavMeshAgent.GetCurrentOffMeshLinkData");
    registerNode<Action::UNavMeshAgent::ApplyRootMotion>("StateMachine.Action.UNavMeshAgent.ApplyRootMotion");
    registerNode<Action::UNavMeshAgent::SetDestination>("StateMachine.Action.UNavMeshAgent.SetDestination");
    // Action.Stop is another class, listed further down beside Play and Pause.
    registerNode<Action::UNavMeshAgent::Stop>("StateMachine.Action.UNavMeshAgent.Stop");
    // The template arguments in this group are classes. Their capital letters set Abs, Sin and
    // Sqrt apart from the C functions abs, sin and sqrt.
    registerNode<Action::Math::Abs>("StateMachine.Action.Math.Abs");
    registerNode<Action::Math::Sin>("StateMachine.Action.Math.Sin");
    registerNode<Action::Math::Cos>("StateMachine.Action.Math.Cos");
    registerNode<Action::Math::Tan>("StateMachine.Action.Math.Tan");
    registerNode<Action::Math::Asin>("StateMachine.Action.Math.Asin");
    registerNode<Action::Math::Acos>("StateMachine.Action.Math.Acos");
    registerNode<Action::Math::Atan>("StateMachine.Action.Math.Atan");
    registerNode<Action::Math::Sqrt>("StateMachine.Action.Math.Sqrt");
    registerNode<Action::Math::Exp>("StateMachine.Action.Math.Exp");
    // Ceil and Floor each have a separate ToInt class below. Rounding appears only as RoundToInt,
    // with no plain Round in this group.
    registerNode<Action::Math::Ceil>("StateMachine.Action.Math.Ceil");
    registerNode<Action::Math::Floor>("StateMachine.Action.Math.Floor");
    registerNode<Action::Math::CeilToInt>("StateMachine.Action.Math.CeilToInt");
    registerNode<Action::Math::FloorToInt>("StateMachine.Action.Math.FloorToInt");
    registerNode<Action::Math::RoundToInt>("StateMachine.Action.Math.RoundToInt");
    registerNode<Action::Math::ClosestPowerOfTwo>("StateMachine.Action.Math.ClosestPowerOfTwo");
    // One digit separates this from Atan above, so a string copied from one to the other is easily
    // overlooked.
    registerNode<Action::Math::Atan2>("StateMachine.Action.Math.Atan2");
    registerNode<Action::Math::Pow>("StateMachine.Action.Math.Pow");
    // Math and the plain Action group overlap only in part. Subtract and Multiply are in both, but
    // Math has Sum where Action has Add, and Divide is registered in Math alone.
    registerNode<Action::Math::Sum>("StateMachine.Action.Math.Sum");
    registerNode<Action::Math::Subtract>("StateMachine.Action.Math.Subtract");
    registerNode<Action::Math::Multiply>("StateMachine.Action.Math.Multiply");
    registerNode<Action::Math::Divide>("StateMachine.Action.Math.Divide");
    registerNode<Action::Math::DeltaAngle>("StateMachine.Action.Math.DeltaAngle");
    registerNode<Action::Math::Approximately>("StateMachine.Action.Math.Approximately");
    registerNode<Action::Math::Clamp>("StateMachine.Action.Math.Clamp");
    // The names from PI to Epsilon read like constants, yet each is a node class. registerNode
    // takes a type here, so a numeric constant of the same name could not be passed instead.
    registerNode<Action::Math::PI>("StateMachine.Action.Math.PI");
    registerNode<Action::Math::Deg2Rad>("StateMachine.Action.Math.Deg2Rad");
    registerNode<Action::Math::Rad2Deg>("StateMachine.Action.Math.Rad2Deg");
    registerNode<Action::Math::Infinity>("StateMachine.Action.Math.Infinity");
    // A class separate from Infinity, with its own name.
    registerNode<Action::Math::NegativeInfinity>("StateMachine.Action.Math.NegativeInfinity");
    registerNode<Action::Math::Epsilon>("StateMachine.Action.Math.Epsilon");
    // Action.UVector3 has its own Lerp, registered near the end of the list.
    registerNode<Action::Math::Lerp>("StateMachine.Action.Math.Lerp");
    registerNode<Action::Math::Invoke>("StateMachine.Action.Math.Invoke");
    // Back to three-part names. Seven BoolTo actions come first and then two StringTo actions;
    // there is no StringToBool among them.
    registerNode<Action::BoolToInt>("StateMachine.Action.BoolToInt");
    registerNode<Action::BoolToFloat>("StateMachine.Action.BoolToFloat");
    registerNode<Action::BoolToString>("StateMachine.Action.BoolToString");
    registerNode<Action::BoolToObject>("StateMachine.Action.BoolToObject");
    registerNode<Action::BoolToColor>("StateMachine.Action.BoolToColor");
    registerNode<Action::BoolToVector2>("StateMachine.Action.BoolToVector2");
    registerNode<Action::BoolToVector3>("StateMachine.Action.BoolToVector3");
    registerNode<Action::StringToInt>("StateMachine.Action.StringToInt");
    registerNode<Action::StringToFloat>("StateMachine.Action.StringToFloat");
    // The string actions follow no shared prefix or suffix. CombineStrings has a plural,
    // ReplaceString a singular, and Trim and Split don't mention strings at all, so take each
    // spelling from its class.
    registerNode<Action::CombineStrings>("StateMachine.Action.CombineStrings");
    registerNode<Action::ToUpper>("StateMachine.Action.ToUpper");
    registerNode<Action::ToLower>("StateMachine.Action.ToLower");
    registerNode<Action::Trim>("StateMachine.Action.Trim");
    registerNode<Action::ReplaceString>("StateMachine.Action.ReplaceString");
    registerNode<Action::Substring>("StateMachine.Action.Substring");
    registerNode<Action::Split>("StateMachine.Action.Split");
    // Action.List.Add is a different class. Leaving List out of a call by mistake would still
    // compile, because Action::Add exists.
    registerNode<Action::Add>("StateMachine.Action.Add");
    registerNode<Action::Subtract>("StateMachine.Action.Subtract");
    registerNode<Action::Multiply>("StateMachine.Action.Multiply");
    registerNode<Action::Normalize>("StateMachine.Action.Normalize");
    registerNode<Action::Magnitude>("StateMachine.Action.Magnitude");
    // The action counterpart of Condition.Distance; the two are independent registrations.
    registerNode<Action::Distance>("StateMachine.Action.Distance");
    registerNode<Action::Range>("StateMachine.Action.Range");
    registerNode<Action::UnitValue>("StateMachine.Action.UnitValue");
    registerNode<Action::InsideUnitCircle>("StateMachine.Action.InsideUnitCircle");
    registerNode<Action::GetInRange>("StateMachine.Action.GetInRange");
    registerNode<Action::GetTimeInfo>("StateMachine.Action.GetTimeInfo");
    registerNode<Action::PerSecond>("StateMachine.Action.PerSecond");
    registerNode<Action::AnimateFloat>("StateMachine.Action.AnimateFloat");
    registerNode<Action::GetListCount>("StateMachine.Action.GetListCount");
    // Conditions resume here, and they are registered in this function even though
    // registerInputAndApplicationNodes is called at its top. The mouse button conditions come as
    // Down and Up, whereas the key condition in this list is Down only.
    registerNode<Condition::GetKeyDown>("StateMachine.Condition.GetKeyDown");
    registerNode<Condition::GetMouseButtonDown>("StateMachine.Condition.GetMouseButtonDown");
    registerNode<Condition::GetMouseButtonUp>("StateMachine.Condition.GetMouseButtonUp");
    registerNode<Condition::IsEditor>("StateMachine.Condition.IsEditor");
    registerNode<Condition::IsWebPlayer>("StateMachine.Condition.IsWebPlayer");
    registerNode<Condition::IsConnectedToInternet>("StateMachine.Condition.IsConnectedToInternet");
    registerNode<Condition::IsLoadingLevel>("StateMachine.Condition.IsLoadingLevel");
    registerNode<Condition::CanStreamedLevelBeLoaded>("StateMachine.Condition.CanStreamedLevelBeLoaded");
    // PlexaAnimator names two namespaces, one inside Condition and one inside Action. GetBool and
    // GetFloat exist in both, so a wrong first part in the template argument still compiles and
    // would pair the name with the other kind of node.
    registerNode<Condition::PlexaAnimator::GetBool>("StateMachine.Condition.PlexaAnimator.GetBool");
    registerNode<Condition::PlexaAnimator::GetFloat>("StateMachine.Condition.PlexaAnimator.GetFloat");
    registerNode<Condition::PlexaAnimator::GetInt>("StateMachine.Condition.PlexaAnimator.GetInt");
    registerNode<Condition::PlexaAnimator::IsInTransition>("StateMachine.Condition.PlexaAnimator.IsInTransition");
    // The other IsName sits directly in Condition; this string needs its PlexaAnimator part to
    // stay distinct.
    registerNode<Condition::PlexaAnimator::IsName>("StateMachine.Condition.PlexaAnimator.IsName");
    // From here on the rest of the list is actions, beginning with the Action side of
    // PlexaAnimator.
    registerNode<Action::PlexaAnimator::SetBool>("StateMachine.Action.PlexaAnimator.SetBool");
    registerNode<Action::PlexaAnimator::SetInt>("StateMachine.Action.PlexaAnimator.SetInt");
    registerNode<Action::PlexaAnimator::SetFloat>("StateMachine.Action.PlexaAnimator.SetFloat");
    // SetTrigger and ResetTrigger differ by two letters, so compare class and string closely here.
    registerNode<Action::PlexaAnimator::SetTrigger>("StateMachine.Action.PlexaAnimator.SetTrigger");
    registerNode<Action::PlexaAnimator::ResetTrigger>("StateMachine.Action.PlexaAnimator.ResetTrigger");
    // This group has GetBool and GetFloat but no GetInt, although SetInt is present and the
    // Condition side has all three getters.
    registerNode<Action::PlexaAnimator::GetBool>("StateMachine.Action.PlexaAnimator.GetBool");
    registerNode<Action::PlexaAnimator::GetFloat>("StateMachine.Action.PlexaAnimator.GetFloat");
    registerNode<Action::PlexaAnimator::GetPlayingState>("StateMachine.Action.PlexaAnimator.GetPlayingState");
    // Action.Play is a separate class that stands with Pause and Stop further down.
    registerNode<Action::PlexaAnimator::Play>("StateMachine.Action.PlexaAnimator.Play");
    registerNode<Action::PlexaAnimator::CrossFade>("StateMachine.Action.PlexaAnimator.CrossFade");
    registerNode<Action::PlexaAnimator::GetAvatar>("StateMachine.Action.PlexaAnimator.GetAvatar");
    registerNode<Action::PlexaAnimator::SetAvatar>("StateMachine.Action.PlexaAnimator.SetAvatar");
    registerNode<Action::PlexaAnimator::SetLayerWeight>("StateMachine.Action.PlexaAnimator.SetLayerWeight");
    registerNode<Action::PlexaAnimator::MatchTarget>("StateMachine.Action.PlexaAnimator.MatchTarget");
    registerNode<Action::PlexaAnimator::InterruptMatchTarget>("StateMachine.Action.PlexaAnimator.InterruptMatchTarget");
    // Start and Stop are each combined with Recording and Playback. Each of the four names shares
    // a word with two of the others, which makes a mismatched string hard to spot.
    registerNode<Action::PlexaAnimator::StartRecording>("StateMachine.Action.PlexaAnimator.StartRecording");
    registerNode<Action::PlexaAnimator::StopRecording>("StateMachine.Action.PlexaAnimator.StopRecording");
    registerNode<Action::PlexaAnimator::StartPlayback>("StateMachine.Action.PlexaAnimator.StartPlayback");
    registerNode<Action::PlexaAnimator::StopPlayback>("StateMachine.Action.PlexaAnimator.StopPlayback");
    // The IK names come as a value and its weight, for position and for rotation. The look-at pair
    // below breaks the pattern: its second name is SetLookAtWeight, not SetLookAtPositionWeight.
    registerNode<Action::PlexaAnimator::SetIKPosition>("StateMachine.Action.PlexaAnimator.SetIKPosition");
    registerNode<Action::PlexaAnimator::SetIKPositionWeight>("StateMachine.Action.PlexaAnimator.SetIKPositionWeight");
    registerNode<Action::PlexaAnimator::SetIKRotation>("StateMachine.Action.PlexaAnimator.SetIKRotation");
    registerNode<Action::PlexaAnimator::SetIKRotationWeight>("StateMachine.Action.PlexaAnimator.SetIKRotationWeight");
    registerNode<Action::PlexaAnimator::SetLookAtPosition>("StateMachine.Action.PlexaAnimator.SetLookAtPosition");
    registerNode<Action::PlexaAnimator::SetLookAtWeight>("StateMachine.Action.PlexaAnimator.SetLookAtWeight");
    registerNode<Action::Translate>("StateMachine.Action.Translate");
    registerNode<Action::Rotate>("StateMachine.Action.Rotate");
    registerNode<Action::Shake>("StateMachine.Action.Shake");
    registerNode<Action::SetPosition>("StateMachine.Action.SetPosition");
    registerNode<Action::SetEulerAngles>("StateMachine.Action.SetEulerAngles");
    registerNode<Action::LookAt2D>("StateMachine.Action.LookAt2D");
    registerNode<Action::SmoothLookAt>("StateMachine.Action.SmoothLookAt");
    // Forward and Up are registered without a verb, while their neighbours start with Get or Set.
    // The strings keep the class names as they are.
    registerNode<Action::Forward>("StateMachine.Action.Forward");
    registerNode<Action::Up>("StateMachine.Action.Up");
    registerNode<Action::GetPosition>("StateMachine.Action.GetPosition");
    registerNode<Action::GetEulerAngles>("StateMachine.Action.GetEulerAngles");
    registerNode<Action::GetDirection>("StateMachine.Action.GetDirection");
    registerNode<Action::GetPositionInRange>("StateMachine.Action.GetPositionInRange");
    registerNode<Action::TransformDirection>("StateMachine.Action.TransformDirection");
    registerNode<Action::TransformPoint>("StateMachine.Action.TransformPoint");
    registerNode<Action::Instantiate>("StateMachine.Action.Instantiate");
    registerNode<Action::InstantiateRandom>("StateMachine.Action.InstantiateRandom");
    registerNode<Action::Destroy>("StateMachine.Action.Destroy");
    registerNode<Action::DestroyChildren>("StateMachine.Action.DestroyChildren");
    registerNode<Action::DontDestroyOnLoad>("StateMachine.Action.DontDestroyOnLoad");
    // SetActive, SetName, SetTag and SetLayer correspond by name to the conditions IsActive,
    // IsName, IsTag and IsLayer, so a rename on one side is worth comparing with the other.
    registerNode<Action::SetActive>("StateMachine.Action.SetActive");
    registerNode<Action::SetName>("StateMachine.Action.SetName");
    registerNode<Action::SetTag>("StateMachine.Action.SetTag");
    registerNode<Action::SetLayer>("StateMachine.Action.SetLayer");
    registerNode<Action::Parent>("StateMachine.Action.Parent");
    registerNode<Action::FindChild>("StateMachine.Action.FindChild");
    registerNode<Action::GetChildCount>("StateMachine.Action.GetChildCount");
    // Other Find names are spread over the list: FindChild is just above, and FindClosestRandom,
    // FindAngleClosest and FindClosestPath open the actions.
    registerNode<Action::Find>("StateMachine.Action.Find");
    registerNode<Action::FindWithTag>("StateMachine.Action.FindWithTag");
    // This is a class with a capital E. It is not the lower-case enabled flag on a node, which the
    // functions in NodeChecks clear.
    registerNode<Action::Enabled>("StateMachine.Action.Enabled");
    registerNode<Action::AddComponent>("StateMachine.Action.AddComponent");
    // Action.PlexaVector3 also has a GetComponent. Each is registered under its own full path, so
    // neither can be identified by its short name.
    registerNode<Action::GetComponent>("StateMachine.Action.GetComponent");
    registerNode<Action::GetComponentInChildren>("StateMachine.Action.GetComponentInChildren");
    registerNode<Action::GetInstanceID>("StateMachine.Action.GetInstanceID");
    registerNode<Action::GetProperty>("StateMachine.Action.GetProperty");
    registerNode<Action::SetProperty>("StateMachine.Action.SetProperty");
    registerNode<Action::IgnoreCollision>("StateMachine.Action.IgnoreCollision");
    registerNode<Action::Raycast>("StateMachine.Action.Raycast");
    registerNode<Action::Linecast>("StateMachine.Action.Linecast");
    registerNode<Action::OverlapSphere>("StateMachine.Action.OverlapSphere");
    registerNode<Action::SphereCastAll>("StateMachine.Action.SphereCastAll");
    registerNode<Action::DrawRay>("StateMachine.Action.DrawRay");
    registerNode<Action::DrawLine>("StateMachine.Action.DrawLine");
    // Listed beside Break and ClearDeveloperConsole. The Math group, which has Exp, contains no
    // Log.
    registerNode<Action::Log>("StateMachine.Action.Log");
    registerNode<Action::Break>("StateMachine.Action.Break");
    registerNode<Action::Beep>("StateMachine.Action.Beep");
    registerNode<Action::ClearDeveloperConsole>("StateMachine.Action.ClearDeveloperConsole");
    // SendMessage, the similarly named action, is registered near the start of the actions, not
    // next to this one.
    registerNode<Action::BroadcastMessage>("StateMachine.Action.BroadcastMessage");
    // Here the header folder has the leading u as well, spelled urigidbody, which the navmeshagent
    // folder does not. Force and torque each have a plain and a Relative class.
    registerNode<Action::URigidbody::AddForce>("StateMachine.Action.URigidbody.AddForce");
    registerNode<Action::URigidbody::AddRelativeForce>("StateMachine.Action.URigidbody.AddRelativeForce");
    registerNode<Action::URigidbody::AddTorque>("StateMachine.Action.URigidbody.AddTorque");
    registerNode<Action::URigidbody::AddRelativeTorque>("StateMachine.Action.URigidbody.AddRelativeTorque");
    registerNode<Action::URigidbody::AddForceAtPosition>("StateMachine.Action.URigidbody.AddForceAtPosition");
    registerNode<Action::URigidbody::AddExplosionForce>("StateMachine.Action.URigidbody.AddExplosionForce");
    registerNode<Action::URigidbody::SetVelocity>("StateMachine.Action.URigidbody.SetVelocity");
    registerNode<Action::URigidbody::SetMass>("StateMachine.Action.URigidbody.SetMass");
    registerNode<Action::URigidbody::SetDrag>("StateMachine.Action.URigidbody.SetDrag");
    registerNode<Action::URigidbody::SetAngularDrag>("StateMachine.Action.URigidbody.SetAngularDrag");
    registerNode<Action::URigidbody::SetKinematic>("StateMachine.Action.URigidbody.SetKinematic");
    registerNode<Action::URigidbody::UseGravity>("StateMachine.Action.URigidbody.UseGravity");
    registerNode<Action::URigidbody::Sleep>("StateMachine.Action.URigidbody.Sleep");
    registerNode<Action::URigidbody::WakeUp>("StateMachine.Action.URigidbody.WakeUp");
    // The three Get names in this group all carry a qualifier. There is no plain GetVelocity here
    // to match SetVelocity; that short name belongs to UNavMeshAgent.
    registerNode<Action::URigidbody::GetClosestPointOnBounds>("StateMachine.Action.URigidbody.GetClosestPointOnBounds");
    registerNode<Action::URigidbody::GetPointVelocity>("StateMachine.Action.URigidbody.GetPointVelocity");
    registerNode<Action::URigidbody::GetTrajectoryVelocity>("StateMachine.Action.URigidbody.GetTrajectoryVelocity");
    // SetColor and SetFloat also exist directly in Action, so dropping PlexaMaterial from the
    // template argument would silently pick another class.
    registerNode<Action::PlexaMaterial::SetColor>("StateMachine.Action.PlexaMaterial.SetColor");
    registerNode<Action::PlexaMaterial::SetFloat>("StateMachine.Action.PlexaMaterial.SetFloat");
    registerNode<Action::PlexaMaterial::SetTexture>("StateMachine.Action.PlexaMaterial.SetTexture");
    registerNode<Action::PlexaMaterial::SetTextureOffset>("StateMachine.Action.PlexaMaterial.SetTextureOffset");
    registerNode<Action::PlexaMaterial::SetTextureScale>("StateMachine.Action.PlexaMaterial.SetTextureScale");
    // SetMaterial names both the group and the thing set, giving
    // StateMachine.Action.PlexaMaterial.SetMaterial. The repeated word is part of the name.
    registerNode<Action::PlexaMaterial::SetMaterial>("StateMachine.Action.PlexaMaterial.SetMaterial");
    registerNode<Action::PlexaMaterial::SetRandomMaterial>("StateMachine.Action.PlexaMaterial.SetRandomMaterial");
    // List is a namespace here. The word List in the kind names of NamedParameter is a separate
    // use, naming a kind of parameter and not a group of nodes.
    registerNode<Action::List::Add>("StateMachine.Action.List.Add");
    registerNode<Action::List::Insert>("StateMachine.Action.List.Insert");
    registerNode<Action::List::RemoveAt>("StateMachine.Action.List.RemoveAt");
    registerNode<Action::List::Clear>("StateMachine.Action.List.Clear");
    registerNode<Action::List::Reverse>("StateMachine.Action.List.Reverse");
    registerNode<Action::List::GetNextElement>("StateMachine.Action.List.GetNextElement");
    // Bool, Int, Float, String and Vector3 each have a Get and a Set in this group. Only the Bool
    // pair is adjacent; the other Set calls come first and their Get calls follow, so look further
    // down before deciding that one is absent.
    registerNode<Action::Prefs::GetBool>("StateMachine.Action.Prefs.GetBool");
    registerNode<Action::Prefs::SetBool>("StateMachine.Action.Prefs.SetBool");
    registerNode<Action::Prefs::SetInt>("StateMachine.Action.Prefs.SetInt");
    registerNode<Action::Prefs::SetFloat>("StateMachine.Action.Prefs.SetFloat");
    registerNode<Action::Prefs::SetString>("StateMachine.Action.Prefs.SetString");
    registerNode<Action::Prefs::SetVector3>("StateMachine.Action.Prefs.SetVector3");
    registerNode<Action::Prefs::GetInt>("StateMachine.Action.Prefs.GetInt");
    registerNode<Action::Prefs::GetFloat>("StateMachine.Action.Prefs.GetFloat");
    registerNode<Action::Prefs::GetString>("StateMachine.Action.Prefs.GetString");
    registerNode<Action::Prefs::GetVector3>("StateMachine.Action.Prefs.GetVector3");
    registerNode<Action::Prefs::HasKey>("StateMachine.Action.Prefs.HasKey");
    registerNode<Action::Prefs::Save>("StateMachine.Action.Prefs.Save");
    // DeleteKey and DeleteAll are neighbours that differ in the last word. Exchanged strings would
    // compile and register each class under the other's name.
    registerNode<Action::Prefs::DeleteKey>("StateMachine.Action.Prefs.DeleteKey");
    registerNode<Action::Prefs::DeleteAll>("StateMachine.Action.Prefs.DeleteAll");
    // Three-part names again. Play has a namesake in PlexaAnimator, and Stop has one in
    // UNavMeshAgent.
    registerNode<Action::Play>("StateMachine.Action.Play");
    registerNode<Action::PlayOneShot>("StateMachine.Action.PlayOneShot");
    registerNode<Action::Pause>("StateMachine.Action.Pause");
    registerNode<Action::Stop>("StateMachine.Action.Stop");
    registerNode<Action::Mute>("StateMachine.Action.Mute");
    registerNode<Action::SetLoop>("StateMachine.Action.SetLoop");
    registerNode<Action::SetVolume>("StateMachine.Action.SetVolume");
    registerNode<Action::SetPitch>("StateMachine.Action.SetPitch");
    registerNode<Action::SetSpread>("StateMachine.Action.SetSpread");
    // The Min and Max calls differ by two letters in the class and two in the string, so both
    // places need changing when one line is copied from the other.
    registerNode<Action::SetMinDistance>("StateMachine.Action.SetMinDistance");
    registerNode<Action::SetMaxDistance>("StateMachine.Action.SetMaxDistance");
    registerNode<Action::SetDopplerLevel>("StateMachine.Action.SetDopplerLevel");
    registerNode<Action::SetRolloffMode>("StateMachine.Action.SetRolloffMode");
    registerNode<Action::SetBypass>("StateMachine.Action.SetBypass");
    // The two IgnoreListener actions differ in the last word only. IgnoreCollision, registered
    // earlier, is the other name here that begins with Ignore.
    registerNode<Action::IgnoreListenerPause>("StateMachine.Action.IgnoreListenerPause");
    registerNode<Action::IgnoreListenerVolume>("StateMachine.Action.IgnoreListenerVolume");
    registerNode<Action::SetAudioClip>("StateMachine.Action.SetAudioClip");
    // PlayRandom, PlayClipAtPoint and the earlier PlayOneShot are classes of their own beside
    // Play, not settings of it.
    registerNode<Action::PlayRandom>("StateMachine.Action.PlayRandom");
    registerNode<Action::PlayClipAtPoint>("StateMachine.Action.PlayClipAtPoint");
    // The camera group has four-part names, and the third part is PlexaCamera although the folder
    // is written in lower case.
    registerNode<Action::PlexaCamera::SetBackgroundColor>("StateMachine.Action.PlexaCamera.SetBackgroundColor");
    registerNode<Action::PlexaCamera::SetFieldOfView>("StateMachine.Action.PlexaCamera.SetFieldOfView");
    registerNode<Action::PlexaCamera::SetClippingPlanes>("StateMachine.Action.PlexaCamera.SetClippingPlanes");
    registerNode<Action::PlexaCamera::SetCullingMask>("StateMachine.Action.PlexaCamera.SetCullingMask");
    registerNode<Action::PlexaCamera::SetDepth>("StateMachine.Action.PlexaCamera.SetDepth");
    registerNode<Action::PlexaCamera::SetRenderingPath>("StateMachine.Action.PlexaCamera.SetRenderingPath");
    registerNode<Action::PlexaCamera::SetViewportRect>("StateMachine.Action.PlexaCamera.SetViewportRect");
    registerNode<Action::PlexaCamera::UseOcclusionCulling>("StateMachine.Action.PlexaCamera.UseOcclusionCulling");
    registerNode<Action::PlexaCamera::GetMainCamera>("StateMachine.Action.PlexaCamera.GetMainCamera");
    // FadeIn and FadeOut are two separate classes, so a change to how one is registered has to be
    // repeated for the other.
    registerNode<Action::PlexaCamera::FadeIn>("StateMachine.Action.PlexaCamera.FadeIn");
    registerNode<Action::PlexaCamera::FadeOut>("StateMachine.Action.PlexaCamera.FadeOut");
    // Vector nodes are divided between two namespaces, PlexaVector3 here and UVector3 below. Check
    // which one declares a class before writing its name.
    registerNode<Action::PlexaVector3::Construct>("StateMachine.Action.PlexaVector3.Construct");
    registerNode<Action::PlexaVector3::GetComponent>("StateMachine.Action.PlexaVector3.GetComponent");
    registerNode<Action::PlexaVector3::Angle>("StateMachine.Action.PlexaVector3.Angle");
    registerNode<Action::PlexaVector3::SignAngle>("StateMachine.Action.PlexaVector3.SignAngle");
    // Lerp belongs to UVector3, not PlexaVector3, and is the only class registered here from that
    // namespace. The Math group holds the other Lerp.
    registerNode<Action::UVector3::Lerp>("StateMachine.Action.UVector3.Lerp");
    // The only entry from PlexaTransform. Actions such as SetPosition and Rotate are registered
    // directly under Action, so this group name can't be assumed for them.
    registerNode<Action::PlexaTransform::GetAngularVelocity>("StateMachine.Action.PlexaTransform.GetAngularVelocity");
}

}  // namespace StateMachine
