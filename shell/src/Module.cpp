#include "shell/Module.h"

#include "shell/AutoXmlParser.h"
#include "shell/CPrevLoadGameScene.h"
#include "shell/Logo.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayEvent.h"
#include "shell/UserData.h"
#include "engine/TypeInfo.h"

namespace shell {

void registerTypes() {
    engine::registerComponent<shell::AutoXmlParser>("AutoXmlParser");
    engine::registerComponent<shell::CPrevLoadGameScene>("CPrevLoadGameScene");
    engine::registerComponent<shell::Logo>("Logo");
    engine::registerComponent<shell::SoundManager>("SoundManager");
    engine::registerComponent<shell::SoundPlayEvent>("SoundPlayEvent");
    engine::registerComponent<shell::UserData>("UserData");
}

}  // namespace shell
