#pragma once
// The simulated phone: screen, density, safe area, orientation, model and
// locale. Loaded from an INI profile (resources/devices/<name>.ini or
// --device FILE); tests set one directly.
#include <optional>
#include <string>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Screen rectangle in pixels, origin bottom-left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct DeviceProfileData {
    std::string name = "phone-1080x1920";
    std::string model = "Gearfront Reference Phone";
    std::string osDescription = "Linux (Gearfront device simulator)";
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 480.0f;     // 0 only when a profile says so (tests of the guards)
    float xdpi = 480.0f;
    float ydpi = 480.0f;
    float density = 3.0f;   // pixels per density-independent pixel
    ScreenRect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::string locale = "en_US";          // language_COUNTRY
    std::string systemLanguage = "English";
    std::string languageCode = "en";
    std::string countryCode = "US";
    std::string regionName = "United States";
};

class DeviceProfile {
public:
    static const DeviceProfileData& Current();
    static void Set(DeviceProfileData profile);
    // Back to the default phone (locale from LANG).
    static void Reset();

    // The default profile: 1080 x 1920, 480 dpi, density 3, full safe area,
    // portrait, locale from LANG ("US" / English when LANG names none).
    static DeviceProfileData Defaults();
    // Parses INI text over the defaults; nullopt with *error set when broken.
    static std::optional<DeviceProfileData> Parse(const std::string& iniText, std::string* error = nullptr);
    // Loads a profile file and makes it current; a bad file logs an error and
    // keeps the current profile.
    static bool LoadFile(const std::string& path);
    // resources/devices/<name>.ini
    static bool LoadNamed(const std::string& name);

    // Locale helpers (also used for LANG): "de_DE.UTF-8" -> language "German",
    // code "de", country "DE", region "Germany".
    static void ApplyLocale(DeviceProfileData& profile, const std::string& locale);
    static std::string LanguageName(const std::string& languageCode);  // "" when unknown
    static std::string RegionName(const std::string& countryCode);     // "" when unknown

    // Shortcuts to the current profile.
    static int ScreenWidth() { return Current().screenWidth; }
    static int ScreenHeight() { return Current().screenHeight; }
    static float Dpi() { return Current().dpi; }
    static float Density() { return Current().density; }
    static ScreenRect SafeArea() { return Current().safeArea; }
    static ScreenOrientation Orientation() { return Current().orientation; }
    static std::string Model() { return Current().model; }
    static std::string OSDescription() { return Current().osDescription; }
    static std::string Locale() { return Current().locale; }
    static std::string SystemLanguage() { return Current().systemLanguage; }
    static std::string CountryCode() { return Current().countryCode; }
    static std::string CountryName() { return Current().regionName; }
};

}  // namespace engine
