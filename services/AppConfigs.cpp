/*
 * Turns INI text into a map of sections, each a map of keys to unparsed text, and answers lookups
 * from it. The Load forms all end in Parse, which works line by line and remembers the section it
 * is in. Values are converted when read, so a badly typed value goes unnoticed until someone asks
 * for it. Strict reads go through GetConfigValue and throw; the Get...Or reads test HasKey first
 * and fall back.
 */
#include "services/AppConfigs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/formats/StringFormat.h"
#include "engine/formats/Text.h"
#include "engine/formats/TextReader.h"
#include "engine/log/Log.h"

namespace Orvane::GameOps {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reports and nothing more; the caller decides whether to empty the configuration, stop or go on
// to the next line.
void ParseError(int line, const char* what) {
    engine::Log::Error(engine::StringFormat("Parse configs failed at line {0}. {1}", line, what));
}

std::string Describe(const std::string& key, const std::string& section) {
    return "\"" + key + "\" of [" + section + "]";
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    if (const auto value = engine::ParseBool(StringValue)) return *value;
    throw std::invalid_argument("not a boolean: \"" + StringValue + "\"");
}

double ConfigValue::DoubleValue() const {
    if (const auto value = engine::ParseDouble(StringValue)) return *value;
    throw std::invalid_argument("not a number: \"" + StringValue + "\"");
}

// Earlier sections are not cleared first, so a second Load adds to them. Loading the same text
// twice throws at its first section header.
void AppConfigs::Load(std::string_view data) { Parse(data); }

void AppConfigs::Load(const std::vector<uint8_t>& data) {
    // An empty vector may give a null pointer, which is fine for a view of length 0.
    Parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void AppConfigs::Load(const std::filesystem::path& iniFile) {
    std::ifstream in(iniFile, std::ios::binary);
    if (!in) {
        engine::Log::Error("[AppConfigs] cannot read " + iniFile.string());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parse gets a view of a temporary string, which lives until the call returns. An empty file
    // gives "" and adds nothing.
    Parse(text.str());
}

void AppConfigs::Parse(std::string_view text) {
    engine::LineReader reader(text);
    Section* current = nullptr;
    while (const auto read = reader.ReadLine()) {
        const int lineNumber = reader.LineNumber();
        std::string line = *read;
        // Must come before front() and back(), which are undefined on an empty string. The second
        // emptiness test below catches lines made of blanks.
        if (line.empty()) continue;
        if (IsBlank(line.front()) || IsBlank(line.back())) line = std::string(engine::Trim(line));
        // Tested after trimming, so an indented comment is skipped too. A ';' further along
        // belongs to the value: "a=1 ; x" stores "1 ; x".
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            // The bracket must end the line: "[General] ; note" fails here and empties everything.
            // Blanks inside the brackets stay in the name.
            if (line.back() != ']' || line.size() < 2) {
                ParseError(lineNumber, "Expect ']'!");
                sections_.clear();
                return;
            }
            const std::string name = line.substr(1, line.size() - 2);
            const auto [it, added] = sections_.try_emplace(name);
            if (!added) throw std::invalid_argument("[AppConfigs] repeated section [" + name + "]");
            // Map entries keep their address as others are added, so this pointer stays good; the
            // branches that clear the map return at once.
            current = &it->second;
            continue;
        }

        // No section has been opened in this call, so there is nothing of its own to discard;
        // sections from an earlier Load remain.
        if (!current) {
            ParseError(lineNumber, "Section not found!");
            return;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            ParseError(lineNumber, "Key and value not found!");
            sections_.clear();
            return;
        }
        // Both views point into line, whose outer ends are already trimmed, so the blanks around
        // '=' are all that is left to drop: "size = 3" gives "size" and "3". "size=" stores an
        // empty value that HasKey still finds.
        std::string_view key(line.data(), equals);
        while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
        std::string_view value(line.data() + equals + 1, line.size() - equals - 1);
        while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
        if (key.empty()) {
            // Nothing could ever look such a value up: the line is left out.
            ParseError(lineNumber, "Key not found!");
            continue;
        }
        // Copies both views before line is replaced. try_emplace leaves an existing entry alone,
        // so on a repeat the first value survives the throw.
        const auto [it, added] = current->try_emplace(std::string(key), ConfigValue{std::string(value)});
        if (!added) throw std::invalid_argument("[AppConfigs] repeated key \"" + std::string(key) + "\"");
    }
}

bool AppConfigs::HasKey(const std::string& key, const std::string& section) const {
    const auto s = sections_.find(section);
    return s != sections_.end() && s->second.count(key) != 0;
}

// The reference points into the map and stays valid until that entry is cleared.
const ConfigValue& AppConfigs::GetConfigValue(const std::string& key, const std::string& section) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) throw std::out_of_range("[AppConfigs] section not found: [" + section + "]");
    const auto k = s->second.find(key);
    if (k == s->second.end()) throw std::out_of_range("[AppConfigs] key not found: " + Describe(key, section));
    return k->second;
}

