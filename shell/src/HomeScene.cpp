/*
 * Finds the territory row whose idataindex matches the player's and returns its iterritoryindex,
 * or an empty text without tables or user.
 */
#include "shell/HomeScene.h"

#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"

namespace shell {

std::string homeScene() {
    if (!AutoXmlParser::Instance || !UserData::userInfo) return "";
    auto& store = *AutoXmlParser::Instance;
    int row = store.sheetAttributeFind("territory", "idataindex", UserData::userInfo->myTerritoryIndex.value_or(""));
    return store.getXmlAttributeIndexItem("territory", "iterritoryindex", row);
}

}  // namespace shell
