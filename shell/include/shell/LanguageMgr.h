#pragma once
// The localisation service. Every text shown to the player passes through it, by one of three
// rules:
// - a text written in the code is its own key (the Korean text) into sheet "Text In Code";
// - a label name is the key into sheet "Label_Translation";
// - a sheet column with a language suffix is asked for by its base name.
// Each lookup reads the current language at the moment of the call, so a change of language
// shows at the next lookup. Nothing is cached and nothing is logged.
//
//   language     in-code text   label        column suffix
//   23 Korean    "stext_kr"     "slabel_kr"  none
//   22 Japanese  "stext_jp"     "slabel_jp"  "jpn"
//   6 Chinese    "stext_en"     "slabel_ch"  "ch"
//   any other    "stext_en"     "slabel_en"  "eng"
#include <string>
#include <string_view>

namespace shell {

class LanguageMgr {
public:
    // The single service, made on first use and kept for the whole run.
    static LanguageMgr& _Instance();
    static LanguageMgr& Instance() { return _Instance(); }

    // The current language code: the device's language (until the device record keeps one of
    // its own, which will then win).
    static int currentLanguage();

    // The translation of a Korean text written in the code. A text that is not a key of
    // "Text In Code" comes back unchanged; a key without a cell for the language gives "".
    std::string getInCodeLanguageString(std::string_view strText) const;
    // The translated label, or "" when the label name is not in "Label_Translation" (no fallback).
    std::string getLabelLanguageString(std::string_view strLabelName) const;
    // The column name for the current language: strText plus "ch", "jpn" or "eng", or strText
    // itself for Korean.
    std::string getSheetLanguageString(std::string_view strText) const;
    // Refreshes the hub menu and the options popup in the new language: "UI Root/MainUI" and
    // then "UI Root/Option" under the root "GameScene" are switched off and at once on again, so
    // that their enable handlers fetch their texts again. Missing objects are passed over.
    void ChangeLanguage();

private:
    LanguageMgr() = default;
};

}  // namespace shell
