/*
 * Sends named game events to a list of analytics sinks. A StaticModule call picks the event name
 * and turns its arguments into a parameter, then IStaticDelegate hands the event through ForEach
 * to the registered sinks, provided the dispatcher is open. One-time events first pass through
 * Once, which keeps a flag in Storage, and several new-player events first check the player's day
 * from the app model. Stage numbers mostly go out as zero-padded text made by StageNumToString.
 * The four sinks registered at the start do nothing, so an event has an effect only through a sink
 * added with AddStatic.
 */
#include "services/StaticModule.h"

#include <algorithm>
#include <cstdlib>

#include "core/App.h"
#include "core/LDebug.h"
#include "core/Storage.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"

namespace {

// The build's sinks; each forwards nowhere.
class EmptyStatic : public IStatic {
public:
    // The empty bodies give the derived sinks a complete IStatic, so a sink that should react to
    // one kind of event needs to override just that method.
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<StaticParameter>&) override {}
    void BeginStage(const std::string&) override {}
    void CompletedStage(const std::string&) override {}
    void FailedStage(const std::string&, const std::string&) override {}
    void LevelUp(int) override {}
    void SetAccount(const std::string&) override {}
};
// These four add no overrides and so behave exactly like the base; they differ only in type.
class AnalyticsBackendStatic final : public EmptyStatic {};
class StatsServiceStatic final : public EmptyStatic {};
class SocialStatic final : public EmptyStatic {};
class InstallTrackerStatic final : public EmptyStatic {};

// Holds the state shared by all IStaticDelegate calls: the open switch, on from the start, and the
// sinks in the order they are called. The dispatcher shares ownership of its sinks, so one stays
// alive at least as long as it is registered.
struct Dispatcher {
    bool isOpen = true;
    std::vector<std::shared_ptr<IStatic>> statics;
    Dispatcher() {
        statics.push_back(std::make_shared<AnalyticsBackendStatic>());
        statics.push_back(std::make_shared<StatsServiceStatic>());
        statics.push_back(std::make_shared<SocialStatic>());
        statics.push_back(std::make_shared<InstallTrackerStatic>());
    }
};

// Built on the first call, so events sent during the start-up of other static objects still find a
// complete dispatcher.
Dispatcher& D() {
    static Dispatcher dispatcher;
    return dispatcher;
}

// The common path of all events. The open switch is read once before the loop, so closing the
// dispatcher from within a sink does not stop the current event from reaching the remaining sinks.
template <class Fn>
void ForEach(Fn&& fn) {
    Dispatcher& d = D();
    if (!d.isOpen) return;
    // Looping over the member itself would break when a sink changes the list. The copied pointers
    // also keep a sink alive that is removed during the loop; it still gets this event, while one
    // added meanwhile starts with the next.
    const auto sinks = d.statics;  // a sink may register or remove sinks
    for (const auto& sink : sinks) fn(*sink);
}

// Reads the app model, so the new-player events that use it need a working App instance.
double NewPlayerDay() { return App::Instance().Model().GetNewPlayerDay(); }

}  // namespace

// ---- the unregistered logging sink ----

void EditorStatic::LogEvent(const std::string& name) { LDebug::Log("IStatic", name); }
void EditorStatic::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    LDebug::Log("IStatic", engine::StringFormat("name:{0} parameter:{1} int value:{2}", name, parameterName, value));
}
void EditorStatic::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    LDebug::Log("IStatic", "name:" + name + " parameter:" + parameterName + " string value:" + value);
}
// Logs only the number of parameters, not their names or values.
void EditorStatic::LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) {
    LDebug::Log("IStatic",
                engine::StringFormat("name:{0} parameter length:{1} ", name, static_cast<int>(parameters.size())));
}
void EditorStatic::BeginStage(const std::string& stageId) { LDebug::Log("IStatic", "BeginStage " + stageId); }
void EditorStatic::CompletedStage(const std::string& stageId) { LDebug::Log("IStatic", "CompletedStage " + stageId); }
// The cause is left out of the log line; sinks that need it get it as the second argument.
void EditorStatic::FailedStage(const std::string& stageId, const std::string&) {
    LDebug::Log("IStatic", "FailedStage " + stageId);
}
void EditorStatic::LevelUp(int level) { LDebug::Log("IStatic", engine::StringFormat("LevelUp {0}", level)); }
void EditorStatic::SetAccount(const std::string& accountId) { LDebug::Log("IStatic", "SetAccount " + accountId); }

