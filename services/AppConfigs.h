#pragma once
// The kit's configuration resource "app_configs" in INI form: "[Section]" headers,
// "key=value" lines and whole-line ";" comments. Lookups compare names exactly.
//  - Syntax errors are logged with their line number; a missing "]" or "=" empties
//    the whole configuration, a key line before any section stops the parse.
//  - A repeated section, or a repeated key in one section, throws
//    std::invalid_argument from Load (what was parsed before it stays).
//  - A missing section or key throws std::out_of_range; a value that is not of the
//    asked type throws std::invalid_argument. The Get...Or forms answer a default
//    instead and never throw.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::GameOps {

struct ConfigValue {
    std::string StringValue;

    // "true" / "false" in any letter case, surrounding blanks allowed.
    bool BooleanValue() const;
    // A number with '.' as the decimal point, whatever the device's language.
    double DoubleValue() const;
};

class AppConfigs {
public:
    using Section = std::map<std::string, ConfigValue>;

    AppConfigs() = default;

    // The resource's bytes, read as UTF-8 text.
    void Load(std::string_view data);
    void Load(const std::vector<uint8_t>& data);
    // A file on disk; an unreadable file is logged and leaves the configuration as it is.
    void Load(const std::filesystem::path& iniFile);

    // The text of `key` in `section`.
    const std::string& GetValue(const std::string& key, const std::string& section) const;
    const ConfigValue& GetConfigValue(const std::string& key, const std::string& section) const;

    // Typed reads of a value that must be present.
    bool GetBoolean(const std::string& key, const std::string& section) const;
    double GetDouble(const std::string& key, const std::string& section) const;
    // A decimal integer with optional sign and blanks.
    int64_t GetLong(const std::string& key, const std::string& section) const;
    // As GetLong, and it must fit in 32 bits.
    int32_t GetInt(const std::string& key, const std::string& section) const;
    // The text split at ';', empty entries kept ("" gives one empty entry).
    std::vector<std::string> GetList(const std::string& key, const std::string& section) const;

    // The same reads with a default for a missing or unreadable value.
    std::string GetStringOr(const std::string& key, const std::string& section, const std::string& fallback) const;
    bool GetBooleanOr(const std::string& key, const std::string& section, bool fallback) const;
    double GetDoubleOr(const std::string& key, const std::string& section, double fallback) const;
    int64_t GetLongOr(const std::string& key, const std::string& section, int64_t fallback) const;
    int32_t GetIntOr(const std::string& key, const std::string& section, int32_t fallback) const;

    bool HasSection(const std::string& section) const { return sections_.count(section) != 0; }
    bool HasKey(const std::string& key, const std::string& section) const;
    bool Empty() const { return sections_.empty(); }
    const std::map<std::string, Section>& Sections() const { return sections_; }

private:
    void Parse(std::string_view text);

    std::map<std::string, Section> sections_;
};

}  // namespace Orvane::GameOps
