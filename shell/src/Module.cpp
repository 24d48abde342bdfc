#include "shell/Module.h"

#include "shell/AutoXmlParser.h"
#include "shell/CPrevLoadGameScene.h"
#include "shell/Logo.h"
#include "shell/SheetCheck.h"
#include "shell/UserData.h"
#include "engine/Describe.h"
#include "engine/ContentChecks.h"

namespace shell {

void registerTypes() {
    engine::registerComponent<shell::AutoXmlParser>("AutoXmlParser");
    engine::registerComponent<shell::CPrevLoadGameScene>("CPrevLoadGameScene");
    engine::registerComponent<shell::Logo>("Logo");
    engine::registerComponent<shell::UserData>("UserData");
    engine::ContentChecks::instance().add("sheets", checkSheets);
}

}  // namespace shell
