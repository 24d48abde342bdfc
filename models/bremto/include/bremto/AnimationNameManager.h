#pragma once
// Animation category to clip name, filled when the component is created from the editor array
// `animationName` (records {"name": category, "aniname": clip}), which is dropped afterwards.
#include "engine/Engine.h"

#include <map>
#include <string>
#include <vector>

struct AnimationName {
    std::string name;
    std::string aniname;
};

namespace engine {
template <>
struct FieldCodec<AnimationName> {
    static bool read(const Json& j, AnimationName& out, LoadContext& ctx);
    static void copy(const AnimationName& src, AnimationName& dst, const CloneContext&) { dst = src; }
};
}  // namespace engine

class AnimationNameManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AnimationNameManager>& t);
    static engine::Ref<AnimationNameManager> my;

    void awake() override;

    std::vector<AnimationName> animationName;
    std::map<std::string, std::string, std::less<>> aniDic;
};
