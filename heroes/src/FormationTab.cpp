/*
 * Registers the formation page's button handler, which looks its question up through the language
 * manager and opens the shared dialog with no action for either answer.
 */
#include "heroes/FormationTab.h"

#include "engine/Describe.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"

namespace heroes {

void FormationTab::describe(engine::TypeInfo<FormationTab>& t) {
    t.base<engine::Behaviour>();
    t.method("strengthenTouch", &FormationTab::strengthenTouch);
}

void FormationTab::strengthenTouch() {
    shell::PublicPopup::yesAnoPopupOpen(shell::LanguageMgr::Instance().getInCodeLanguageString(kQuestion), nullptr, nullptr);
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::FormationTab)
