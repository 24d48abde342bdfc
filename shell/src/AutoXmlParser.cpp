/*
 * Loads the game's table sheets into `xmlData` and answers lookups by sheet, column and row.
 * `create` attaches the one instance and `init` reads the XML sheets at once; the JSON sheets
 * follow a frame later through `getCDNJsonItem`, and `resourcesLoad` then registers the
 * asset-bundle names and sets `isInit`. Sheets are keyed by name and the first reading wins, so an
 * XML sheet takes precedence over a JSON sheet of the same name.
 */
#include "shell/AutoXmlParser.h"

#include <stdexcept>

#include "shell/LanguageMgr.h"
#include "shell/LoadingPanel.h"
#include "shell/SheetReader.h"
#include "bremto/QDManager.h"
#include "shell/JsonParser.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace shell {

namespace {
// Shared empty results: the lookups return references, and a miss needs an object that outlives
// the call.
const std::string kEmpty;
const SheetColumn kNoColumn;
const Sheet kNoSheet;

// The names of a list cell; empty ones are left out.
std::vector<std::string> splitNames(const std::string& list, char sep) {
    std::vector<std::string> out = engine::text::split(list, sep);
    // A doubled or trailing separator leaves no entry: "a^^b^" gives "a" and "b".
    std::erase(out, std::string());
    return out;
}
}  // namespace

engine::Ref<AutoXmlParser> AutoXmlParser::Instance;

void AutoXmlParser::describe(engine::TypeInfo<AutoXmlParser>& t) {
    t.base<engine::Behaviour>();
    // Both routines are started by these names, so the texts must match those given to
    // `startRoutine`.
    t.routine("getCDNJsonItem", &AutoXmlParser::getCDNJsonItem);
    t.routine("resourcesLoad", &AutoXmlParser::resourcesLoad);
}

void AutoXmlParser::create(engine::GameObject* go) {
    // A second call does nothing while an instance exists, so the loaded sheets are not read
    // again.
    if (Instance) return;
    Instance = go->addComponent<AutoXmlParser>();
    Instance->init();
}

void AutoXmlParser::init() {
    isInit = false;
    xmlData.clear();
    startRoutine("getCDNJsonItem");
    xmlParser();
}

engine::Routine AutoXmlParser::getCDNJsonItem() {
    ELOG_INFO("getCDNJsonItem start");
    int64_t began = world().clock().nowMillis();
    LoadingPanel panel = LoadingPanel::find();
    panel.setName("");
    panel.show();
    // `getJsonItem` reads every JSON sheet without yielding; the wait lets the panel appear before
    // that work holds up the frame.
    co_await engine::wait::nextFrame();
    ELOG_INFO("getCDNJsonItem end : {}", world().clock().nowMillis() - began);
    getJsonItem();
}

void AutoXmlParser::xmlParser() {
    for (auto& asset : world().resources().loadAllText("Xml")) {
        if (xmlData.contains(asset->name)) {
            ELOG_ERROR("table sheet \"{}\" from \"{}\": an XML sheet of that name was read already; this one is skipped",
                       asset->name, asset->path + asset->extension);
            continue;
        }
        Sheet sheet;
        std::string error;
        std::string name;
        if (!readSheetAsset(*asset, true, name, sheet, error)) {
            ELOG_ERROR("table sheet asset \"{}\" cannot be read: {}", asset->path + asset->extension, error);
            continue;
        }
        // Stored only after a complete reading, so a sheet that fails midway is absent rather than
        // partly filled.
        xmlData.emplace(asset->name, std::move(sheet));
    }
}

void AutoXmlParser::getJsonItem() {
    ELOG_INFO("getJsonItem start");
    int64_t began = world().clock().nowMillis();
    for (auto& asset : world().resources().loadAllText("Json")) readJsonAsset(*asset);
    ELOG_INFO("getJsonItem end : {}", world().clock().nowMillis() - began);
    ELOG_INFO("table store: {} sheets", xmlData.size());
    // Comes after the last sheet, because `resourcesLoad` ends by announcing the store as ready.
    startRoutine("resourcesLoad");
}

