#pragma once
// The address of the terms page: the settings entry `kSiteKey` names the web site (`kDefaultSite`
// without one), the page sits at `kTermsPath` under it. The first-run terms panel and the
// options popup open it.
#include <string>

namespace shell {

class TermsPage {
public:
    static constexpr const char* kSiteKey = "webSiteUrl";
    static constexpr const char* kDefaultSite = "https://morvane.example.com";
    static constexpr const char* kTermsPath = "/AWSSNS/terms.html";

    // The page's address under the running world's settings.
    static std::string url();
};

}  // namespace shell
