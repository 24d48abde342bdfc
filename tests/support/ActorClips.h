#pragma once
// What a cut-scene actor plays: the clip playing on an object's own animation, and on the first
// body part of a hero's character model.
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"

#include <string>

namespace tests::cutscenes {

inline std::string playing(engine::GameObject* g) {
    auto* clips = g ? g->getComponent<engine::Animation>() : nullptr;
    if (!clips) return "";
    for (const auto& s : clips->states())
        if (clips->isPlaying(s->name())) return s->name();
    return "";
}

inline std::string heroPlaying(engine::GameObject* hero) {
    auto* model = hero ? hero->getComponent<models::MorvaneCharacters>() : nullptr;
    return model && model->animationgroup ? playing(model->animationgroup->child(0)->gameObject()) : "";
}

}  // namespace tests::cutscenes
