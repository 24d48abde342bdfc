/*
 * Picks translated text for the current language from the sheets and gets two UI panels to read it
 * again after a change. Both lookups find a row by key in the shared AutoXmlParser store and
 * choose the column from the language at the moment of the call, so no result is cached here.
 * ChangeLanguage therefore changes no text itself; it toggles the panels.
 */
#include "shell/LanguageMgr.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"

namespace shell {

namespace {

using engine::platform::Platform;

constexpr std::string_view kTextSheet = "Text In Code";
constexpr std::string_view kTextKey = "stext_kr";
constexpr std::string_view kLabelSheet = "Label_Translation";
constexpr std::string_view kLabelKey = "slabelname";

std::string_view inCodeColumn(int language) {
    if (language == Platform::kKorean) return "stext_kr";
    if (language == Platform::kJapanese) return "stext_jp";
    return "stext_en";  // Chinese included: the sheet has no Chinese column
}

std::string_view labelColumn(int language) {
    switch (language) {
        case Platform::kKorean: return "slabel_kr";
        case Platform::kJapanese: return "slabel_jp";
        case Platform::kChinese: return "slabel_ch";
        default: return "slabel_en";
    }
}

// Korean uses the bare column name, so getSheetLanguageString("sname") gives "sname" in Korean,
// "snamejpn" in Japanese and "snameeng" for a language without a case of its own.
std::string_view columnSuffix(int language) {
    switch (language) {
        case Platform::kKorean: return "";
        case Platform::kJapanese: return "jpn";
        case Platform::kChinese: return "ch";
        default: return "eng";
    }
}

// Toggling sends the object through its enable step again. It ends up active whatever its state
// was before, and a path that is not found is skipped.
void refresh(engine::GameObject* root, const char* path) {
    auto* t = root->transform()->find(path);
    if (!t) return;
    t->gameObject()->setActive(false);
    t->gameObject()->setActive(true);
}

}  // namespace

LanguageMgr& LanguageMgr::_Instance() {
    static LanguageMgr instance;
    return instance;
}

// The stored device record's language once there is one, the device's before.
int LanguageMgr::currentLanguage() { return UserData::systemLanguage(); }

std::string LanguageMgr::getInCodeLanguageString(std::string_view strText) const {
    const AutoXmlParser* store = AutoXmlParser::Instance.get();
    // The row is checked first so that a text without a translation comes back as it was passed
    // in, not as a failed lookup.
    if (!store || store->sheetAttributeFind(kTextSheet, kTextKey, strText) < 0) return std::string(strText);
    return store->getAttributeFind(kTextSheet, kTextKey, strText, inCodeColumn(currentLanguage()));
}

std::string LanguageMgr::getLabelLanguageString(std::string_view strLabelName) const {
    const AutoXmlParser* store = AutoXmlParser::Instance.get();
    // There is no fallback to the label name here, unlike the in-code texts: without a store the
    // result is empty.
    if (!store) return "";
    return store->getAttributeFind(kLabelSheet, kLabelKey, strLabelName, labelColumn(currentLanguage()));
}

std::string LanguageMgr::getSheetLanguageString(std::string_view strText) const {
    std::string column(strText);
    column += columnSuffix(currentLanguage());
    return column;
}

void LanguageMgr::ChangeLanguage() {
    auto* root = engine::GameObject::find("GameScene");
    if (!root) return;
    refresh(root, "UI Root/MainUI");
    refresh(root, "UI Root/Option");
}

}  // namespace shell
