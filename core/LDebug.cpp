/*
 * Messages pass the LogSwitcher gate, get a coloured title from Line and go to the engine log at
 * their own level; a closed gate drops them before any text is built. The tag code below is
 * separate: it turns tag numbers into names and formats a line with the frame count, without
 * asking the gate.
 */
#include "core/LDebug.h"

#include "core/LogSwitcher.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace {

std::string Line(std::string_view colour, std::string_view title, std::string_view message) {
    std::string text;
    // The ":</color> " piece takes 10 characters, so 12 extra covers the whole line in one
    // allocation.
    text.reserve(colour.size() + title.size() + message.size() + 12);
    text += colour;
    text += title;
    text += ":</color> ";
    text += message;
    return text;
}

}  // namespace

bool LDebug::IsOpen() { return LogSwitcher::Instance().Open; }

void LDebug::Log(std::string_view message) {
    if (!IsOpen()) return;
    Log("Pellam", message);
}

void LDebug::Log(std::string_view title, std::string_view message) {
    if (!IsOpen()) return;
    engine::Log::Debug(Line("<color=00FF2FF>", title, message));
}

void LDebug::LogError(std::string_view title, std::string_view message) {
    if (!IsOpen()) return;
    engine::Log::Error(Line("<color=00FF2FF>", title, message));
}

void LDebug::LogWarning(std::string_view title, std::string_view message) {
    if (!IsOpen()) return;
    engine::Log::Warning(Line("<color=FFF700>", title, message));
}

namespace Zorvik {

// The position in this list is the tag's number, so the order must match the LogTag constants; a
// name inserted midway would shift all later ones.
const std::vector<std::string>& LogTag::TagStrings() {
    static const std::vector<std::string> tags = {
        "None",     "PvpEnter",  "PvpRacing", "PvpEnd",  "GamePlay",   "Pve",          "BeforeLogin", "Character",
        "Vehicle",  "Camera",    "Map",       "Powerup", "Tutorial",   "UI",           "Http",        "ButtonPath",
        "Chat",     "Waypoint",  "HeadIcon",  "Announcement", "ServerLog", "LOD",      "Audio",       "Assets",
        "Other",    "MapRace",   "Inventory", "Looting", "Quest",      "SDK",          "Social"};
    return tags;
}

std::string LogTag::GetTag(int tagInt) {
    const auto& tags = TagStrings();
    if (tagInt < 0 || tagInt >= static_cast<int>(tags.size())) return {};
    return tags[static_cast<std::size_t>(tagInt)];
}

}  // namespace Zorvik

bool MirelleCheckTagDelegate::Check(int) const { return true; }

// Tag 14 with value "ok" at frame 120 gives "Http(120): ok"; a number without a name gives "(120):
// ok".
std::string MirelleCheckTagDelegate::GetTagFormatString(int tagInt, std::string_view value) const {
    std::string text = Zorvik::LogTag::GetTag(tagInt);
    text += "(";
    text += std::to_string(engine::Time::frameCount());
    text += "): ";
    text += value;
    return text;
}
