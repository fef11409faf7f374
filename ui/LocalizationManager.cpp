/*
 * Checks a language code against the language list, reads its string table and hands the table's
 * root element to the model, which holds the texts. A code outside the list is replaced by English
 * before any table name is built from it. Lookups run the other way: the model finds and formats
 * the text, then backslash-n pairs become line breaks. The table is parsed into a local document
 * that lives until the model has filled its map.
 */
#include "ui/LocalizationManager.h"

#include <algorithm>

#include "core/LDebug.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "ui/LocalizationConfig.h"

namespace {

constexpr const char* kLogTag = "Localization";
constexpr size_t kMaxLoggedCodeLength = 32;

// A code from outside (stored or requested) as it may appear in a log line.
std::string Printable(std::string_view code) {
    std::string out;
    for (char c : code.substr(0, std::min(code.size(), kMaxLoggedCodeLength)))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

}  // namespace

LocalizationManager::LocalizationManager() : model_(std::make_unique<LocalizationModel>()) {
    const Language* row = LocalizationConfig::Instance().GetLanguage(model_->CurrentLanguageCode);
    // The row is set here because Init, when it finds the stored language's table, loads only the
    // texts.
    model_->CurrentLanguage = row ? std::optional<Language>(*row) : std::nullopt;
    constructing_ = true;
    Init();
    constructing_ = false;
}

bool LocalizationManager::IsKnownLanguage(std::string_view code) {
    // English passes before the list is asked, so the fallback works even if the list has no row
    // for it.
    if (code == LocalizationModel::EnglishLanguageCode) return true;
    return !code.empty() && LocalizationConfig::Instance().GetLanguage(code) != nullptr;
}

void LocalizationManager::Init() {
    // While the manager is being built, a listener that reads a text would ask for
    // the manager again and re-enter its construction; the start-up fallback's
    // event therefore reaches listeners from the main-thread queue, once the
    // manager exists. Later calls of Init raise it at once.
    const bool defer = constructing_;
    std::optional<engine::XmlDocument> document;
    const std::string code = model_->CurrentLanguageCode;
    if (!IsKnownLanguage(code)) {
        engine::Log::Error("[Localization] stored language \"" + Printable(code) +
                           "\" is not in the language list, using \"en\"");
        UseEnglishInstead(defer);
        return;
    }
    model_->IsReadSuccess = ReadFormXML(code, document);
    if (model_->IsReadSuccess) {
        // Code and row are already set, so nothing is stored and no event is raised.
        model_->LoadAllText(RootOf(document));
    } else {
        model_->SetLanguage(LocalizationModel::EnglishLanguageCode, RootOf(document),
                            LocalizationConfig::Instance().GetLanguage(LocalizationModel::EnglishLanguageCode), defer);
    }
}

// The result tells only whether the requested table was found; one that is found but does not
// parse gives true and an empty document. For example, "zh_HK" asks for "strings-zh_hk"; if that
// is missing, strings-en is tried and the result is false.
bool LocalizationManager::ReadFormXML(const std::string& langCode, std::optional<engine::XmlDocument>& document) {
    const std::string lower = engine::ToLowerAscii(langCode);
    bool found = true;
    std::optional<std::string> text = engine::Resources::LoadText("strings-" + lower);
    if (!text) {
        LDebug::Log(kLogTag, "Load data file " + lower + " failed ");
        text = engine::Resources::LoadText(std::string("strings-") + LocalizationModel::EnglishLanguageCode);
        found = false;
        if (!text) engine::Log::Error("[Localization] the English string table strings-en is missing");
    } else {
        LDebug::Log(kLogTag, "Load data file " + lower + " success ");
    }
    document.reset();
    if (text) {
        auto parsed = engine::XmlDocument::Parse(*text);
        if (parsed) {
            document = std::move(parsed).value();
        } else {
            engine::Log::Error("[Localization] string table of " + lower + " is not valid XML: " + parsed.error());
        }
    }
    return found;
}

void LocalizationManager::UseEnglishInstead(bool deferEvent) {
    std::optional<engine::XmlDocument> document;
    ReadFormXML(LocalizationModel::EnglishLanguageCode, document);
    // Set before SetLanguage, because listeners may run inside that call and would otherwise see
    // the previous result.
    model_->IsReadSuccess = false;
    model_->SetLanguage(LocalizationModel::EnglishLanguageCode, RootOf(document),
                        LocalizationConfig::Instance().GetLanguage(LocalizationModel::EnglishLanguageCode), deferEvent);
}

engine::XmlElement LocalizationManager::RootOf(const std::optional<engine::XmlDocument>& document) {
    if (!document) return {};
    engine::XmlElement root = document->Root();
    if (root.Name() != "Resources") {
        engine::Log::Error("[Localization] string table has no root element \"Resources\"");
        return {};
    }
    return root;
}

void LocalizationManager::SetLanguage(const std::string& code) {
    std::optional<engine::XmlDocument> document;
    if (!IsKnownLanguage(code)) {
        engine::Log::Error("[Localization] language \"" + Printable(code) +
                           "\" is not in the language list, using \"en\"");
        UseEnglishInstead(false);
        return;
    }
    model_->IsReadSuccess = ReadFormXML(code, document);
    // Unlike in Init, a listed language without a table stays current: if strings-ko is missing,
    // "ko" keeps its code and row while the English table supplies the texts.
    model_->SetLanguage(code, RootOf(document), LocalizationConfig::Instance().GetLanguage(code));
}

bool LocalizationManager::IsAsianCharactor() const {
    const std::string& c = model_->CurrentLanguageCode;
    return c == "zh" || c == "zh_HK" || c == "ko" || c == "ja";
}

std::string LocalizationManager::GetTextByTag(std::string_view tag, std::span<const engine::FormatArg> param) {
    if (tag.empty()) return {};
    std::string text = model_->GetTextByTag(tag, param);
    if (text.empty()) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // This runs after formatting, so a pair inside an argument's text is replaced too. The
        // four characters a, \, n, b become three; a backslash at the very end is copied, since
        // the length test fails there.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