const std::string& AppConfigs::GetValue(const std::string& key, const std::string& section) const {
    return GetConfigValue(key, section).StringValue;
}

bool AppConfigs::GetBoolean(const std::string& key, const std::string& section) const {
    try {
        return GetConfigValue(key, section).BooleanValue();
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("[AppConfigs] " + Describe(key, section) + " is " + e.what());
    }
}

double AppConfigs::GetDouble(const std::string& key, const std::string& section) const {
    try {
        return GetConfigValue(key, section).DoubleValue();
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("[AppConfigs] " + Describe(key, section) + " is " + e.what());
    }
}

int64_t AppConfigs::GetLong(const std::string& key, const std::string& section) const {
    const std::string& text = GetValue(key, section);
    if (const auto value = engine::ParseInt64(text)) return *value;
    throw std::invalid_argument("[AppConfigs] " + Describe(key, section) + " is not an integer: \"" + text + "\"");
}

// 3000000000 is a good 64-bit integer but throws here instead of being cut to 32 bits.
int32_t AppConfigs::GetInt(const std::string& key, const std::string& section) const {
    const int64_t wide = GetLong(key, section);
    if (const auto narrow = engine::NarrowToInt32(wide)) return *narrow;
    throw std::invalid_argument("[AppConfigs] " + Describe(key, section) + " does not fit in 32 bits");
}

std::vector<std::string> AppConfigs::GetList(const std::string& key, const std::string& section) const {
    return engine::Split(GetValue(key, section), ';');
}

// A key that is present with an empty value gives "", not the fallback.
std::string AppConfigs::GetStringOr(const std::string& key, const std::string& section,
                                    const std::string& fallback) const {
    return HasKey(key, section) ? GetValue(key, section) : fallback;
}

bool AppConfigs::GetBooleanOr(const std::string& key, const std::string& section, bool fallback) const {
    if (!HasKey(key, section)) return fallback;
    return engine::ParseBool(GetValue(key, section)).value_or(fallback);
}

double AppConfigs::GetDoubleOr(const std::string& key, const std::string& section, double fallback) const {
    if (!HasKey(key, section)) return fallback;
    return engine::ParseDouble(GetValue(key, section)).value_or(fallback);
}

int64_t AppConfigs::GetLongOr(const std::string& key, const std::string& section, int64_t fallback) const {
    if (!HasKey(key, section)) return fallback;
    return engine::ParseInt64(GetValue(key, section)).value_or(fallback);
}

int32_t AppConfigs::GetIntOr(const std::string& key, const std::string& section, int32_t fallback) const {
    // A missing key and unreadable text both end as an empty optional. A number too wide for 32
    // bits also gives the fallback; it is not clamped.
    const auto wide = HasKey(key, section) ? engine::ParseInt64(GetValue(key, section)) : std::nullopt;
    if (!wide) return fallback;
    return engine::NarrowToInt32(*wide).value_or(fallback);
}

}  // namespace Orvane::GameOps
