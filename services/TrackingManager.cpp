#include "services/TrackingManager.h"

#include <vector>

#include "engine/log/Log.h"
#include "services/OrvaneApp.h"

namespace Quillet {

namespace {

using Params = std::vector<engine::AnalyticsParameter>;

void Send(const std::string& name, const Params& params) {
    OrvaneApp* hub = OrvaneApp::Instance();
    if (!hub || !hub->AnalyticsManager()) {
        engine::Log::Warning("[TrackingManager] no analytics manager, event dropped: " + name);
        return;
    }
    hub->AnalyticsManager()->TrackEventWithParameters(name, params, false);
}

int Attempts(int attempts) { return attempts < 2 ? 1 : attempts; }

}  // namespace

void TrackingManager::TrackGameStart(const std::string& gameMode, const std::string& id, const std::string& levelId,
                                     int attempts) {
    engine::Log::Debug("========= TrackGameStart  gameMode: " + gameMode + " - id: " + id + " - levelId: " + levelId +
                       " - attempts: " + std::to_string(attempts));
    Send("game_start", {{"game_mode", gameMode}, {"ID", id}, {"level_id", levelId}, {"attempts", Attempts(attempts)}});
}

void TrackingManager::TrackGameOver(const std::string& gameMode, const std::string& id, const std::string& levelId,
                                    int timeSpent, std::optional<int> result, int levelAbandoned, int attempts,
                                    std::optional<std::string> loseCause) {
    engine::Log::Debug("========= TrackGameOver  gameMode: " + gameMode + " - id: " + id + " - levelId: " + levelId +
                       " - timeSpent: " + std::to_string(timeSpent) +
                       " - result: " + (result ? std::to_string(*result) : std::string()) +
                       " - levelAbandoned: " + std::to_string(levelAbandoned) +
                       " - attempts: " + std::to_string(attempts) + " - loseCause: " + loseCause.value_or(""));
    Params params{{"game_mode", gameMode}, {"ID", id}, {"level_id", levelId}, {"time_spent", timeSpent}};
    if (result) params.emplace_back("context", *result);
    params.emplace_back("level_abandoned", levelAbandoned);
    params.emplace_back("attempts", Attempts(attempts));
    if (loseCause) params.emplace_back("lose_cause", *loseCause);
    Send("game_over", params);
}

void TrackingManager::TrackTutorial(int step) {
    engine::Log::Debug("========= TrackTutorial step: " + std::to_string(step));
    Send("tutorial", {{"step", step}});
}

void TrackingManager::TrackSourceResourceEvent(const std::string& from, const std::string& currency, int value,
                                               std::optional<std::string> levelId, int balance) {
    engine::Log::Debug("======== TrackSourceResourceEvent :  from : " + from + " - currency : " + currency +
                       " - value : " + std::to_string(value) + " - levelID : " + levelId.value_or("") +
                       " - balance : " + std::to_string(balance));
    Params params{{"flow_type", "source"}, {"from", from}, {"virtual_currency_name", currency}, {"value", value}};
    if (levelId) params.emplace_back("level_id", *levelId);
    params.emplace_back("balance", balance);
    Send("bi_resource_event", params);
}

void TrackingManager::TrackSinkResourceEvent(const std::string& to, const std::string& currency, int value,
                                             std::optional<std::string> levelId, int balance) {
    engine::Log::Debug("======== TrackSinkResourceEvent :  to : " + to + " - currency : " + currency +
                       " - value : " + std::to_string(value) + " - levelID : " + levelId.value_or("") +
                       " - balance : " + std::to_string(balance));
    Params params{{"flow_type", "sink"}, {"to", to}, {"virtual_currency_name", currency}, {"value", value}};
    if (levelId) params.emplace_back("level_id", *levelId);
    params.emplace_back("balance", balance);
    Send("bi_resource_event", params);
}

}  // namespace Quillet
