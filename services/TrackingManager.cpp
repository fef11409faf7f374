/*
 * Turns each tracking call into an event name with a list of keyed values and passes it through
 * Send, the one place that reaches the analytics manager. No event is queued: if the hub or its
 * manager is absent at that moment, the event is dropped with a warning. The game start, game
 * over, tutorial and resource events also write a debug line first, so that line shows an attempt
 * to send and not a delivery. The methods keep no state between calls.
 */
#include "services/TrackingManager.h"

#include "engine/log/Log.h"
#include "services/OrvaneApp.h"

namespace Quillet {

namespace {

using Orvane::GameOps::AnalyticsParameters;
using Orvane::GameOps::AnalyticsValue;

// Looks the hub up afresh on every call, so sending starts to work as soon as the hub and its
// manager exist, without any setup here.
void Send(const std::string& name, const AnalyticsParameters& parameters) {
    OrvaneApp* hub = OrvaneApp::Instance();
    // The order matters: the hub must be known to exist before it is asked for its manager.
    if (!hub || !hub->AnalyticsManager()) {
        engine::Log::Warning("[TrackingManager] no analytics manager, event dropped: " + name);
        // The caller gets no sign of the loss, as Send returns nothing.
        return;
    }
    hub->AnalyticsManager()->TrackEventWithParameters(name, parameters, false);
}

// Gives -3, 0 and 1 as 1, and 2 as 2. The debug lines print the number as passed, so a log showing
// 0 attempts belongs to an event carrying 1.
int Attempts(int attempts) { return attempts < 2 ? 1 : attempts; }

// Missing text becomes a default-constructed value, and the key stays in the event. An empty
// string counts as present and is sent as text.
AnalyticsValue OrNone(const std::optional<std::string>& text) {
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

}  // namespace

void TrackingManager::TrackGameStart(const std::string& gameMode, const std::string& id, const std::string& levelId,
                                     int attempts) {
    engine::Log::Debug("========= TrackGameStart  gameMode: " + gameMode + " - id: " + id + " - levelId: " + levelId +
                       " - attempts: " + std::to_string(attempts));
    // The key "ID" is in capitals, unlike its neighbours, and game_over spells it the same way;
    // keep the two alike.
    Send("game_start", {{"game_mode", gameMode}, {"ID", id}, {"level_id", levelId}, {"attempts", Attempts(attempts)}});
}

void TrackingManager::TrackGameOver(const std::string& gameMode, const std::string& id, const std::string& levelId,
                                    int timeSpent, std::optional<int> result, int levelAbandoned, int attempts,
                                    std::optional<std::string> loseCause) {
    // A missing loseCause and an empty one print the same here, although the event tells them
    // apart.
    engine::Log::Debug("========= TrackGameOver  gameMode: " + gameMode + " - id: " + id + " - levelId: " + levelId +
                       " - timeSpent: " + std::to_string(timeSpent) +
                       " - result: " + (result ? std::to_string(*result) : std::string()) +
                       " - levelAbandoned: " + std::to_string(levelAbandoned) +
                       " - attempts: " + std::to_string(attempts) + " - loseCause: " + loseCause.value_or(""));
    // The result travels under the key "context". Both arms of its conditional are spelled as
    // AnalyticsValue because an int and an empty value share no common type otherwise.
    Send("game_over", {{"game_mode", gameMode},
                       {"ID", id},
                       {"level_id", levelId},
                       {"time_spent", timeSpent},
                       {"context", result ? AnalyticsValue(*result) : AnalyticsValue()},
                       {"level_abandoned", levelAbandoned},
                       {"attempts", Attempts(attempts)},
                       {"lose_cause", OrNone(loseCause)}});
}

void TrackingManager::TrackTutorial(int step) {
    engine::Log::Debug("========= TrackTutorial step: " + std::to_string(step));
    Send("tutorial", {{"step", step}});
}

// One "bi_resource_event": where the currency came from ("source") or went to ("sink").
static void TrackResourceEvent(const char* flowType, const char* operation, const char* placeKey, const std::string& place,
                        const std::string& currency, int value, const std::optional<std::string>& levelId,
                        int balance) {
    // The first literal is wrapped in std::string because two C strings cannot be joined with +.
    engine::Log::Debug(std::string("======== ") + operation + " :  " + placeKey + " : " + place +
                       " - currency : " + currency + " - value : " + std::to_string(value) +
                       " - levelID : " + levelId.value_or("") + " - balance : " + std::to_string(balance));
    // The place is stored under a key chosen by the caller: "from" for a source, "to" for a sink.
    // For example, a source of 50 coins from "shop" outside a level, leaving 150, sends flow_type
    // "source", from "shop", value 50, no level_id value and balance 150.
    Send("bi_resource_event", {{"flow_type", std::string(flowType)},
                               {placeKey, place},
                               {"virtual_currency_name", currency},
                               {"value", value},
                               {"level_id", OrNone(levelId)},
                               {"balance", balance}});
}

void TrackingManager::TrackSourceResourceEvent(const std::string& from, const std::string& currency, int value,
                                               std::optional<std::string> levelId, int balance) {
    TrackResourceEvent("source", "TrackSourceResourceEvent", "from", from, currency, value, levelId, balance);
}

void TrackingManager::TrackSinkResourceEvent(const std::string& to, const std::string& currency, int value,
                                             std::optional<std::string> levelId, int balance) {
    // The value is passed on without a change of sign, so flow_type alone tells spending from
    // earning.
    TrackResourceEvent("sink", "TrackSinkResourceEvent", "to", to, currency, value, levelId, balance);
}

void TrackingManager::TrackRate(const std::string& rateState, const std::string& rateDes, int official) {
    // From this method on, events write no debug line; the only trace here is the warning when one
    // is dropped.
    Send("bi_rate", {{"rate_state", rateState}, {"rate_des", rateDes}, {"official", official}});
}

// Shares its name with the next method, and the argument list alone decides which event goes out:
// three strings send the start, seven arguments send the end.
void TrackingManager::TrackEventNormalGameStartDetail(const std::string& levelId, const std::string& gameMatchId,
                                                      const std::string& root) {
    Send("bi_normal_game_start_detail", {{"level_id", levelId}, {"game_match_id", gameMatchId}, {"root", root}});
}

// Here timeSpent is a double, while TrackGameOver sends its time_spent as an int.
void TrackingManager::TrackEventNormalGameStartDetail(const std::string& levelId, const std::string& gameMatchId,
                                                      double timeSpent, const std::string& context, int moves,
                                                      const std::string& retry, int hintUsed) {
    Send("bi_normal_game_over_detail", {{"level_id", levelId},
                                        {"game_match_id", gameMatchId},
                                        {"time_spent", timeSpent},
                                        {"context", context},
                                        {"moves", moves},
                                        {"retry", retry},
                                        {"hint_used", hintUsed}});
}

// Nine ints in a row: a swapped pair compiles and simply files numbers under the wrong keys. The
// keys below follow the parameter order exactly.
void TrackingManager::TrackEventCheckin(int dayChecked, int dayMissed, int dayMakeup, int checkinGap, int clickAmt,
                                        int checkpoint0Amt, int checkpoint1Amt, int checkpoint2Amt,
                                        int checkpoint3Amt) {
    Send("bi_checkin", {{"day_checked", dayChecked},
                        {"day_missed", dayMissed},
                        {"day_makeup", dayMakeup},
                        {"checkin_gap", checkinGap},
                        {"click_amt", clickAmt},
                        {"checkpoint0_amt", checkpoint0Amt},
                        {"checkpoint1_amt", checkpoint1Amt},
                        {"checkpoint2_amt", checkpoint2Amt},
                        {"checkpoint3_amt", checkpoint3Amt}});
}

void TrackingManager::TrackEventDailyCoin(int noadAmt, int adAmt, int clickAmt) {
    Send("bi_dailyCoin", {{"noad_amt", noadAmt}, {"ad_amt", adAmt}, {"click_amt", clickAmt}});
}

void TrackingManager::TrackEventLeaderboard(const std::string& leaderboardLog, int clickAmt) {
    Send("bi_leaderboard", {{"leaderboard_log", leaderboardLog}, {"click_amt", clickAmt}});
}

void TrackingManager::TrackEventSpend(const std::string& itemId, int amount, int price, const std::string& source,
                                      const std::string& currency, const std::string& transactionDatetime) {
    // The date and time go out as the caller's text; nothing here parses or checks their format.
    Send("bi_spend", {{"item_id", itemId},
                      {"amount", amount},
                      {"price", price},
                      {"source", source},
                      {"currency", currency},
                      {"transaction_datetime", transactionDatetime}});
}

void TrackingManager::TrackEventShop(const std::string& itemId, int price, int totalClick,
                                     const std::string& totalBuy) {
    // total_click is a number but total_buy is text, so the two are not interchangeable.
    Send("bi_shop", {{"item_id", itemId}, {"price", price}, {"total_click", totalClick}, {"total_buy", totalBuy}});
}

void TrackingManager::TrackAdImpression(const std::string& itemId, int price, int /*totalClick*/,
                                        const std::string& /*totalBuy*/) {
    // The parameters keep the shape of TrackEventShop, but the first two change meaning:
    // ("banner", 3, 0, "") sends ad_format "banner" and ad_placement 3.
    Send("bi_ad_impression", {{"ad_format", itemId}, {"ad_placement", price}});
}

}  // namespace Quillet
