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

namespace StateMachine {

void registerNodeLibrary() {
    registerNode<Condition::CompareBool>("StateMachine.Condition.CompareBool");
    registerNode<Condition::GetBool>("StateMachine.Condition.GetBool");
    registerNode<Condition::CompareInt>("StateMachine.Condition.CompareInt");
    registerNode<Condition::GetInt>("StateMachine.Condition.GetInt");
    registerNode<Condition::CompareFloat>("StateMachine.Condition.CompareFloat");
    registerNode<Condition::GetFloat>("StateMachine.Condition.GetFloat");
    registerNode<Condition::CompareObject>("StateMachine.Condition.CompareObject");
    registerNode<Condition::IsNull>("StateMachine.Condition.IsNull");
    registerNode<Condition::IsStringEqual>("StateMachine.Condition.IsStringEqual");
    registerNode<Condition::IsStringStartWith>("StateMachine.Condition.IsStringStartWith");
    registerNode<Condition::IsStringEndWith>("StateMachine.Condition.IsStringEndWith");
    registerNode<Condition::IsStringNullOrEmpty>("StateMachine.Condition.IsStringNullOrEmpty");
    registerNode<Condition::ContainsString>("StateMachine.Condition.ContainsString");
    registerNode<Condition::IsFinished>("StateMachine.Condition.IsFinished");
    registerNode<Condition::Distance>("StateMachine.Condition.Distance");
    registerNode<Condition::IsTag>("StateMachine.Condition.IsTag");
    registerNode<Condition::ExitTime>("StateMachine.Condition.ExitTime");
    registerNode<Condition::IsActive>("StateMachine.Condition.IsActive");
    registerNode<Condition::IsName>("StateMachine.Condition.IsName");
    registerNode<Condition::IsLayer>("StateMachine.Condition.IsLayer");
    registerNode<Condition::HasComponent>("StateMachine.Condition.HasComponent");
    registerNode<Condition::Raycast>("StateMachine.Condition.Raycast");
    registerNode<Condition::Linecast>("StateMachine.Condition.Linecast");
    registerNode<Condition::CheckSphere>("StateMachine.Condition.CheckSphere");
    registerNode<Condition::LineOfSight>("StateMachine.Condition.LineOfSight");
    registerNode<Condition::CalculatePath>("StateMachine.Condition.CalculatePath");
    registerNode<Condition::HasPath>("StateMachine.Condition.HasPath");
    registerNode<Condition::IsOnOffMeshLink>("StateMachine.Condition.IsOnOffMeshLink");
    registerNode<Condition::GetRemainingDistance>("StateMachine.Condition.GetRemainingDistance");
    registerNode<Condition::UEvent::OnCollisionEnter>("StateMachine.Condition.UEvent.OnCollisionEnter");
    registerNode<Condition::UEvent::OnCollisionExit>("StateMachine.Condition.UEvent.OnCollisionExit");
    registerNode<Condition::UEvent::OnCollisionStay>("StateMachine.Condition.UEvent.OnCollisionStay");
    registerNode<Condition::UEvent::OnTriggerEnter>("StateMachine.Condition.UEvent.OnTriggerEnter");
    registerNode<Condition::UEvent::OnTriggerEnter2D>("StateMachine.Condition.UEvent.OnTriggerEnter2D");
    registerNode<Condition::UEvent::OnTriggerExit>("StateMachine.Condition.UEvent.OnTriggerExit");
    registerNode<Condition::UEvent::OnTriggerExit2D>("StateMachine.Condition.UEvent.OnTriggerExit2D");
    registerNode<Condition::UEvent::OnTriggerStay>("StateMachine.Condition.UEvent.OnTriggerStay");
    registerNode<Condition::UEvent::OnTriggerStay2D>("StateMachine.Condition.UEvent.OnTriggerStay2D");
    registerNode<Condition::UEvent::OnLevelWasLoaded>("StateMachine.Condition.UEvent.OnLevelWasLoaded");
    registerNode<Condition::UEvent::OnCustomEvent>("StateMachine.Condition.UEvent.OnCustomEvent");
    registerNode<Condition::UEvent::OnPlexaEvent>("StateMachine.Condition.UEvent.OnPlexaEvent");
    registerNode<Action::FindClosestRandom>("StateMachine.Action.FindClosestRandom");
    registerNode<Action::FindAngleClosest>("StateMachine.Action.FindAngleClosest");
    registerNode<Action::FindClosestPath>("StateMachine.Action.FindClosestPath");
    registerNode<Action::Seek>("StateMachine.Action.Seek");
    registerNode<Action::Move>("StateMachine.Action.Move");
    registerNode<Action::SimpleMove>("StateMachine.Action.SimpleMove");
    registerNode<Action::Flee>("StateMachine.Action.Flee");
    registerNode<Action::Wander>("StateMachine.Action.Wander");
    registerNode<Action::Patrol>("StateMachine.Action.Patrol");
    registerNode<Action::LookAt>("StateMachine.Action.LookAt");
    registerNode<Action::SendMessage>("StateMachine.Action.SendMessage");
    registerNode<Action::SetBool>("StateMachine.Action.SetBool");
    registerNode<Action::SetFloat>("StateMachine.Action.SetFloat");
    registerNode<Action::SetObject>("StateMachine.Action.SetObject");
    registerNode<Action::SetState>("StateMachine.Action.SetState");
    registerNode<Action::SetDefaultState>("StateMachine.Action.SetDefaultState");
    registerNode<Action::EnableStateMachine>("StateMachine.Action.EnableStateMachine");
    registerNode<Action::DisableStateMachine>("StateMachine.Action.DisableStateMachine");
    registerNode<Action::SetStateMachine>("StateMachine.Action.SetStateMachine");
    registerNode<Action::SendEvent>("StateMachine.Action.SendEvent");
    registerNode<Action::SetInt>("StateMachine.Action.SetInt");
    registerNode<Action::SetString>("StateMachine.Action.SetString");
    registerNode<Action::SetVector2>("StateMachine.Action.SetVector2");
    registerNode<Action::SetVector3>("StateMachine.Action.SetVector3");
    registerNode<Action::SetColor>("StateMachine.Action.SetColor");
    registerNode<Action::UNavMeshAgent::SetSpeed>("StateMachine.Action.UNavMeshAgent.SetSpeed");
    registerNode<Action::UNavMeshAgent::SetAngularSpeed>("StateMachine.Action.UNavMeshAgent.SetAngularSpeed");
    registerNode<Action::UNavMeshAgent::SetUpdatePosition>("StateMachine.Action.UNavMeshAgent.SetUpdatePosition");
    registerNode<Action::UNavMeshAgent::SetUpdateRotation>("StateMachine.Action.UNavMeshAgent.SetUpdateRotation");
    registerNode<Action::UNavMeshAgent::SetAutoTraverseOffMeshLink>("StateMachine.Action.UNavMeshAgent.SetAutoTraverseOffMeshLink");
    registerNode<Action::UNavMeshAgent::Resume>("StateMachine.Action.UNavMeshAgent.Resume");
    registerNode<Action::UNavMeshAgent::CompleteOffMeshLink>("StateMachine.Action.UNavMeshAgent.CompleteOffMeshLink");
    registerNode<Action::UNavMeshAgent::GetVelocity>("StateMachine.Action.UNavMeshAgent.GetVelocity");
    registerNode<Action::UNavMeshAgent::GetDesiredVelocity>("StateMachine.Action.UNavMeshAgent.GetDesiredVelocity");
    registerNode<Action::UNavMeshAgent::GetRemainingDistance>("StateMachine.Action.UNavMeshAgent.GetRemainingDistance");
    registerNode<Action::UNavMeshAgent::GetProjectedVelocity>("StateMachine.Action.UNavMeshAgent.GetProjectedVelocity");
    registerNode<Action::UNavMeshAgent::GetAngularVelocity>("StateMachine.Action.UNavMeshAgent.GetAngularVelocity");
    registerNode<Action::UNavMeshAgent::GetCurrentOffMeshLinkData>("StateMachine.Action.UNavMeshAgent.GetCurrentOffMeshLinkData");
    registerNode<Action::UNavMeshAgent::ApplyRootMotion>("StateMachine.Action.UNavMeshAgent.ApplyRootMotion");
    registerNode<Action::UNavMeshAgent::SetDestination>("StateMachine.Action.UNavMeshAgent.SetDestination");
    registerNode<Action::UNavMeshAgent::Stop>("StateMachine.Action.UNavMeshAgent.Stop");
}

}  // namespace StateMachine
