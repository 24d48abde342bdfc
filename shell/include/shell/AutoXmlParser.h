#pragma once
// The table store: every sheet of the game, read once at start-up from the text assets under
// "Xml" and "Json" and kept as text for the whole run. Reading takes two frames (XML in the
// frame of `create`, JSON and the asset-bundle list in the next); `isInit` turns true at the end.
//
// Lookups compare names exactly. The guarded ones (`getXmlAttributeIndexItem`,
// `sheetAttributeFind`, `getAttributeFind`) never fail and log nothing: "" and -1 mean absent.
// The others are for sheets and columns the content always holds; a missing one is a logged
// content error and gives an empty answer.
#include "engine/Component.h"
#include "shell/Sheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TextAsset;
}

namespace shell {

class LoadingPanel;

class AutoXmlParser : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<AutoXmlParser>& t);

    // The single store; empty before `create`.
    static engine::Ref<AutoXmlParser> Instance;
    // One sheet asset as the table store reads it: XML (under Xml/) or JSON rows, the skill
    // sheets in their wrapped form (under Json/). `name` is the sheet's name.
    static bool readSheetAsset(const engine::TextAsset& asset, bool xml, std::string& name, Sheet& sheet,
                               std::string& error);

    // Adds the store to `go` and starts reading, unless a live store exists already.
    static void create(engine::GameObject* go);
    void init();

    bool isInit = false;
    SheetMap xmlData;

    // The cell, or "" when the sheet, the column or the row (negative included) does not exist.
    const std::string& getXmlAttributeIndexItem(std::string_view sheetName, std::string_view attributeName,
                                                int index) const;
    // The lowest row whose cell equals findValue; -1 when none does or the sheet or column is missing.
    int sheetAttributeFind(std::string_view sheetName, std::string_view attributeName, std::string_view findValue) const;
    // Column getAttributeKey of the first row whose findAttributeKey cell is findAttributeIndexItem.
    const std::string& getAttributeFind(std::string_view sheetName, std::string_view findAttributeKey,
                                        std::string_view findAttributeIndexItem, std::string_view getAttributeKey) const;

    bool xmlAttributeItemContain(std::string_view sheetName, std::string_view attributeName, std::string_view item) const;
    bool xmlSheetContainsAttribute(std::string_view sheetName, std::string_view attributeName) const;
    const SheetColumn& getSheetAttributeList(std::string_view sheetName, std::string_view attributeName) const;
    int getSheetAttributeCount(std::string_view sheetKey) const;
    const Sheet& getSheetDic(std::string_view sheetName) const;

    // The reading steps, in order (public so that benchmarks can time them alone).
    void xmlParser();
    void getJsonItem();

private:
    engine::Routine getCDNJsonItem();
    engine::Routine resourcesLoad();

    const SheetColumn* column(std::string_view sheetName, std::string_view attributeName) const;
    const Sheet* requireSheet(std::string_view sheetName) const;
    const SheetColumn* requireColumn(std::string_view sheetName, std::string_view attributeName) const;
    void readJsonAsset(const engine::TextAsset& asset);
    void registerBundleList();
    static void showStatus(LoadingPanel& panel, const std::string& status);
};

}  // namespace shell
