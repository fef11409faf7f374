/*
 * Turns an INI description of a device into the current DeviceProfileData, starting from defaults
 * taken from the environment's locale. Parse feeds the text through Handler, which fills a
 * ParseState, and then settles values that depend on others. LoadNamed and LoadFile end in Parse
 * and call Set only when it succeeds, so a bad file leaves the current profile alone. The current
 * profile sits in the engine context and goes back to the defaults after a context reset.
 */
#include "engine/device/DeviceProfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include <ini.h>

#include "engine/context/EngineContext.h"
#include "engine/device/Paths.h"
#include "engine/log/Log.h"


namespace engine {
namespace {

struct Named {
    const char* code;
    const char* name;
};

// Codes are in lower case because LanguageName folds its input and then compares exactly. Two
// codes may share a name, as "nb" and "no" do.
constexpr Named kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"},
    {"en", "English"}, {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"},
    {"de", "German"}, {"el", "Greek"}, {"he", "Hebrew"}, {"hu", "Hungarian"}, {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"},
    {"ro", "Romanian"}, {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"hi", "Hindi"}, {"ms", "Malay"},
};

// Codes are in upper case to match what RegionName looks up. A country not listed here still
// works: ApplyLocale then uses its code as the region name.
constexpr Named kRegions[] = {
    {"US", "United States"}, {"GB", "United Kingdom"}, {"CA", "Canada"}, {"AU", "Australia"},
    {"NZ", "New Zealand"}, {"IE", "Ireland"}, {"DE", "Germany"}, {"AT", "Austria"}, {"CH", "Switzerland"},
    {"FR", "France"}, {"BE", "Belgium"}, {"NL", "Netherlands"}, {"LU", "Luxembourg"}, {"ES", "Spain"},
    {"PT", "Portugal"}, {"IT", "Italy"}, {"GR", "Greece"}, {"SE", "Sweden"}, {"NO", "Norway"},
    {"DK", "Denmark"}, {"FI", "Finland"}, {"IS", "Iceland"}, {"PL", "Poland"}, {"CZ", "Czechia"},
    {"SK", "Slovakia"}, {"HU", "Hungary"}, {"RO", "Romania"}, {"BG", "Bulgaria"}, {"RU", "Russia"},
    {"UA", "Ukraine"}, {"TR", "Turkey"}, {"IL", "Israel"}, {"SA", "Saudi Arabia"},
    {"AE", "United Arab Emirates"}, {"EG", "Egypt"}, {"ZA", "South Africa"}, {"IN", "India"},
    {"CN", "China"}, {"TW", "Taiwan"}, {"HK", "Hong Kong SAR China"}, {"JP", "Japan"},
    {"KR", "South Korea"}, {"SG", "Singapore"}, {"MY", "Malaysia"}, {"TH", "Thailand"}, {"VN", "Vietnam"},
    {"ID", "Indonesia"}, {"PH", "Philippines"}, {"BR", "Brazil"}, {"MX", "Mexico"}, {"AR", "Argentina"},
    {"CL", "Chile"}, {"CO", "Colombia"}, {"PE", "Peru"},
};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which plain char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Text that is empty or all blanks has no first character to cut from and gives "".
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool ParseNumber(const std::string& text, double& out) {
    const std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12px" is refused while "1e3" gives 1000. strtod also
    // reads "inf" and "nan", which isfinite turns away.
    return end && *end == '\0' && std::isfinite(out);
}

// What Handler gathers while the file is read. Keys may come in any order, so values that depend
// on others wait here: the has flags tell Parse which numbers were given, and the four locale
// texts are applied after the last line.
struct ParseState {
    DeviceProfileData profile;
    std::string error;
    bool hasXdpi = false, hasYdpi = false, hasDensity = false, hasSafeArea = false;
    std::string locale, language, country, region;
};

bool SetNumber(ParseState& st, const std::string& key, const std::string& value, double& out, double minValue) {
    // The lower bound itself is allowed: with a minimum of 0 a dpi of 0 passes, and with a minimum
    // of 1 a width of 0 does not.
    if (!ParseNumber(value, out) || out < minValue) {
        st.error = "bad value for '" + key + "': \"" + value + "\"";
        return false;
    }
    return true;
}

// Called by inih for each name and value pair. Returning 0 marks the line as an error, 1 accepts
// it. Section and key names match in any case, and unknown ones only log a warning, so a profile
// with extra keys still loads.
int Handler(void* user, const char* sectionC, const char* nameC, const char* valueC) {
    auto& st = *static_cast<ParseState*>(user);
    // inih may go on to later lines after an error. Refusing them here keeps the first message,
    // which Parse reports.
    if (!st.error.empty()) return 0;
    const std::string section = Lower(sectionC);
    const std::string key = Lower(nameC);
    const std::string value = Trim(valueC);
    DeviceProfileData& p = st.profile;
    double n = 0;
    if (section == "device") {
        if (key == "name") p.name = value;
        else if (key == "model") p.model = value;
        else if (key == "os") p.osDescription = value;
        else if (key == "orientation") {
            const std::string v = Lower(value);
            if (v == "portrait") p.orientation = ScreenOrientation::Portrait;
            else if (v == "portrait_upside_down" || v == "portraitupsidedown") p.orientation = ScreenOrientation::PortraitUpsideDown;
            else if (v == "landscape_left" || v == "landscapeleft" || v == "landscape") p.orientation = ScreenOrientation::LandscapeLeft;
            else if (v == "landscape_right" || v == "landscaperight") p.orientation = ScreenOrientation::LandscapeRight;
            else { st.error = "unknown orientation \"" + value + "\""; return 0; }
        } else if (key == "width" || key == "height") {
            // Pixel sizes must be whole numbers from 1 to 100000, so 1080.5 is refused though
            // SetNumber accepts it.
            if (!SetNumber(st, key, value, n, 1) || n != std::floor(n) || n > 100000) {
                // SetNumber has already written its message if it refused the value. A fraction or
                // an oversized number gets here without one.
                if (st.error.empty()) st.error = "bad value for '" + key + "': \"" + value + "\"";
                return 0;
            }
            (key == "width" ? p.screenWidth : p.screenHeight) = static_cast<int>(n);
        } else if (key == "dpi") {
            if (!SetNumber(st, key, value, n, 0)) return 0;
            p.dpi = static_cast<float>(n);
        } else if (key == "xdpi") {
            if (!SetNumber(st, key, value, n, 0)) return 0;
            p.xdpi = static_cast<float>(n);
            st.hasXdpi = true;
        } else if (key == "ydpi") {
            if (!SetNumber(st, key, value, n, 0)) return 0;
            p.ydpi = static_cast<float>(n);
            st.hasYdpi = true;
        } else if (key == "density") {
            if (!SetNumber(st, key, value, n, 0)) return 0;
            p.density = static_cast<float>(n);
            st.hasDensity = true;
        } else {
            Log::Warning("[DeviceProfile] unknown key device." + key);
        }
    } else if (section == "safe_area") {
        // The value is checked before the key is looked at, so each entry of this section has to
        // be a number of at least 0.
        if (!SetNumber(st, key, value, n, 0)) return 0;
        if (key == "x") p.safeArea.x = static_cast<float>(n);
        else if (key == "y") p.safeArea.y = static_cast<float>(n);
        else if (key == "width") p.safeArea.width = static_cast<float>(n);
        else if (key == "height") p.safeArea.height = static_cast<float>(n);
        else { Log::Warning("[DeviceProfile] unknown key safe_area." + key); return 1; }
        // Reached for known keys only. A section with nothing but unknown keys leaves the flag
        // off, and the safe area becomes the full screen.
        st.hasSafeArea = true;
    } else if (section == "locale") {
        if (key == "locale") st.locale = value;
        else if (key == "language") st.language = value;
        else if (key == "country") st.country = Upper(value);
        else if (key == "region") st.region = value;
        else Log::Warning("[DeviceProfile] unknown key locale." + key);
    } else {
        Log::Warning("[DeviceProfile] unknown section [" + section + "]");
    }
    return 1;
}

struct ProfileLock {
    std::mutex mutex;
};

std::mutex& ProfileMutex() {
    return EngineContext::State<ProfileLock, StateLifetime::Process>().mutex;  // other threads may hold it
}

// Its first use works out the defaults, so the environment is read then and again after each
// context reset.
struct ProfileStorage {
    DeviceProfileData data = DeviceProfile::Defaults();
};

DeviceProfileData& Storage() { return EngineContext::State<ProfileStorage>().data; }

}  // namespace

std::string DeviceProfile::LanguageName(const std::string& languageCode) {
    const std::string code = Lower(languageCode);
    for (const auto& l : kLanguages)
        if (code == l.code) return l.name;
    return "";
}

std::string DeviceProfile::RegionName(const std::string& countryCode) {
    const std::string code = Upper(countryCode);
    for (const auto& r : kRegions)
        if (code == r.code) return r.name;
    return "";
}

// Sets the language, country, region and locale fields together so that they agree. "de_AT.UTF-8"
// is cut to "de_AT" and gives German, Austria and the locale "de_AT". "C.UTF-8" and empty text
// both end as "en_US".
void DeviceProfile::ApplyLocale(DeviceProfileData& p, const std::string& localeText) {
    // "ll_CC.encoding@modifier", "ll-CC", "ll", "C", "POSIX"
    std::string text = localeText;
    text = text.substr(0, text.find_first_of(".@"));
    std::string lang, country;
    const auto sep = text.find_first_of("_-");
    lang = Lower(text.substr(0, sep));
    // Without a separator the country stays empty and becomes "US" below, so "de" alone gives
    // "de_US".
    if (sep != std::string::npos) country = Upper(text.substr(sep + 1));
    if (lang.empty() || lang == "c" || lang == "posix") {
        lang = "en";
        country = "";
    }
    const std::string langName = LanguageName(lang);
    // An unlisted language falls back to the code "en" but is named "Unknown": "xx_FR" gives the
    // locale "en_FR".
    p.languageCode = langName.empty() ? "en" : lang;
    p.systemLanguage = langName.empty() ? "Unknown" : langName;
    // Checks only the shape, two letters. Whether the country has a listed name is settled
    // afterwards.
    const bool validCountry = country.size() == 2 && std::isalpha(static_cast<unsigned char>(country[0])) &&
                              std::isalpha(static_cast<unsigned char>(country[1]));
    p.countryCode = validCountry ? country : "US";
    const std::string region = RegionName(p.countryCode);
    p.regionName = region.empty() ? p.countryCode : region;
    p.locale = p.languageCode + "_" + p.countryCode;
}

DeviceProfileData DeviceProfile::Defaults() {
    DeviceProfileData p;
    const char* lang = std::getenv("LC_ALL");
    // LC_ALL takes precedence over LANG, and a variable set to nothing counts as unset. With
    // neither, the result is "en_US".
    if (!lang || !*lang) lang = std::getenv("LANG");
    ApplyLocale(p, lang ? lang : "");
    return p;
}

std::optional<DeviceProfileData> DeviceProfile::Parse(const std::string& iniText, std::string* error) {
    ParseState st;
    // Starting from the defaults means that a key the file leaves out keeps its default value.
    st.profile = Defaults();
    const int rc = ini_parse_string(iniText.c_str(), &Handler, &st);
    // inih returns 0 on success, otherwise the line of the first error. A message from Handler
    // says more than the line number, so it is preferred.
    if (rc != 0 || !st.error.empty()) {
        if (error) *error = !st.error.empty() ? st.error : "syntax error on line " + std::to_string(rc);
        return std::nullopt;
    }
    DeviceProfileData& p = st.profile;
    // Done after reading, since dpi may come later in the file than the keys that fall back to it.
    // A dpi of 320 gives a density of 2.0, and a dpi of 0 gives 1.0 rather than 0.
    if (!st.hasXdpi) p.xdpi = p.dpi;
    if (!st.hasYdpi) p.ydpi = p.dpi;
    if (!st.hasDensity) p.density = p.dpi > 0 ? p.dpi / 160.0f : 1.0f;
    if (!st.hasSafeArea) p.safeArea = ScreenRect{0, 0, float(p.screenWidth), float(p.screenHeight)};
    // Half a pixel of slack lets fractional values through: on a width of 1080, x 40 plus width
    // 1040.4 passes, and x 40 plus width 1041 fails.
    if (p.safeArea.x + p.safeArea.width > p.screenWidth + 0.5f ||
        p.safeArea.y + p.safeArea.height > p.screenHeight + 0.5f) {
        if (error) *error = "safe area reaches outside the screen";
        return std::nullopt;
    }
    // The order matters, because ApplyLocale rewrites the language and region names and would undo
    // the texts set last. With locale de_DE and country AT the result is "de_AT" and "Austria". A
    // region text then replaces only the name, and the country code stays AT.
    if (!st.locale.empty()) ApplyLocale(p, st.locale);
    if (!st.country.empty()) ApplyLocale(p, p.languageCode + "_" + st.country);
    if (!st.language.empty()) p.systemLanguage = st.language;
    if (!st.region.empty()) p.regionName = st.region;
    return p;
}

bool DeviceProfile::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[DeviceProfile] cannot read device profile " + path + "; keeping " + Current().name);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    // Parsed into a value of its own, so the messages on failure can still name the profile that
    // stays in use.
    auto parsed = Parse(ss.str(), &error);
    if (!parsed) {
        Log::Error("[DeviceProfile] bad device profile " + path + ": " + error + "; keeping " + Current().name);
        return false;
    }
    Set(std::move(*parsed));
    Log::Info("[DeviceProfile] " + Current().name + " " + std::to_string(Current().screenWidth) + "x" +
              std::to_string(Current().screenHeight));
    return true;
}

bool DeviceProfile::LoadNamed(const std::string& name) {
    // The name becomes part of a file path. Slashes and ".." are refused, which keeps the lookup
    // inside the devices folder: "tablet-10" reads devices/tablet-10.ini.
    const bool safe = !name.empty() && name.find("..") == std::string::npos &&
                      std::all_of(name.begin(), name.end(), [](unsigned char c) {
                          return std::isalnum(c) || c == '_' || c == '-' || c == '.';
                      });
    if (!safe) {
        Log::Error("[DeviceProfile] bad device profile name \"" + name + "\"");
        return false;
    }
    return LoadFile((Paths::ResourcesDir() / "devices" / (name + ".ini")).string());
}

const DeviceProfileData& DeviceProfile::Current() {
    return Storage();
}

void DeviceProfile::Set(DeviceProfileData profile) {
    std::lock_guard lock(ProfileMutex());
    // Assigns into the stored object, so a reference obtained from Current() shows the new profile
    // afterwards. It stops being valid when the context is reset.
    Storage() = std::move(profile);
}

void DeviceProfile::Reset() {
    // Reads the environment again instead of going back to a saved copy. The defaults are worked
    // out before Set takes the lock.
    Set(Defaults());
}

}  // namespace engine
