#pragma once
// Animation category to clip name, filled when the component is created from the editor array
// `animationName` (records {"name": category, "aniname": clip}), which is dropped afterwards.
#include "engine/JsonFwd.h"
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace models::bremto {

struct AnimationName {
    std::string name;
    std::string aniname;
};

}  // namespace models::bremto

namespace engine {
template <>
struct FieldCodec<models::bremto::AnimationName> {
    static bool read(const Json& j, models::bremto::AnimationName& out, LoadContext& ctx);
    static void copy(const models::bremto::AnimationName& src, models::bremto::AnimationName& dst,
                     const CloneContext&) {
        dst = src;
    }
};
}  // namespace engine

namespace models::bremto {

class AnimationNameManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AnimationNameManager>& t);
    static engine::Ref<AnimationNameManager> my;

    void awake() override;

    std::vector<AnimationName> animationName;
    std::map<std::string, std::string, std::less<>> aniDic;
};

}  // namespace models::bremto
