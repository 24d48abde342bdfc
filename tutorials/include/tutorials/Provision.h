#pragma once
// The terms panel "UI Root/Provision" of the question scene: two agreement boxes (both ticked at
// creation, so the panel closes and the terms step ends at once) and two buttons that open the
// terms page.
#include "engine/Component.h"
#include "shell/TermsPage.h"

namespace tutorials {

class Provision : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Provision>& t);
    // The settings entry of the web site the terms page lives on, and the site used without one
    // (the shell's `TermsPage`, which the options popup opens too).
    static constexpr const char* kSiteKey = shell::TermsPage::kSiteKey;
    static constexpr const char* kDefaultSite = shell::TermsPage::kDefaultSite;
    static constexpr const char* kTermsPath = shell::TermsPage::kTermsPath;
    static std::string termsUrl();

    void awake() override;

    void OnChkProvisionA();
    void OnChkProvisionB();
    void OnViewProvisionA();
    void OnViewProvisionB();
    void ChkProvision();

    bool _bChkA = true;
    bool _bChkB = true;
    engine::Ref<engine::GameObject> _objStandard;

private:
    void showBox(const char* box, bool ticked) const;
};

}  // namespace tutorials
