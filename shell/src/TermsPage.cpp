/*
 * Builds the terms page address from a configurable site and a fixed path.
 */
#include "shell/TermsPage.h"

#include "engine/Settings.h"
#include "engine/World.h"

namespace shell {

std::string TermsPage::url() {
    return engine::World::current().settings().getString(kSiteKey, kDefaultSite) + kTermsPath;
}

}  // namespace shell
