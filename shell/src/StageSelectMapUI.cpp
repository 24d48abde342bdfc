/*
 * Defines two shared selection indexes, starting at 0 and -1.
 */
#include "shell/StageSelectMapUI.h"

namespace shell {

int StageSelectMapUI::CurSelectMorvneIndex = 0;
int StageSelectMapUI::tempSelectMorvaneIndex = -1;

}  // namespace shell
