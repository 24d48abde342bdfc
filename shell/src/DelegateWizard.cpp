/*
 * Defines the storage for three delegates shared across the program.
 */
#include "shell/DelegateWizard.h"

namespace shell {

CustomDelegate DelegateWizard::uiAllWindowClose;
CustomDelegate DelegateWizard::battleAllSkillPause;
CustomDelegate DelegateWizard::battleAllSkillResume;

}  // namespace shell
