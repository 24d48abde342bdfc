#pragma once
// Small tools of the node library: component classes by name, searches for scene objects, a
// message to every component of the scene, a spline sampler and list and text helpers. No state.
#include "engine/Math.h"
#include "engine/TypeInfo.h"
#include "engine/Value.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class Root>
struct BasicFieldDesc;
using FieldDesc = BasicFieldDesc<Component>;
}  // namespace engine

namespace StateMachine {

class PlexaTools {
public:
    // The registered component class of that name, else the one registered under the engine's
    // module name ("engine." + name); none for an empty name or no match.
    static const engine::TypeDesc* GetType(const std::string& name);
    // The scene objects: with `includeInactive` false the active ones, as the engine's search
    // returns them; with true every loaded one, active or not.
    static std::vector<engine::GameObject*> FindAll(bool includeInactive);
    // Sends the message to the scene object of every active component of the scene, once per
    // component, without requiring a receiver; one argument is passed as itself, any other
    // number as the whole list (a struct of the values). Returns the number of sends.
    static int SendMonoMessage(const std::string& method, const std::vector<engine::Value>& arguments);
    // The described fields of a class, and one of them by name (none when it has none).
    static std::vector<const engine::FieldDesc*> GetFields(const engine::TypeDesc& type);
    static const engine::FieldDesc* GetField(const engine::TypeDesc& type, const std::string& name);
    // The first class derives from the second (false for the same class).
    static bool IsSubclassOf(const engine::TypeDesc& type, const engine::TypeDesc& other);
    // A uniform Catmull-Rom curve through the control points: `samples` points on each segment
    // and then the end of the last one. With `includeEndPoints` the first and last points are
    // repeated in `points` itself (which grows by two) so the curve runs from end to end; that
    // needs 2 points, without it 4. False, with `out` emptied, when there are too few.
    static bool CatmullRom(std::vector<engine::Vec3>& points, std::vector<engine::Vec3>& out, int samples,
                           bool includeEndPoints);
    // The point of the segment from p1 to p2 at t (p1 at 0, p2 at 1).
    static engine::Vec3 PointOnCurve(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
    static void InvertList(std::vector<engine::Vec3>& points);
    // The text with its first character in upper case; empty stays empty.
    static std::string UppercaseFirst(const std::string& text);
};

}  // namespace StateMachine
