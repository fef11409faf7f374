/*
 * An enum and its text form; a value outside the enum, such as 7, comes back as "7".
 */
#pragma once
#include <string>

enum class GameType { PVE = 0, PVP = 1, NPC = 2, EndValid = 3 };

inline std::string GameTypeName(GameType type) {
    switch (type) {
        case GameType::PVE: return "PVE";
        case GameType::PVP: return "PVP";
        case GameType::NPC: return "NPC";
        case GameType::EndValid: return "EndValid";
    }
    return std::to_string(static_cast<int>(type));
}
