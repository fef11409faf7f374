#pragma once
// The current language and the tag -> text map of its string table.
//
// String table format ("strings-" + lower-case code): an XML document whose root
// "Resources" holds one child element per entry with the attributes "name" (the
// tag) and "text" (a composite format string; a literal brace is written twice;
// the two characters backslash and 'n' become a line break on lookup).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/formats/StringFormat.h"
#include "engine/formats/Xml.h"
#include "ui/LocalizationConfig.h"

class LocalizationModel {
public:
    static constexpr const char* EnglishLanguageCode = "en";
    static constexpr const char* DefaultLanguageCode = "en";
    static constexpr const char* UnsetTagText = "(unset tag)";

    // Reads the stored code under CurrentLangSaveKey, "en" when none is stored.
    LocalizationModel();

    std::string CurrentLanguageCode;
    // The language-list row of the current code; empty when the list has none.
    std::optional<Language> CurrentLanguage;
    // Whether the table of the last requested code was found.
    bool IsReadSuccess = false;
    const std::string CurrentLangSaveKey = "CurrentLangSaveKey";

    // The tag's text formatted with the arguments; "(unset tag)" for an unknown
    // tag. A text that does not format (stray brace, missing argument) comes back
    // unformatted, with the error logged.
    std::string GetTextByTag(std::string_view tag, std::span<const engine::FormatArg> param) const;
    // Makes a language current: row, code, stored choice, the table's texts, then
    // raises LocalizationEvent::OnLanguageChangedEvent(code) (at once, or, with
    // deferEvent, from the main-thread queue on a later frame).
    void SetLanguage(const std::string& code, const engine::XmlElement& rootElement, const Language* language,
                     bool deferEvent = false);
    // Refills the map from a table's root element; a duplicate tag keeps its first text.
    void LoadAllText(const engine::XmlElement& rootElement);
    bool IsUsingEnglish() const { return CurrentLanguageCode == EnglishLanguageCode; }
    // "cn" for Chinese or Simplified Chinese devices, "cns" for Traditional, else "en".
    std::string GetSystemLanguageCode() const;

private:
    std::unordered_map<std::string, std::string> _tagToText;
};
