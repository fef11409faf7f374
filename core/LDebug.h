#pragma once
// The game's tagged logger. Every line carries a coloured title and goes to the
// engine log; the LogSwitcher asset's Open switches all of them. The framework's
// own warnings and errors use engine::Log directly and are never switched off.
#include <string>
#include <string_view>
#include <vector>

class LDebug {
public:
    // The same as Log("Pellam", message).
    static void Log(std::string_view message);
    // Debug line "<color=00FF2FF>" + title + ":</color> " + message.
    static void Log(std::string_view title, std::string_view message);
    // The same text to the error log.
    static void LogError(std::string_view title, std::string_view message);
    // "<color=FFF700>" + title + ":</color> " + message to the warning log.
    static void LogWarning(std::string_view title, std::string_view message);

    static bool IsOpen();
};

namespace Zorvik {

// Tag names of the in-house log library, indexed by their constants.
class LogTag {
public:
    static constexpr int None = 0, PvpEnter = 1, PvpRacing = 2, PvpEnd = 3, GamePlay = 4, Pve = 5, BeforeLogin = 6,
                         Character = 7, Vehicle = 8, Camera = 9, Map = 10, Powerup = 11, Tutorial = 12, UI = 13,
                         Http = 14, ButtonPath = 15, Chat = 16, Waypoint = 17, HeadIcon = 18, Announcement = 19,
                         ServerLog = 20, LOD = 21, Audio = 22, Assets = 23, Other = 24, MapRace = 25, Inventory = 26,
                         Looting = 27, Quest = 28, SDK = 29, Social = 30;
    static constexpr int RuntimeFlagInt = -1;

    // The name at that index; empty outside 0..30.
    static std::string GetTag(int tagInt);
    static const std::vector<std::string>& TagStrings();
};

}  // namespace Zorvik

// Tag filter and line format for the in-house log library; nothing in the game creates it.
class MirelleCheckTagDelegate {
public:
    bool Check(int tagInt) const;
    // "{0}({2}): {1}": tag name, value, frames rendered since start.
    std::string GetTagFormatString(int tagInt, std::string_view value) const;
};
