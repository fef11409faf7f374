#pragma once
// The process-wide text service: every text the player reads is looked up by tag
// in the string table of the current language.
//
// A language code is only used when the language list holds it (or it is the
// fallback "en"): a stored or requested code that the list does not hold falls
// back to English, so no outside text ever becomes part of a resource path and
// the current language is never empty.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Singleton.h"
#include "engine/formats/StringFormat.h"
#include "engine/formats/Xml.h"
#include "ui/LocalizationModel.h"

class LocalizationManager final : public Zorvik::Utils::Singleton<LocalizationManager> {
    friend class Zorvik::Utils::Singleton<LocalizationManager>;

public:
    LocalizationModel& Model() { return *model_; }

    // The current language's text of the tag formatted with the arguments, with
    // every backslash-n turned into a line break. Empty tag: empty text; unknown
    // tag: "(unset tag)".
    std::string GetTextByTag(std::string_view tag, std::span<const engine::FormatArg> param = {});
    template <class... Args>
        requires(sizeof...(Args) > 0 &&
                 !(std::is_convertible_v<const Args&, std::span<const engine::FormatArg>> || ...))
    std::string GetTextByTag(std::string_view tag, const Args&... args) {
        const engine::FormatArg list[] = {engine::MakeFormatArg(args)...};
        return GetTextByTag(tag, std::span<const engine::FormatArg>(list, sizeof...(Args)));
    }

    // Switches language (the language dialog calls it).
    void SetLanguage(const std::string& code);

    // True for "zh", "zh_HK", "ko" and "ja".
    bool IsAsianCharactor() const;

    // Start-up load of the current language's table. A fallback to English stores
    // "en" and raises the language event; during the manager's own construction
    // that event is posted to the main-thread queue (listeners hear it on the next
    // frame), since a listener reading a text would re-enter the construction.
    void Init();
    // Loads "strings-" + lower-case code (English in its place when missing) into
    // `document`; false when the requested table was missing.
    bool ReadFormXML(const std::string& langCode, std::optional<engine::XmlDocument>& document);

    // Whether the language list holds the code ("en" always qualifies).
    static bool IsKnownLanguage(std::string_view code);

private:
    LocalizationManager();
    // The root element "Resources" of a parsed table (a null element when absent).
    static engine::XmlElement RootOf(const std::optional<engine::XmlDocument>& document);
    // In place of a code outside the language list: loads and makes English current
    // (the read counts as failed), raising the language event as SetLanguage does.
    void UseEnglishInstead(bool deferEvent);

    std::unique_ptr<LocalizationModel> model_;
    bool constructing_ = false;
};
