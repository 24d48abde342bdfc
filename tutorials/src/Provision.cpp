/*
 * Runs a terms panel with two tick boxes. Each tick flips its flag, redraws its box and calls
 * ChkProvision, which hides the panel and ends the tutorial once both flags are set. The panel
 * object is stored on awake, and both the drawing and the closing work through it.
 */
#include "tutorials/Provision.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "tutorials/TutorialManager.h"

#include <string>

namespace tutorials {

void Provision::describe(engine::TypeInfo<Provision>& t) {
    t.base<engine::Behaviour>();
    t.method("OnChkProvisionA", &Provision::OnChkProvisionA);
    t.method("OnChkProvisionB", &Provision::OnChkProvisionB);
    t.method("OnViewProvisionA", &Provision::OnViewProvisionA);
    t.method("OnViewProvisionB", &Provision::OnViewProvisionB);
    t.method("ChkProvision", &Provision::ChkProvision);
}

std::string Provision::termsUrl() { return shell::TermsPage::url(); }

void Provision::awake() {
    _objStandard = engine::Ref<engine::GameObject>(gameObject());
    // Does nothing unless both flags are already set.
    ChkProvision();
}

// A toggle, not a one-way tick: tapping A, A again and then B leaves A off and B on, so the panel
// stays open.
void Provision::OnChkProvisionA() {
    _bChkA = !_bChkA;
    showBox("CheckA", _bChkA);
    ChkProvision();
}

void Provision::OnChkProvisionB() {
    _bChkB = !_bChkB;
    showBox("CheckB", _bChkB);
    ChkProvision();
}

// Both view buttons lead to the same page.
void Provision::OnViewProvisionA() { engine::platform::Platform::current().openURL(termsUrl()); }

void Provision::OnViewProvisionB() { engine::platform::Platform::current().openURL(termsUrl()); }

void Provision::ChkProvision() {
    if (!_bChkA || !_bChkB) return;
    if (_objStandard) _objStandard->setActive(false);
    // The panel is already hidden here, so it closes even when there is no manager to tell.
    if (TutorialManager* manager = TutorialManager::My()) manager->endTutorial();
}

void Provision::showBox(const char* box, bool ticked) const {
    // Each box is two pictures, of which one is shown. For "CheckA" ticked, "CheckA/Check_ON" goes
    // on and "CheckA/Check_OFF" goes off. A missing picture is logged and the other is still set.
    for (const auto& [child, on] : {std::pair{"/Check_ON", ticked}, std::pair{"/Check_OFF", !ticked}}) {
        const std::string path = std::string(box) + child;
        auto* t = _objStandard ? _objStandard->transform()->find(path) : nullptr;
        if (t) t->gameObject()->setActive(on);
        else ELOG_ERROR("content error: the terms panel has no \"{}\"", path);
    }
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Provision)
