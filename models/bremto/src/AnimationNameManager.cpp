/*
 * Turns the loaded list of category and clip pairs into the dictionary aniDic at creation and
 * publishes the component through my, where the last one created wins.
 */
#include "bremto/AnimationNameManager.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"

namespace models::bremto {

engine::Ref<AnimationNameManager> AnimationNameManager::my;

void AnimationNameManager::describe(engine::TypeInfo<AnimationNameManager>& t) {
    t.base<engine::Behaviour>();
    t.field("animationName", &AnimationNameManager::animationName);
}

// A category listed twice keeps its first clip (a logged content error).
void AnimationNameManager::awake() {
    my = this;
    aniDic.clear();
    for (auto& a : animationName)
        if (!aniDic.emplace(a.name, a.aniname).second)
            ELOG_ERROR("content error: AnimationNameManager on \"{}\": category \"{}\" is listed twice", name(), a.name);
    // From here on aniDic is the only copy; a second awake would clear it and find no list to
    // refill it from.
    animationName.clear();
}

}  // namespace models::bremto

namespace engine {
bool FieldCodec<models::bremto::AnimationName>::read(const Json& j, models::bremto::AnimationName& out,
                                                     LoadContext& ctx) {
    if (!j.is_object()) return false;
    // A missing key reads as an empty string; a failed name stops before aniname is read.
    return FieldCodec<std::string>::read(j.value("name", Json("")), out.name, ctx) &&
           FieldCodec<std::string>::read(j.value("aniname", Json("")), out.aniname, ctx);
}
}  // namespace engine

ENGINE_DESCRIBED(models::bremto::AnimationNameManager)
