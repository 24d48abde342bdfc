/*
 * Finds clips on the animation component of the boss's game object and starts them. A category is
 * first turned into a clip name through the hub's aniDic, while a direct name skips that step;
 * either way the component must have the clip before it is played. Component and hub are fetched
 * anew on every call, and without the component the result is false or -1.
 */
#include "BossClips.h"

#include "battle/BossChar.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"

namespace battle {

bool BossClips::hasClip(const std::string& category) const {
    auto* own = boss.gameObject()->getComponent<engine::Animation>();
    auto* hub = models::bremto::QDManager::my.get();
    // The typed empty iterator only gives `it` a value when there is no hub. The return tests
    // `hub` before it compares or dereferences `it`, so that order has to stay.
    auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
    return own && hub && it != hub->aniDic.end() && own->hasClip(it->second);
}

float BossClips::clipLength(const std::string& clip) const {
    auto* own = boss.gameObject()->getComponent<engine::Animation>();
    auto c = own ? own->getClip(clip) : nullptr;
    return c ? c->length : -1.0f;
}

float BossClips::play(const std::string& category, bool direct, bool queueIdle) const {
    auto* own = boss.gameObject()->getComponent<engine::Animation>();
    if (!own) return -1;
    std::string clip = category;
    if (!direct) {
        auto* hub = models::bremto::QDManager::my.get();
        auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
        if (!hub || it == hub->aniDic.end()) {
            models::bremto::OvrinChar::logMissingCategory(boss.gameObject()->name(), category);
            return -1;
        }
        clip = it->second;
    }
    if (!own->hasClip(clip)) {
        ELOG_ERROR("battle: {} has no clip \"{}\"", boss.gameObject()->name(), clip);
        return -1;
    }
    own->play(clip);
    if (queueIdle)
        if (auto* hub = models::bremto::QDManager::my.get(); hub && hub->aniDic.count("Idle01"))
            own->playQueued(hub->aniDic.at("Idle01"));
    // The length is that of the started clip alone, without the queued idle.
    return clipLength(clip);
}

}  // namespace battle
