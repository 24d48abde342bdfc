#include "worldmap/StageSelect.h"

namespace worldmap {

bool StageSelect::selectStoryTap = false;
std::string StageSelect::StageName;
std::string StageSelect::stageSetupSheetName;
int StageSelect::CurKDindex = 0;

std::map<std::string, std::string>& StageSelect::TempMapForm() {
    static std::map<std::string, std::string> form;
    return form;
}

}  // namespace worldmap