// `name` and `sheet` are outputs. An XML asset keeps its name as it is; a JSON asset loses every
// ".txt", so "activeskill.txt" becomes "activeskill". `name` is set even when the reading fails,
// so the return value alone tells whether `sheet` may be used.
bool AutoXmlParser::readSheetAsset(const engine::TextAsset& asset, bool xml, std::string& name, Sheet& sheet,
                                   std::string& error) {
    name = asset.name;
    if (xml) return sheetreader::readXml(asset.text, sheet, error);
    for (auto at = name.find(".txt"); at != std::string::npos; at = name.find(".txt")) name.erase(at, 4);
    // These two sheets go to a reader of their own, chosen by the cleaned name; the test must
    // therefore follow the loop above.
    bool wrapped = name == "activeskill" || name == "passiveskill";
    return wrapped ? sheetreader::readWrappedJson(asset.text, sheet, error)
                   : sheetreader::readJsonRows(asset.text, sheet, error);
}

void AutoXmlParser::readJsonAsset(const engine::TextAsset& asset) {
    std::string name = asset.name;
    // The name is cleaned before the duplicate check, since `xmlData` holds cleaned names; a
    // repeated sheet is then dropped without being parsed.
    for (auto at = name.find(".txt"); at != std::string::npos; at = name.find(".txt")) name.erase(at, 4);
    if (xmlData.contains(name)) return;  // the first reading of a name wins
    Sheet sheet;
    std::string error;
    if (!readSheetAsset(asset, false, name, sheet, error)) {
        ELOG_ERROR("table sheet asset \"{}\" cannot be read: {}", asset.path + asset.extension, error);
        return;
    }
    xmlData.emplace(std::move(name), std::move(sheet));
}

engine::Routine AutoXmlParser::resourcesLoad() {
    ELOG_INFO("resourcesLoad");
    int64_t began = world().clock().nowMillis();
    LoadingPanel panel = LoadingPanel::find();
    showStatus(panel, "버전 체크중입니다");
    registerBundleList();
    showStatus(panel, "로그인 중");
    // Set once the sheets are read and the bundle list has been handled, even if that list was
    // missing or unreadable; both cases are only logged.
    isInit = true;
    ELOG_INFO("resourcesLoad end : {}", world().clock().nowMillis() - began);
    co_await engine::wait::nextFrame();
}

// `status` is the Korean text as written here; the panel shows it in the current language.
void AutoXmlParser::showStatus(LoadingPanel& panel, const std::string& status) {
    panel.setStatus(LanguageMgr::_Instance().getInCodeLanguageString(status));
    panel.setPercent("");
    panel.setGauge(1);
}

// The bundle list: every row's "version" is summed into the settings entry "version", and each
// "^"-separated name of its "objectList" is registered with the row's "name" as its bundle.
void AutoXmlParser::registerBundleList() {
    static const char* kList = "Json/ovrin/12_기타/qdprefab";
    auto asset = world().resources().loadText(kList);
    if (!asset) {
        ELOG_ERROR("asset-bundle list \"{}\" is missing; no bundle names are registered", kList);
        // This return and the one after a parse error leave the stored "version" as it was.
        return;
    }
    std::vector<JsonParser::StringMap> rows;
    try {
        rows = JsonParser::jsonArrayStringReader(asset->text);
    } catch (const std::invalid_argument& e) {
        ELOG_ERROR("asset-bundle list \"{}\" cannot be read: {}", kList, e.what());
        return;
    }
    using models::bremto::QDManager;
    // Without a hub the rows are still walked, so the version sum is stored although no name is
    // registered.
    models::bremto::PrefabDic* registry = QDManager::my ? &QDManager::my->prefabDic : nullptr;
    if (!registry) ELOG_ERROR("no asset hub exists; the names of \"{}\" are not registered", kList);
    int version = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        auto& row = rows[r];
        // A row without the column reads as empty text through `[]`. A value that is not an
        // integer is logged and counts as 0: "3", "x" and "4" sum to 7.
        const std::optional<int> parsed = engine::text::parseInt(row["version"]);
        const int v = parsed.value_or(0);
        if (!parsed)
            ELOG_ERROR("asset-bundle list \"{}\" row {}: \"version\" \"{}\" is not an integer", kList, r, row["version"]);
        version += v;
        if (!registry) continue;
        for (auto& assetName : splitNames(row["objectList"], '^'))
            if (!registry->addAssetBundleItem(row["name"], assetName))
                ELOG_ERROR("asset-bundle list \"{}\" row {}: \"{}\" is listed twice; it stays in bundle \"{}\"", kList,
                           r, assetName, registry->assetBundleAssetDic.find(assetName)->second);
    }
    // The new sum replaces the stored one; it is not added to it.
    world().settings().setInt("version", version);
    world().settings().save();
}

// ---- lookups ----

