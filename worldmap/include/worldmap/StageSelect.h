#pragma once
// The stage selection's launch data, which the stage start leaves for the battle: the start form
// (`TempMapForm`, "s_idx" the started stage's index among its fields), whether a story stage was
// tapped, the stage's name and the territory index. Only these fields exist so far.
#include <map>
#include <string>

namespace worldmap {

class StageSelect {
public:
    static std::map<std::string, std::string>& TempMapForm();
    static bool selectStoryTap;
    static std::string StageName;
    // The set-up sheet of the started stage ("morvanestagesetup", "tributestagesetup" or a
    // mission's); the result posting routes by it.
    static std::string stageSetupSheetName;
    static int CurKDindex;
};

}  // namespace worldmap
