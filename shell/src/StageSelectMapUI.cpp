#include "shell/StageSelectMapUI.h"

namespace shell {

int StageSelectMapUI::CurSelectMorvneIndex = 0;

}  // namespace shell