const SheetColumn* AutoXmlParser::column(std::string_view sheetName, std::string_view attributeName) const {
    // The quiet lookup: a missing sheet or column gives null with no log entry, unlike
    // `requireSheet` and `requireColumn`.
    auto s = xmlData.find(sheetName);
    if (s == xmlData.end()) return nullptr;
    auto c = s->second.find(attributeName);
    return c == s->second.end() ? nullptr : &c->second;
}

const std::string& AutoXmlParser::getXmlAttributeIndexItem(std::string_view sheetName, std::string_view attributeName,
                                                           int index) const {
    const SheetColumn* col = column(sheetName, attributeName);
    // Index -1, the "not found" of `sheetAttributeFind`, ends here as empty text, which lets
    // `getAttributeFind` chain the two without a check.
    if (!col || index < 0 || static_cast<size_t>(index) >= col->size()) return kEmpty;
    return (*col)[static_cast<size_t>(index)];
}

// Gives the row of the first cell that equals the text exactly; later duplicates are never
// reached.
int AutoXmlParser::sheetAttributeFind(std::string_view sheetName, std::string_view attributeName,
                                      std::string_view findValue) const {
    const SheetColumn* col = column(sheetName, attributeName);
    if (!col) return -1;
    for (size_t i = 0; i < col->size(); ++i)
        if ((*col)[i] == findValue) return static_cast<int>(i);
    return -1;
}

// Columns share their row numbers: if the key column holds the value at row 4, the result is cell
// 4 of the other column. A miss at any stage, or a shorter second column, gives "".
const std::string& AutoXmlParser::getAttributeFind(std::string_view sheetName, std::string_view findAttributeKey,
                                                   std::string_view findAttributeIndexItem,
                                                   std::string_view getAttributeKey) const {
    return getXmlAttributeIndexItem(sheetName, getAttributeKey,
                                    sheetAttributeFind(sheetName, findAttributeKey, findAttributeIndexItem));
}

const Sheet* AutoXmlParser::requireSheet(std::string_view sheetName) const {
    auto s = xmlData.find(sheetName);
    if (s != xmlData.end()) return &s->second;
    ELOG_ERROR("table sheet \"{}\" does not exist", sheetName);
    return nullptr;
}

const SheetColumn* AutoXmlParser::requireColumn(std::string_view sheetName, std::string_view attributeName) const {
    // A missing sheet has been logged by `requireSheet` already, so one miss makes one log entry.
    const Sheet* sheet = requireSheet(sheetName);
    if (!sheet) return nullptr;
    auto c = sheet->find(attributeName);
    if (c != sheet->end()) return &c->second;
    ELOG_ERROR("table sheet \"{}\" has no column \"{}\"", sheetName, attributeName);
    return nullptr;
}

// False can mean an absent value as well as a missing sheet or column; only the latter two are
// logged.
bool AutoXmlParser::xmlAttributeItemContain(std::string_view sheetName, std::string_view attributeName,
                                            std::string_view item) const {
    const SheetColumn* col = requireColumn(sheetName, attributeName);
    if (!col) return false;
    for (auto& cell : *col)
        if (cell == item) return true;
    return false;
}

bool AutoXmlParser::xmlSheetContainsAttribute(std::string_view sheetName, std::string_view attributeName) const {
    const Sheet* sheet = requireSheet(sheetName);
    // An absent column is a normal answer here and is not logged; an absent sheet is.
    return sheet && sheet->contains(attributeName);
}

// The reference points into `xmlData` and holds only while the sheet stays there; `init` clears
// the store.
const SheetColumn& AutoXmlParser::getSheetAttributeList(std::string_view sheetName, std::string_view attributeName) const {
    const SheetColumn* col = requireColumn(sheetName, attributeName);
    return col ? *col : kNoColumn;
}

// Counts columns, not rows: a sheet with 3 attributes and 200 rows gives 3.
int AutoXmlParser::getSheetAttributeCount(std::string_view sheetKey) const {
    const Sheet* sheet = requireSheet(sheetKey);
    return sheet ? static_cast<int>(sheet->size()) : 0;
}

const Sheet& AutoXmlParser::getSheetDic(std::string_view sheetName) const {
    const Sheet* sheet = requireSheet(sheetName);
    // A missing sheet looks like one without columns, so callers can iterate over the result
    // without a null check.
    return sheet ? *sheet : kNoSheet;
}

}  // namespace shell

ENGINE_DESCRIBED(shell::AutoXmlParser)
