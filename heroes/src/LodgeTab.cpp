/*
 * Turns a press on a tab button into the matching page. The last letter of the button's name gives
 * an index into kPages, and that index decides which page and whether the slot bar is shown.
 */
#include "heroes/LodgeTab.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace heroes {

namespace {
constexpr const char* kButtonPrefix = "ON_Button_";
// Positions in kPages; they must move along if the pages are reordered.
constexpr int kSkillsPage = 2;
constexpr int kFollowersPage = 3;
}  // namespace

void LodgeTab::describe(engine::TypeInfo<LodgeTab>& t) {
    t.base<engine::Behaviour>();
    t.method("OnClick", &LodgeTab::OnClick);
}

// "ON_Button_D" gives 'D' - 'A' = 3; a longer name, a lower case letter or F gives -1.
int LodgeTab::pageOf(const std::string& buttonName) {
    const std::string prefix = kButtonPrefix;
    if (buttonName.size() != prefix.size() + 1 || buttonName.compare(0, prefix.size(), prefix) != 0) return -1;
    const int page = buttonName.back() - 'A';
    return page >= 0 && page < static_cast<int>(kPages.size()) ? page : -1;
}

void LodgeTab::OnClick() {
    const int page = pageOf(gameObject()->name());
    // The menu is found through the button's parent, so buttons and menu must share that parent.
    engine::Transform* window = transform()->parent();
    engine::Transform* menu = window ? window->find(kMenu) : nullptr;
    if (page < 0 || !menu) {
        ELOG_ERROR("content error: the tab button \"{}\" names no page of a \"{}\"", gameObject()->name(), kMenu);
        return;
    }
    // A missing page is logged and the loop goes on, so the remaining pages still switch.
    for (int i = 0; i < static_cast<int>(kPages.size()); ++i) {
        engine::Transform* p = menu->find(kPages[static_cast<size_t>(i)]);
        if (p) p->gameObject()->setActive(i == page);
        else ELOG_ERROR("content error: the hero window has no page \"{}\"", kPages[static_cast<size_t>(i)]);
    }
    if (engine::Transform* bar = menu->find(kSlotBar))
        bar->gameObject()->setActive(page == kSkillsPage || page == kFollowersPage);
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::LodgeTab)
