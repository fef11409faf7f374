/*
 * Holds the current language and its texts, and remembers the player's choice in storage. A switch
 * replaces all of that state first and announces it last, so a listener that looks up a text gets
 * the new language. Loading texts alone neither stores a choice nor raises the event.
 */
#include "ui/LocalizationModel.h"

#include "core/Storage.h"
#include "engine/device/DeviceProfile.h"
#include "engine/render/Fonts.h"
#include "engine/log/Log.h"
#include "engine/runtime/MainThread.h"
#include "ui/LocalizationEvent.h"

LocalizationModel::LocalizationModel() {
    Storage& storage = Storage::Instance();
    // The stored code is taken unchecked; LocalizationManager::Init compares it with the language
    // list before loading a table.
    CurrentLanguageCode = storage.HasKey(CurrentLangSaveKey) ? storage.GetString(CurrentLangSaveKey)
                                                             : std::string(DefaultLanguageCode);
}

std::string LocalizationModel::GetTextByTag(std::string_view tag, std::span<const engine::FormatArg> param) const {
    auto it = _tagToText.find(std::string(tag));
    // The placeholder is returned without formatting. A tag that exists with an empty text gives
    // an empty string instead.
    if (it == _tagToText.end()) return UnsetTagText;
    // Every text is formatted, also without arguments. The formatter never throws:
    // on a malformed text or a missing argument it logs and hands the text back as is.
    return engine::FormatComposite(it->second, param);
}

void LocalizationModel::SetLanguage(const std::string& code, const engine::XmlElement& rootElement,
                                    const Language* language, bool deferEvent) {
    CurrentLanguage = language ? std::optional<Language>(*language) : std::nullopt;
    CurrentLanguageCode = code;
    // CJK text follows the language: Chinese, Japanese and Korean glyphs differ per face.
    engine::Fonts::SetPreferredCjk(engine::Fonts::FaceForLanguage(code));
    Storage::Instance().SetString(CurrentLangSaveKey, code);
    LoadAllText(rootElement);
    if (deferEvent) {
        // The code is captured by value because the caller's string may be gone when the queue
        // runs.
        engine::MainThread::Post([code] { LocalizationEvent::OnLanguageChangedEvent.Invoke(code); });
    } else {
        LocalizationEvent::OnLanguageChangedEvent.Invoke(code);
    }
}

void LocalizationModel::LoadAllText(const engine::XmlElement& rootElement) {
    // Clearing first keeps a tag that the new table lacks from showing the previous language's
    // text.
    _tagToText.clear();
    for (const engine::XmlElement& child : rootElement.Children()) {
        const std::string name = child.Attribute("name");
        const std::string text = child.Attribute("text");
        if (_tagToText.count(name) != 0) {
            engine::Log::Error("Add tag :" + name + " is duplicate");
            continue;
        }
        _tagToText.emplace(name, text);
    }
}

// Only maps and logs the device language; the current language and the stored choice stay as they
// are.
std::string LocalizationModel::GetSystemLanguageCode() const {
    const std::string name = engine::DeviceProfile::SystemLanguage();
    engine::Log::Info("Current systemlanguageName : " + name);
    if (name == "Chinese" || name == "ChineseSimplified") return "cn";
    if (name == "ChineseTraditional") return "cns";
    return EnglishLanguageCode;
}
