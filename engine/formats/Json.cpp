#include "engine/formats/Json.h"

#include <algorithm>

namespace engine {

Result<Json> JsonParse(std::string_view text) {
    // The non-throwing overload: a parse error yields a "discarded" value.
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        // Parse once more with exceptions only to obtain the position and reason.
        try {
            Json again = Json::parse(text.begin(), text.end());
            (void)again;
        } catch (const Json::exception& e) {
            return Result<Json>::Fail(e.what());
        }
        return Result<Json>::Fail("invalid JSON");
    }
    return Result<Json>::Ok(std::move(value));
}

std::string JsonWrite(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool IsJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void SkipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && IsJsonBlank(s[i])) ++i;
}

// s[i] is '"'; returns the index after the closing quote.
std::size_t EndOfString(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size()) {
        if (s[i] == '\\') {
            i += 2;
            continue;
        }
        if (s[i] == '"') return i + 1;
        ++i;
    }
    return s.size();
}

// Index after the value starting at s[i] (the text is known to be valid JSON).
std::size_t EndOfValue(std::string_view s, std::size_t i) {
    if (s[i] == '"') return EndOfString(s, i);
    if (s[i] == '{' || s[i] == '[') {
        int depth = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == '"') {
                i = EndOfString(s, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
            ++i;
        }
        return s.size();
    }
    while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']' && !IsJsonBlank(s[i])) ++i;
    return i;
}

}  // namespace

Result<JsonRawObject> JsonRawObject::Parse(std::string_view text) {
    if (!Json::accept(text.begin(), text.end())) return Result<JsonRawObject>::Fail("invalid JSON");
    JsonRawObject obj;
    std::size_t i = 0;
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != '{') return Result<JsonRawObject>::Fail("JSON value is not an object");
    ++i;
    while (true) {
        SkipBlanks(text, i);
        if (text[i] == '}') break;
        const std::size_t keyEnd = EndOfString(text, i);
        std::string key = Json::parse(text.substr(i, keyEnd - i)).get<std::string>();
        i = keyEnd;
        SkipBlanks(text, i);
        ++i;  // ':'
        SkipBlanks(text, i);
        const std::size_t valueEnd = EndOfValue(text, i);
        std::string raw(text.substr(i, valueEnd - i));
        i = valueEnd;
        // A repeated key keeps its last value, as a JSON object reader would.
        auto it = std::find_if(obj.members_.begin(), obj.members_.end(), [&](const Member& m) { return m.first == key; });
        if (it != obj.members_.end())
            it->second = std::move(raw);
        else
            obj.members_.emplace_back(std::move(key), std::move(raw));
        SkipBlanks(text, i);
        if (text[i] == ',') {
            ++i;
            continue;
        }
        break;  // '}'
    }
    return Result<JsonRawObject>::Ok(std::move(obj));
}

bool JsonRawObject::Has(std::string_view key) const { return Raw(key).has_value(); }

std::optional<std::string_view> JsonRawObject::Raw(std::string_view key) const {
    for (const Member& m : members_)
        if (m.first == key) return std::string_view(m.second);
    return std::nullopt;
}

std::optional<std::string> JsonRawObject::Text(std::string_view key) const {
    const auto raw = Raw(key);
    if (!raw) return std::nullopt;
    if (!raw->empty() && raw->front() == '"') {
        Json v = Json::parse(raw->begin(), raw->end(), nullptr, false);
        if (v.is_string()) return v.get<std::string>();
    }
    return std::string(*raw);
}

bool JsonRawObject::SetRaw(std::string_view key, std::string_view rawJson) {
    if (!Json::accept(rawJson.begin(), rawJson.end())) return false;
    std::size_t a = 0, b = rawJson.size();
    while (a < b && IsJsonBlank(rawJson[a])) ++a;
    while (b > a && IsJsonBlank(rawJson[b - 1])) --b;
    std::string raw(rawJson.substr(a, b - a));
    for (Member& m : members_)
        if (m.first == key) {
            m.second = std::move(raw);
            return true;
        }
    members_.emplace_back(std::string(key), std::move(raw));
    return true;
}

void JsonRawObject::SetString(std::string_view key, std::string_view value) {
    SetRaw(key, JsonWrite(Json(std::string(value))));
}

bool JsonRawObject::Remove(std::string_view key) {
    const auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.first == key; });
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

std::string JsonRawObject::Write() const {
    std::string out = "{";
    bool first = true;
    for (const Member& m : members_) {
        if (!first) out.push_back(',');
        first = false;
        out += JsonWrite(Json(m.first));
        out.push_back(':');
        out += m.second;
    }
    out.push_back('}');
    return out;
}

}  // namespace engine
