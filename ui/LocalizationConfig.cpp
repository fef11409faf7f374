/*
 * Reads the language list from JSON and finds its rows by code. The list overload of from_json
 * converts each row through the row overload, which in turn fills the font data. GetLanguage
 * indexes the list once, so the list has to be filled before the first lookup and left unchanged
 * after it.
 */
#include "ui/LocalizationConfig.h"

#include "engine/log/Log.h"

const Language* LocalizationConfig::GetLanguage(std::string_view code) {
    if (!mapBuilt_) {
        mapBuilt_ = true;
        for (size_t i = 0; i < LanguageList.size(); ++i) {
            const std::string& c = LanguageList[i].LangaugeCode;
            // emplace keeps an existing entry: codes "en", "fr", "en" leave "en" at index 0.
            if (!_codeToLanguage.emplace(c, i).second)
                engine::Log::Error("LocalizationConfig: language code " + c + " is listed twice, the first row is used.");
        }
    }
    auto it = _codeToLanguage.find(std::string(code));
    return it == _codeToLanguage.end() ? nullptr : &LanguageList[it->second];
}

std::vector<std::string> LocalizationConfig::GetAllLanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(LanguageList.size());
    for (const Language& l : LanguageList) codes.push_back(l.LangaugeCode);
    return codes;
}

void from_json(const nlohmann::ordered_json& j, LanguageFontData& font) {
    font.Font = j.value("Font", std::string());
    font.FontTextUnitWidth = j.value("FontTextUnitWidth", 0.0f);
    font.FontTextUnitHeight = j.value("FontTextUnitHeight", 0.0f);
}

void from_json(const nlohmann::ordered_json& j, Language& language) {
    language.LanguageName = j.value("LanguageName", std::string());
    language.LangaugeCode = j.value("LangaugeCode", std::string());
    // Without a FontData object the font name stays empty and both unit sizes stay 0.
    if (j.contains("FontData") && j["FontData"].is_object()) j["FontData"].get_to(language.FontData);
    language.CanShow = j.value("CanShow", true);
}

void from_json(const nlohmann::ordered_json& j, LocalizationConfig& config) {
    // Clearing first makes a second read replace the rows instead of appending to them.
    config.LanguageList.clear();
    if (!j.contains("LanguageList")) return;
    for (const auto& row : j.at("LanguageList")) {
        Language language = row.get<Language>();
        // A row without a code could never be chosen; it is reported and left out.
        if (language.LangaugeCode.empty()) {
            engine::Log::Error("LocalizationConfig: a language row has no code and is left out.");
            continue;
        }
        config.LanguageList.push_back(std::move(language));
    }
}