bool IStaticDelegate::IsOpen() { return D().isOpen; }
// Closing keeps the sinks registered. Ordinary events sent while closed are dropped, not queued,
// and do not come back after opening.
void IStaticDelegate::SetOpen(bool open) { D().isOpen = open; }
void IStaticDelegate::AddStatic(std::shared_ptr<IStatic> sink) {
    // A null sink is ignored, because ForEach dereferences each entry unchecked. The same sink
    // added twice is stored twice and receives each event twice.
    if (sink) D().statics.push_back(std::move(sink));
}
// Compares pointers and erases all matching entries, so one call also undoes a double
// registration. An unknown sink changes nothing.
void IStaticDelegate::RemoveStatic(const std::shared_ptr<IStatic>& sink) { std::erase(D().statics, sink); }
// Counts the four built-in sinks too, so it is 4 before anything is added or removed.
size_t IStaticDelegate::StaticCount() { return D().statics.size(); }

void IStaticDelegate::LogEvent(const std::string& name) {
    ForEach([&](IStatic& s) { s.LogEvent(name); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    // The value stays an int down to the sink, unlike in the Text helper below, which sends
    // numbers as text.
    ForEach([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    ForEach([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) {
    // The list is passed by reference for the length of the call; a sink that works on it later
    // must take its own copy.
    ForEach([&](IStatic& s) { s.LogEvent(name, parameters); });
}
void IStaticDelegate::BeginStage(const std::string& stageId) {
    ForEach([&](IStatic& s) { s.BeginStage(stageId); });
}
void IStaticDelegate::CompletedStage(const std::string& stageId) {
    ForEach([&](IStatic& s) { s.CompletedStage(stageId); });
}
void IStaticDelegate::FailedStage(const std::string& stageId, const std::string& cause) {
    ForEach([&](IStatic& s) { s.FailedStage(stageId, cause); });
}
void IStaticDelegate::LevelUp(int level) {
    ForEach([&](IStatic& s) { s.LevelUp(level); });
}
void IStaticDelegate::SetAccount(const std::string& accountId) {
    ForEach([&](IStatic& s) { s.SetAccount(accountId); });
}

// Sends an event at most once for each stored flag. The flag key and the event name are separate,
// so the stored key can change without changing the name the sinks see.
void StaticModule::Once(const std::string& flagKey, const std::string& eventName) {
    // A closed dispatcher sends nothing, so the flag stays unwritten and the event
    // can still go out once it opens.
    if (!IStaticDelegate::IsOpen()) return;
    Storage& storage = Storage::Instance();
    if (storage.HasKey(flagKey)) return;
    // Written before sending, so if a sink triggers the same event again, the nested call finds
    // the flag and stops.
    storage.SetBool(flagKey, true);
    IStaticDelegate::LogEvent(eventName);
}

// The key serves as both flag and event name here, so GameFlowKey becomes part of what the sinks
// receive. The three flow events below use it only in the flag, where a new GameFlowKey lets them
// go out once more under the same name.
void StaticModule::GameFlow_InitSuccess() {
    const std::string key = std::string("GameFlow_InitSuccess_") + GameFlowKey;
    Once(key, key);
}
void StaticModule::GameFlow_LoadingCompleted() {
    Once(std::string("GameFlow_LoadingCompleted_") + GameFlowKey, "GameFlow_LoadingCompleted");
}
void StaticModule::GameFlow_EnterHome() {
    Once(std::string("GameFlow_EnterHome_") + GameFlowKey, "GameFlow_EnterHome");
}
void StaticModule::GameFlow_EnterGame() {
    Once(std::string("GameFlow_EnterGame_") + GameFlowKey, "GameFlow_EnterGame");
}
// The day is not checked here or in the two methods below; the caller must call on the right day,
// and Once only stops repeats.
void StaticModule::LoginSecondDay() { Once("LoginSecondDay_StaticModule", "LoginSecondDay"); }
void StaticModule::LoginThirdDay() { Once("LoginThirdDay_StaticModule", "LoginThirdDay"); }
void StaticModule::LoginSevenDay() { Once("LoginSevenDay_StaticModule", "LoginSevenDay"); }

// ---- new players ----

void StaticModule::CompletedStageNewPlayer(int num) {
    // Read once so that all comparisons use the same value. The upper bounds are inclusive: 0
    // gives Day1, 0.5 and 1 give Day2, 2 gives Day3, and 2.5 gives no name, so nothing is sent.
    const double day = NewPlayerDay();
    const char* name = day <= 0   ? "CompletedStageNewPlayerDay1"
                       : day <= 1 ? "CompletedStageNewPlayerDay2"
                       : day <= 2 ? "CompletedStageNewPlayerDay3"
                                  : nullptr;
    if (name) IStaticDelegate::LogEvent(name, "Level", StageNumToString(num));
}
// Has no day check or stored flag, so each call sends the event; the caller decides when a player
// is new.
void StaticModule::NewPlayer() { IStaticDelegate::LogEvent("NewPlayer", "version", engine::Device::AppVersion()); }
void StaticModule::NewPlayerBackHome(int stageID) {
    // A day of 0 or less counts as the first day, the same bound as for the Day1 event above.
    if (NewPlayerDay() <= 0) IStaticDelegate::LogEvent("NewPlayerBackHome", "level", StageNumToString(stageID));
}
void StaticModule::NewPlayerOpenApp(int count) {
    if (NewPlayerDay() <= 0) IStaticDelegate::LogEvent("NewPlayerOpenApp", "count", std::to_string(count));
}
void StaticModule::NewPlayerFirstOpenBackHome(const std::string& ABTestID, int openAPPCount) {
    // Needs both the first day and an open count of at most 1, so a second start on the first day
    // sends nothing.
    if (openAPPCount <= 1 && NewPlayerDay() <= 0)
        IStaticDelegate::LogEvent("NewPlayerFirstOpenBackHome", "ABTestID", ABTestID);
}
// The test id is the parameter's name and the stage its value: id A with stage 12 sends A = 00012.
// The two first-day stage events below are built the same way.
void StaticModule::NewPlayerFirstOpenBackHomeStage(const std::string& ABTestID, int openAPPCount, int stageID) {
    if (openAPPCount <= 1 && NewPlayerDay() <= 0)
        IStaticDelegate::LogEvent("NewPlayerFirstOpenBackHomeStage", ABTestID, StageNumToString(stageID));
}
void StaticModule::NewPlayerFirstDayStageBegin(const std::string& ABTestID, int stageID) {
    if (NewPlayerDay() <= 0)
        IStaticDelegate::LogEvent("NewPlayerFirstDayStageBegin", ABTestID, StageNumToString(stageID));
}
void StaticModule::NewPlayerFirstDayStageComplete(const std::string& ABTestID, int stageID) {
    if (NewPlayerDay() <= 0)
        IStaticDelegate::LogEvent("NewPlayerFirstDayStageComplete", ABTestID, StageNumToString(stageID));
}

// ---- stages, level, account ----

void StaticModule::BeginStage(int num) { IStaticDelegate::BeginStage(StageNumToString(num)); }
void StaticModule::CompletedStage(int num) { IStaticDelegate::CompletedStage(StageNumToString(num)); }
void StaticModule::FailedStage(int num, const std::string& cause) {
    IStaticDelegate::FailedStage(StageNumToString(num), cause);
}
void StaticModule::SetLevel(int level) { IStaticDelegate::LevelUp(level); }
void StaticModule::SetAccount(const std::string& accountId) { IStaticDelegate::SetAccount(accountId); }

// ---- events with one parameter ----

namespace {
// The overloads differ in the value's type; both end in the sinks' string version of LogEvent.
void Text(const char* name, const std::string& parameter, const std::string& value) {
    IStaticDelegate::LogEvent(name, parameter, value);
}
void Text(const char* name, const std::string& parameter, int value) {
    // The number goes out as plain decimal text without padding: 7 is sent as 7, while the Stage
    // helper would send 00007.
    IStaticDelegate::LogEvent(name, parameter, std::to_string(value));
}
void Stage(const char* name, const std::string& parameter, int stage) {
    IStaticDelegate::LogEvent(name, parameter, StaticModule::StageNumToString(stage));
}
void Plain(const std::string& name) { IStaticDelegate::LogEvent(name); }

// The returned texts are the values the sinks see, so renaming an enumerator does not change them.
// A new enumerator needs its own case, or it falls through to the last return.
const char* UseCoinTypeName(UseCoinType type) {
    switch (type) {
        case UseCoinType::BuyProp: return "BuyProp";
        case UseCoinType::BuyLife: return "BuyLife";
        case UseCoinType::Buy6HLife: return "Buy6HLife";
        case UseCoinType::ComeBack: return "ComeBack";
    }
    return "";
}
const char* CoinNotEnoughTypeName(CoinNotEnoughType type) {
    switch (type) {
        case CoinNotEnoughType::BuyLife: return "BuyLife";
        case CoinNotEnoughType::BuyProp: return "BuyProp";
        case CoinNotEnoughType::ComeBack: return "ComeBack";
        case CoinNotEnoughType::GameSkin: return "GameSkin";
    }
    return "";
}
}  // namespace

void StaticModule::CompletedStageRemainStep(int num, int remainStep) {
    // The padded stage is the parameter's name here and the remaining steps are its value: stage
    // 12 with 3 steps left sends 00012 = 3. The next two methods follow the same pattern.
    Text("CompletedStageRemainStep", StageNumToString(num), remainStep);
}
void StaticModule::CompletedStageRemainLife(int num, int remainLife) {
    Text("CompletedStageRemainLife", StageNumToString(num), remainLife);
}
void StaticModule::CompletedStageFailCount(int num, int failCount) {
    Text("CompletedStageFailCount", StageNumToString(num), failCount);
}
void StaticModule::CompletedStageGetStarCount(int starCount) {
    // Calls the int overload directly, so sinks receive the star count as a number and not as
    // text.
    IStaticDelegate::LogEvent("CompletedStageGetStarCount", "star", starCount);
}
void StaticModule::WatchRewardAds(const std::string& pos) { Text("AD_Reward_Watch", "pos", pos); }
void StaticModule::WatchInsertitialAds(const std::string& pos) { Text("AD_Insertitial_Watch", "pos", pos); }
void StaticModule::RewardTriger(const std::string& pos) { Text("AD_Reward_Triger", "pos", pos); }
void StaticModule::ADInsertitialTrigerBegin1(const std::string& pos) {
    Text("AD_Insertitial_Triger_Begin_1", "pos", pos);
}
void StaticModule::ADInsertitialTrigerBegin2(const std::string& pos) {
    Text("AD_Insertitial_Triger_Begin_2", "pos", pos);
}
void StaticModule::ADInsertitialTriger(const std::string& pos) { Text("AD_Insertitial_Triger", "pos", pos); }
void StaticModule::ClickInAppPurchaseButton(const std::string& pos) { Text("IAP_ClickButton", "pos", pos); }
void StaticModule::InAppPurchaseSuccess(const std::string& pos) { Text("IAP_Successs", "pos", pos); }
void StaticModule::InAppPurchaseFreeItemSuccess(const std::string& pos) { Text("IAP_Successs_Free_Item", "pos", pos); }
void StaticModule::InAppPurchaseStageInfo(int stageID, const std::string& pos) {
    // Stage first, position second: the stage becomes the parameter's name and the position its
    // value.
    Text("IAP_Successs_Stage_Info", StageNumToString(stageID), pos);
}
void StaticModule::UsePowerup(int id) { Text("UsePowerup", "powerup_id", id); }
// The stage is the parameter's name without padding, so stage 12 gives 12 here and 00012 in the
// events that use StageNumToString.
void StaticModule::UsePowerupStage(int stageID, int id) { Text("UsePowerup_Stage", std::to_string(stageID), id); }
void StaticModule::ShowUnlockBG(int id) { Text("Unlock_BG", "ID", id); }
void StaticModule::UseCoin(UseCoinType type) { Text("UseCoin", "type", UseCoinTypeName(type)); }
void StaticModule::CoinNotEnough(CoinNotEnoughType type) {
    Text("Coin_Not_Enough", "type", CoinNotEnoughTypeName(type));
}
void StaticModule::LifeNo(int stageID) { Stage("Life_No", "level", stageID); }
void StaticModule::MainTaskGetReward(int level) { Stage("MainTaskGetReward", "level", level); }
void StaticModule::MainTaskGetRewardDouble(int level) { Stage("MainTaskGetRewardDouble", "level", level); }
void StaticModule::GameSkinBuy(int ID) { Text("GameSkinBuy", "ID", ID); }
void StaticModule::GameSkinUse(int ID) { Text("GameSkinUse", "ID", ID); }
void StaticModule::WeeklyChallengeEnterTopRankLevel(int level) {
    Stage("WeeklyChallengeEnterTopRankLevel", "level", level);
}
// A day, not a stage, so it goes through Text and stays unpadded, unlike the level events around
// it.
void StaticModule::WeeklyChallengeEnterTopRankDay(int day) { Text("WeeklyChallengeEnterTopRankDay", "day", day); }
void StaticModule::WeeklyChallengeClaimReward(int level) { Stage("WeeklyChallengeClaimReward", "level", level); }
void StaticModule::CheckInDaySum(int day) { Text("CheckInDaySum", "DaySum", day); }
void StaticModule::CheckInShow(int step) { Text("CheckInShow", "Step", step); }
void StaticModule::ChangeNameShow(int stageID) { Stage("ChangeNameShow", "level", stageID); }
void StaticModule::ChangeNameSuccess(int stageID) { Stage("ChangeNameSuccess", "level", stageID); }
void StaticModule::RankUIShow(int stageID) { Stage("RankUIShow", "level", stageID); }
void StaticModule::InstallTrackerInstallStatus(const std::string& status) {
    Text("InstallTracker_InstallStatus", "status", status);
}
void StaticModule::InstallTrackerMediaSource(const std::string& mediaSource) {
    Text("InstallTracker_MediaSource", "media_source", mediaSource);
}
void StaticModule::InstallTrackerPlayerType(const std::string& type) {
    Text("InstallTracker_PlayerType", "type", type);
}

// ---- plain events ----

void StaticModule::UIPoint_Home_Enter() { Plain("UIPoint_Home_Enter"); }
void StaticModule::UIPoint_Home_Exit() { Plain("UIPoint_Home_Exit"); }
// The dialog's name becomes part of the event name, so each dialog has its own event: Shop gives
// UIPoint_Shop_Enter. Passing Home would give the same name as the home screen's event above.
void StaticModule::UIPoint_Dialog_Enter(const std::string& dialogName) { Plain("UIPoint_" + dialogName + "_Enter"); }
void StaticModule::UIPoint_Dialog_Exit(const std::string& dialogName) { Plain("UIPoint_" + dialogName + "_Exit"); }
// The limit in the name is not tested here; the caller decides when it is reached. The same holds
// for the WatchAd counts further down.
void StaticModule::CompletedStageGreater10() { Plain("CompletedStageGreater10"); }
void StaticModule::CompletedStageGreater5() { Plain("CompletedStageGreater5"); }
void StaticModule::BeginTutorial() { Plain("Tutorial_Begin"); }
void StaticModule::FinishTutorial() { Plain("Tutorial_Finish"); }
void StaticModule::PurchaseRemoveAD() { Plain("PurchaseRemoveAD"); }
void StaticModule::ADInsertitialNo() { Plain("AD_Insertitial_No"); }
void StaticModule::RewardLoadingNo() { Plain("AD_Reward_Loading_No"); }
void StaticModule::RewardLoading() { Plain("AD_Reward_Loading"); }
void StaticModule::RewardLoadingYes() { Plain("AD_Reward_Loading_Yes"); }
void StaticModule::RewardLoadingReplace() { Plain("AD_Reward_Loading_Replace"); }
void StaticModule::RewardCompleted() { Plain("AD_Reward_Completed"); }
void StaticModule::RewardCancel() { Plain("AD_Reward_Cancel"); }
void StaticModule::ShareSuccess() { Plain("ShareSuccess"); }
void StaticModule::Rating_Popup() { Plain("Rating_Popup"); }
void StaticModule::Rating_Cancle() { Plain("Rating_Cancle"); }
void StaticModule::Rating_StarUnder4() { Plain("Rating_RatingStarUnder4"); }
void StaticModule::Click_EmailFeedback() { Plain("Click_EmailFeedback"); }
void StaticModule::Rating_GoToGP() { Plain("Rating_GoToGP"); }
void StaticModule::Rating_GoToAppStore() { Plain("Rating_GoToAppStore"); }
void StaticModule::OpenInAppPurchaseUI() { Plain("IAP_OpenUI"); }
void StaticModule::RemoteNotificationReceive() { Plain("RemoteNotification_Receive"); }
void StaticModule::LocalNofificationScheduled() { Plain("LocalNofification_Scheduled"); }
void StaticModule::LocalNofificationCancel() { Plain("LocalNofification_Cancel"); }
void StaticModule::LocalNofificationInvokeApp() { Plain("LocalNofification_InvokeApp"); }
void StaticModule::SwitchMusicOff() { Plain("MusicOff"); }
void StaticModule::SwitchSoundOff() { Plain("SoundOff"); }
void StaticModule::SwitchVibrateOff() { Plain("VibrateOff"); }
void StaticModule::WatchAd1() { Plain("WatchAd1"); }
void StaticModule::WatchAd5() { Plain("WatchAd5"); }
void StaticModule::WatchAd10() { Plain("WatchAd10"); }
void StaticModule::WatchAd20() { Plain("WatchAd20"); }
void StaticModule::RemoteSuccessUsedDefaultTheme() { Plain("RemoteSuccessUsedDefaultTheme"); }
void StaticModule::BindSocial() { Plain("BindSocial"); }
void StaticModule::OpenStarChest() { Plain("OpenStarChest"); }
void StaticModule::OpenLevelChest() { Plain("OpenLevelChest"); }
void StaticModule::OpenHalloweenChest() { Plain("OpenHalloweenChest"); }
void StaticModule::LuckyChestShow() { Plain("LuckyChestShow"); }
void StaticModule::LuckyChestGetFreeReward() { Plain("LuckyChestGetFreeReward"); }
void StaticModule::LuckyChestGetRewardByAD() { Plain("LuckyChestGetRewardByAD"); }
void StaticModule::GameSkinOpenUI() { Plain("GameSkinOpenUI"); }
void StaticModule::GameSkinFreeOpenUI() { Plain("GameSkinFreeOpenUI"); }
void StaticModule::GameSkinFreeClaim() { Plain("GameSkinFreeClaim"); }
// The caller's text is used as the whole event name, with nothing added in front.
void StaticModule::ABTestPlayer(const std::string& ABTestType) { Plain(ABTestType); }

// Pads with zeros to five digits, so that stages up to 99999 sort as text in number order: 7
// becomes 00007 and 123 becomes 00123. Longer numbers stay whole, so 123456 is unchanged.
std::string StaticModule::StageNumToString(int num) {
    // Widened before taking the absolute value, because the smallest int has no positive
    // counterpart in int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(num)));
    std::string text;
    // The check keeps the unsigned subtraction from wrapping round to a huge length when there are
    // more than five digits.
    if (digits.size() < 5) text.assign(5 - digits.size(), '0');
    return text + std::to_string(num);
}
