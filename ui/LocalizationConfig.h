#pragma once
// The language list asset "LocalizationConfig" (resources/tables/LocalizationConfig.json):
// the languages in the order the language dialog shows them, each with its font.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

struct LanguageFontData {
    // The font face texts use in this language ("Latin", "SC", "TC", "JP", "KR").
    std::string Font;
    // Width of one character and height of one line at font size 1, in layout units.
    float FontTextUnitWidth = 0.0f;
    float FontTextUnitHeight = 0.0f;
};

struct Language {
    std::string LanguageName;  // shown on the language button
    std::string LangaugeCode;  // unique in the list
    LanguageFontData FontData;
    bool CanShow = true;       // authored, not read
};

class LocalizationConfig final : public ScriptableResSingleton<LocalizationConfig> {
public:
    std::vector<Language> LanguageList;

    // The row of a code (exact match), nullptr when the list has none. The map is
    // built on the first lookup; the pointer stays valid while the asset is kept.
    const Language* GetLanguage(std::string_view code);
    std::vector<std::string> GetAllLanguageCodes() const;

private:
    std::unordered_map<std::string, size_t> _codeToLanguage;
    bool mapBuilt_ = false;
};

void from_json(const nlohmann::ordered_json& j, LanguageFontData& font);
void from_json(const nlohmann::ordered_json& j, Language& language);
void from_json(const nlohmann::ordered_json& j, LocalizationConfig& config);
