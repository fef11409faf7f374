#pragma once
// The game's single way to send named product-analytics events. Lives on
// "_OrvaneApp" beside the hub; each call logs a line and sends one event.
#include <optional>
#include <string>

#include "core/SingletonMono.h"

namespace Quillet {

class TrackingManager final : public CustomUtils::SingletonMono<TrackingManager> {
    GF_COMPONENT(TrackingManager, "Quillet.TrackingManager")

public:
    void TrackGameStart(const std::string& gameMode, const std::string& id, const std::string& levelId, int attempts);
    void TrackGameOver(const std::string& gameMode, const std::string& id, const std::string& levelId, int timeSpent,
                       std::optional<int> result, int levelAbandoned, int attempts,
                       std::optional<std::string> loseCause);
    void TrackTutorial(int step);
    void TrackSourceResourceEvent(const std::string& from, const std::string& currency, int value,
                                  std::optional<std::string> levelId, int balance);
    void TrackSinkResourceEvent(const std::string& to, const std::string& currency, int value,
                                std::optional<std::string> levelId, int balance);
};

}  // namespace Quillet

using Quillet::TrackingManager;
