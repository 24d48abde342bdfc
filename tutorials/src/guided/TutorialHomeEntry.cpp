/*
 * Runs the home-scene part of a guided tutorial from the values in entry_. start either ends the
 * tutorial early or leads to setUp, at once or after the mine lines load; setUp finds the scene
 * objects and schedules TutorialInvoke. That starts the unlock effect on a badge, and
 * InvokeEffectCheck polls until the effect is over before it places the arrow. nTutorialStep ties
 * them together, going 0, 10, 20, 30, while GoTerritoryTouch leaves for the next scene at
 * whichever step it is called.
 */
#include "tutorials/guided/TutorialHomeEntry.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/BlackScreenLoad.h"
#include "shell/DelegateWizard.h"
#include "shell/HomeScene.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/guided/GuidedCopy.h"

namespace tutorials {

void TutorialHomeEntry::describe(engine::TypeInfo<TutorialHomeEntry>& t) {
    t.base<engine::Behaviour>();
    t.field("nTutorialStep", &TutorialHomeEntry::nTutorialStep);
    // TutorialInvoke and InvokeEffectCheck are scheduled by these names as strings, so a rename
    // has to change both places.
    t.method("TutorialInvoke", &TutorialHomeEntry::TutorialInvoke);
    t.method("InvokeEffectCheck", &TutorialHomeEntry::InvokeEffectCheck);
    t.method("TutorialTouch", &TutorialHomeEntry::TutorialTouch);
    t.method("GoTerritoryTouch", &TutorialHomeEntry::GoTerritoryTouch);
}

bool TutorialHomeEntry::hasMineLine() const {
    const auto* u = shell::UserData::userInfo.get();
    return u && !u->mineList.empty();
}

void TutorialHomeEntry::record(const char* id) {
    if (shell::VelLib::setTutorialListUpdate(id)) ELOG_INFO("{}: tutorial {} recorded", entry_.who, id);
}

// The set-up runs when the component starts, the frame the scene has loaded: a scene change inside
// the load that enables it would pull the scene away under it.
void TutorialHomeEntry::start() {
    startRoutine("music", GuidedCopy::townMusic());
    // A hub with no window in it is no error.
    if (shell::DelegateWizard::uiAllWindowClose) shell::DelegateWizard::uiAllWindowClose();
    if (entry_.hidesBadges)
        if (TutorialManager* m = TutorialManager::My(); m && !m->tutorialLockIconDic.empty())
            for (const char* button : {"ButtonA", "ButtonB"})
                if (m->tutorialLockIconDic.count(button)) m->tutorialLockIconSetActive(false, button);
    // With markerFirst the start is recorded even if the mine-line check below ends the tutorial;
    // without it, setUp records the start only once the tutorial root is found.
    if (entry_.markerFirst) record(entry_.startMarker);
    if (entry_.needsMineLine) {
        if (!hasMineLine()) {
            // Nothing to teach and no button to go on by: the tutorial ends here, and home.
            ELOG_WARN("{}: the player has no mine line; tutorial {} ends without its steps", entry_.who, entry_.endMarker);
            record(entry_.endMarker);
            const std::string home = shell::homeScene();
            if (home.empty()) ELOG_ERROR("{}: no home territory scene to go to", entry_.who);
            else shell::BlackScreenLoad::levelLoad(home);
            return;
        }
        // The answer can arrive after this component is gone, so the callbacks hold a Ref and test
        // it before use.
        engine::Ref<TutorialHomeEntry> self(this);
        const shell::CustomDelegate loaded([self] {
            if (self) self->setUp();
        });
        const shell::CustomDelegate failed([self] {
            ELOG_WARN("{}: the mine lines did not load; nothing is set up", self ? self->entry_.who : "home entry");
        });
        // Set-up waits for this load even though a mine line is already known, and a failed load
        // leaves the tutorial unstarted.
        shell::UserData::restClientApiMineLoad(loaded, failed);
        return;
    }
    setUp();
}

void TutorialHomeEntry::setUp() {
    GuidedCopy::hideHomeHud();
    if (shell::SoundManager::my) shell::SoundManager::my->bgmSoundPlay("territory", true);
    tutorialUI = engine::Ref<engine::Transform>(GuidedCopy::sceneRoot(*gameObject(), entry_.rootName));
    if (!tutorialUI) {
        ELOG_ERROR("content error: the {} has no tutorial root \"{}\"", entry_.who, entry_.rootName);
        return;
    }
    // A missing child is logged and becomes an empty Ref, so the set-up goes on and later steps
    // must test each Ref before using it.
    auto child = [&](const char* name) {
        engine::Transform* t = tutorialUI->find(name);
        if (!t) ELOG_ERROR("content error: the {} has no \"{}\" under \"{}\"", entry_.who, name, entry_.rootName);
        return engine::Ref<engine::Transform>(t);
    };
    tutorialLabel = child("TutorialLabel");
    lockEffect = child("Lock Effect1");
    guideEffect = child("Arrow1");
    mainUI = child("TutorialMainUI");
    if (auto* label = tutorialLabel ? tutorialLabel->gameObject()->getComponent<engine::ui::Label>() : nullptr)
        label->setText(TutorialManager::sheetText(entry_.sheet, 0));
    if (entry_.showsLabel && tutorialLabel) tutorialLabel->gameObject()->setActive(true);
    if (mainUI) mainUI->gameObject()->setActive(true);
    GuidedCopy::fillHeader(mainUI.get());
    if (!entry_.markerFirst) record(entry_.startMarker);
    invoke("TutorialInvoke", kInvokeDelay);
}

// Drops a pending TutorialInvoke as well as the effect poll, so neither runs on a disabled
// component.
void TutorialHomeEntry::onDisable() { cancelInvoke(); }

void TutorialHomeEntry::TutorialInvoke() {
    if (nTutorialStep != 0) return;
    engine::Transform* badge = mainUI ? mainUI->find(entry_.badgePath) : nullptr;
    if (!badge) {
        ELOG_ERROR("content error: the {} has no badge \"{}\"", entry_.who, entry_.badgePath);
        return;
    }
    // The step moves on before the effect starts, so a second TutorialInvoke returns at the check
    // above and cannot start the unlock twice.
    nTutorialStep = 10;
    GuidedCopy::startUnlock(badge, lockEffect.get());
    invokeRepeating("InvokeEffectCheck", 0, GuidedCopy::kEffectCheck);
}

void TutorialHomeEntry::InvokeEffectCheck() {
    // While the effect plays, the repeating call simply comes round again.
    if (GuidedCopy::effectPlaying(lockEffect.get())) return;
    if (nTutorialStep == 10) {
        // The arrow's target is the lock effect's current parent, so the arrow has to be placed
        // before the effect is moved back under mainUI below.
        if (guideEffect && lockEffect && lockEffect->parent())
            shell::VelLib::setGuideEffect(lockEffect->parent(), guideEffect->gameObject(), 1);
        if (lockEffect) {
            lockEffect->setParent(mainUI.get(), false);
            lockEffect->gameObject()->setActive(false);
        }
        if (tutorialLabel) tutorialLabel->gameObject()->setActive(false);
        nTutorialStep = 20;
    }
    // Reached on the first poll that finds the effect over, whatever the step; it ends the
    // repetition.
    cancelInvoke();
}

void TutorialHomeEntry::TutorialTouch() {
    // Touches before the unlock is over (step 10) or after the first accepted one (step 30) are
    // ignored.
    if (nTutorialStep != 20) return;
    if (tutorialLabel) tutorialLabel->gameObject()->setActive(false);
    nTutorialStep = 30;
}

void TutorialHomeEntry::GoTerritoryTouch(engine::GameObject*) {
    // The step is not checked here, only logged; an entry that needs a mine line still refuses to
    // leave without one.
    if (entry_.needsMineLine && !hasMineLine()) return;
    ELOG_INFO("{}: to \"{}\" at step {}", entry_.who, entry_.nextScene, nTutorialStep);
    shell::BlackScreenLoad::levelLoad(entry_.nextScene);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialHomeEntry)
