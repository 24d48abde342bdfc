// The content check for table sheets: every sheet asset under Xml/ and Json/ goes through the
// table store's own readers.
#include "shell/SheetCheck.h"

#include "engine/ContentChecks.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"

namespace shell {

int checkSheets(engine::World& w) {
    int errors = 0;
    for (bool xml : {true, false})
        for (auto& asset : w.resources().loadAllText(xml ? "Xml" : "Json")) {
            Sheet sheet;
            std::string name, error;
            if (AutoXmlParser::readSheetAsset(*asset, xml, name, sheet, error)) continue;
            ELOG_ERROR("content error in table sheet {}{}: {}", asset->path, asset->extension, error);
            ++errors;
        }
    return errors;
}

}  // namespace shell
