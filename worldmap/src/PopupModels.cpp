/*
 * Builds and dresses the character models shown in popups. A caller makes a model, places it, arms
 * it, moves it to the UI layer and starts its clips, as PopupPlunderRanking::standPreview does.
 * The steps after makeModel accept a null model and do nothing, and clip names are looked up by
 * category through clipOf.
 */
#include "PopupModels.h"

#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "shell/ModelCopy.h"

#include <cstdio>

namespace worldmap::popup {

// 42 becomes "00000042". The longest int, with its sign, has 11 characters, so the buffer of 16
// holds any value and the terminator.
std::string padded8(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", n);
    return text;
}

engine::GameObject* makeModel(engine::World& world, const std::string& templateName, int skillNumber) {
    engine::GameObject* model = shell::ModelCopy::make(world, templateName, true);
    if (!model) return nullptr;
    if (engine::Transform* skill = model->transform()->find("Skill" + std::to_string(skillNumber))) {
        // Detached before it is destroyed, so the model's hierarchy is free of it at once and does
        // not depend on when the destruction takes effect.
        skill->setParent(nullptr, false);
        engine::destroy(skill->gameObject());
    }
    return model;
}

void placeOnStand(engine::GameObject* model, engine::Transform* holder, float extraYaw) {
    if (!model) return;
    engine::Transform* t = model->transform();
    t->setParent(holder, false);
    auto* looks = model->getComponent<models::bremto::OvrinChar>();
    // A popup scale of 1.5 ends up as 1.2. A model without OvrinChar gets scale 0.8, zero position
    // and only the extra yaw.
    const float scale = (looks ? looks->PopupMonsterScale() : 1.0f) * 0.8f;
    t->setLocalPosition(looks ? looks->PopupLocalPos() : engine::Vec3{});
    t->setLocalRotation(engine::Quat::euler(0, (looks ? looks->PopupMonsterRotY() : 0.0f) + extraYaw, 0));
    t->setLocalScale({scale, scale, scale});
    model->setName(engine::text::withoutClone(model->name()));
    model->setActive(true);
}

void placeAtAnchor(engine::GameObject* model, engine::Transform* holder) {
    if (!model) return;
    engine::Transform* t = model->transform();
    // Unlike placeOnStand, this leaves the local scale alone and ignores the popup settings of the
    // model.
    t->setParent(holder, false);
    t->setLocalPosition({});
    t->setLocalRotation({});
    model->setName(engine::text::withoutClone(model->name()));
    model->setActive(true);
}

void arm(engine::GameObject* model, const std::string& weaponNumber) {
    auto* looks = model ? model->getComponent<models::bremto::OvrinChar>() : nullptr;
    if (!looks) return;
    char padded[16];
    // The text is parsed and written again, so "123" becomes "00000123"; text that is no number
    // counts as 0.
    std::snprintf(padded, sizeof padded, "%08d", engine::text::parseInt(weaponNumber).value_or(0));
    looks->weaponSet(std::string(padded));
}

void toUiLayer(engine::GameObject* model) {
    if (!model) return;
    const int layer = model->world().tags().nameToLayer("UI");
    // A negative number means the layer name is unknown; the model then stays on its present
    // layers.
    if (layer < 0) ELOG_ERROR("content error: no layer \"UI\" for the popup model \"{}\"", model->name());
    else shell::ModelCopy::setLayer(model->transform(), layer);
}

std::string clipOf(const std::string& category) {
    auto& hub = models::bremto::QDManager::my;
    if (!hub) return "";
    // Searched with find rather than the index operator, which would add an empty entry for an
    // unknown category.
    auto it = hub->aniDic.find(category);
    return it == hub->aniDic.end() ? std::string() : it->second;
}

void playClip(engine::GameObject* model, const std::string& category) {
    auto* anim = model ? model->getComponent<engine::Animation>() : nullptr;
    const std::string clip = clipOf(category);
    // A missing component, category or clip leaves the model in its present pose without a log
    // entry.
    if (anim && !clip.empty() && anim->hasClip(clip)) anim->play(clip);
}

void playAppearance(engine::GameObject* model, const std::string& idle) {
    auto* anim = model ? model->getComponent<engine::Animation>() : nullptr;
    if (!anim) return;
    const std::string appear = clipOf("Appear01"), victory = clipOf("Victory01"), rest = clipOf(idle);
    // Each stage is tested on its own, so a model lacking one clip still goes through the others
    // in order.
    if (!appear.empty() && anim->hasClip(appear)) anim->play(appear);
    if (!victory.empty() && anim->hasClip(victory)) {
        // Played once so that it comes to an end and the queued idle clip can follow it.
        anim->state(victory)->wrapMode = engine::WrapMode::Once;
        anim->playQueued(victory);
    }
    // No wrap mode is set here, so whether the idle clip loops depends on the clip's own setting.
    if (!rest.empty() && anim->hasClip(rest)) anim->playQueued(rest);
}

}  // namespace worldmap::popup
