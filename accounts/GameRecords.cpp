#include "accounts/GameRecords.h"

#include "engine/formats/Text.h"
#include "engine/log/Log.h"

namespace Models {

std::optional<std::vector<int>> ParseListText(const std::string& text) {
    if (text.size() <= 2) return std::nullopt;  // empty, or nothing between the brackets
    std::vector<int> values;
    for (const std::string& piece : engine::Split(std::string_view(text).substr(1, text.size() - 2), ',')) {
        const auto value = engine::ParseInt32(piece);
        if (!value) {
            engine::Log::Error("[Models] list text \"" + text + "\" holds \"" + piece + "\", which is not an integer");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

std::optional<engine::DateTime> LottoData::GetOpenDate() const {
    // Server texts: "yyyy-MM-dd HH:mm:ss" or the ISO form with 'T', optional
    // milliseconds and a closing 'Z'; all in UTC.
    std::string text(engine::Trim(updated_at));
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.pop_back();
    if (text.size() > 10 && (text[10] == 'T' || text[10] == 't')) text[10] = ' ';
    const auto utc = engine::Calendar::ParseDateTime(text);
    if (!utc) {
        engine::Log::Error("[Models] updated_at \"" + updated_at + "\" is not a date-time");
        return std::nullopt;
    }
    return engine::Calendar::LocalParts(engine::Calendar::ToEpochMs(*utc));
}

}  // namespace Models
