#pragma once
// The game's single way to send named product-analytics events. Lives on
// "_OrvaneApp" beside the hub; each operation builds one event and hands it to the
// kit's analytics manager, which passes it to the product-analytics agent only.
#include <optional>
#include <string>

#include "core/SingletonMono.h"
#include "services/AnalyticsParameters.h"

namespace Quillet {

class TrackingManager final : public CustomUtils::SingletonMono<TrackingManager> {
    GF_COMPONENT(TrackingManager, "Quillet.TrackingManager")

public:
    using Value = Orvane::GameOps::AnalyticsValue;

    // Attempts below 2 are sent as 1.
    void TrackGameStart(const std::string& gameMode, const std::string& id, const std::string& levelId, int attempts);
    // result and loseCause: none for a level left, restarted or interrupted.
    void TrackGameOver(const std::string& gameMode, const std::string& id, const std::string& levelId, int timeSpent,
                       std::optional<int> result, int levelAbandoned, int attempts,
                       std::optional<std::string> loseCause);
    void TrackTutorial(int step);
    // levelId: none outside a level.
    void TrackSourceResourceEvent(const std::string& from, const std::string& currency, int value,
                                  std::optional<std::string> levelId, int balance);
    void TrackSinkResourceEvent(const std::string& to, const std::string& currency, int value,
                                std::optional<std::string> levelId, int balance);
    void TrackRate(const std::string& rateState, const std::string& rateDes, int official);
    void TrackEventNormalGameStartDetail(const std::string& levelId, const std::string& gameMatchId,
                                         const std::string& root);
    // The level's end ("bi_normal_game_over_detail").
    void TrackEventNormalGameStartDetail(const std::string& levelId, const std::string& gameMatchId,
                                         double timeSpent, const std::string& context, int moves,
                                         const std::string& retry, int hintUsed);
    void TrackEventCheckin(int dayChecked, int dayMissed, int dayMakeup, int checkinGap, int clickAmt,
                           int checkpoint0Amt, int checkpoint1Amt, int checkpoint2Amt, int checkpoint3Amt);
    void TrackEventDailyCoin(int noadAmt, int adAmt, int clickAmt);
    void TrackEventLeaderboard(const std::string& leaderboardLog, int clickAmt);
    void TrackEventSpend(const std::string& itemId, int amount, int price, const std::string& source,
                         const std::string& currency, const std::string& transactionDatetime);
    void TrackEventShop(const std::string& itemId, int price, int totalClick, const std::string& totalBuy);
    // Sends the format as "ad_format" and the placement as "ad_placement"; the two
    // counters are not sent.
    void TrackAdImpression(const std::string& itemId, int price, int totalClick, const std::string& totalBuy);
};

}  // namespace Quillet

using Quillet::TrackingManager;
