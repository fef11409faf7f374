/*
 * Events pass through three layers: game code calls the static functions of StaticModule,
 * IStaticDelegate spreads an event over the sinks, and each sink implements IStatic. None of the
 * first two needs an object, so the open switch and the sink list are shared by the whole process.
 * Stage numbers enter as int, while the sink interface takes stage ids as strings. Events with
 * several values travel as a vector of StaticParameter, whose type tag tells a sink which field to
 * read.
 */
#pragma once
// The statistics façade: named game-statistics events handed, while open, to every
// registered statistics sink. The sinks registered in this build do nothing; the
// lasting effect is the set of once-only flags in the stored preferences.
#include <memory>
#include <string>
#include <vector>

// Tells a reader of StaticParameter which of its two value fields was filled.
enum class StaticParameterType { Int = 0, String = 1 };

// One name with either a text or a number. The fields are public and nothing ties them together
// after construction, so code that changes a value by hand must keep Type in step with it.
struct StaticParameter {
    // Text stays text even when it looks like a number: StaticParameter("n", "3") has StringValue
    // "3", IntValue 0 and Type String.
    StaticParameter(std::string name, std::string value)
        : Name(std::move(name)), StringValue(std::move(value)), Type(StaticParameterType::String) {}
    // A literal 0 selects this constructor, because an exact int match beats a conversion to
    // std::string. A bool also lands here and is stored as 0 or 1.
    StaticParameter(std::string name, int value)
        : Name(std::move(name)), IntValue(value), Type(StaticParameterType::Int) {}

    std::string Name;
    std::string StringValue;
    // Stays 0 for a text parameter, which looks the same as a real number 0; check Type before
    // reading it.
    int IntValue = 0;
    // Has no default value. Both constructors set it, and any constructor added later must do so
    // too, or reading it is undefined.
    StaticParameterType Type;
};

// The interface a sink implements. All nine operations are pure virtual, so a new one must be
// added here, in every sink, and in IStaticDelegate, which mirrors the same nine signatures.
class IStatic {
public:
    // Lets a sink be deleted through an IStatic pointer with its own destructor running.
    virtual ~IStatic() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    // A vector rather than a map: the parameters keep their order, and neither an empty list nor a
    // repeated name is ruled out by the type.
    virtual void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) = 0;
    virtual void BeginStage(const std::string& stageId) = 0;
    virtual void CompletedStage(const std::string& stageId) = 0;
    virtual void FailedStage(const std::string& stageId, const std::string& cause) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void SetAccount(const std::string& accountId) = 0;
};

// A sink that writes every call to the debug log (tag "IStatic"); not registered.
class EditorStatic final : public IStatic {
public:
    // All four LogEvent overloads are overridden together. Overriding only some would hide the
    // others from calls made through the concrete type.
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) override;
    void BeginStage(const std::string& stageId) override;
    void CompletedStage(const std::string& stageId) override;
    void FailedStage(const std::string& stageId, const std::string& cause) override;
    void LevelUp(int level) override;
    void SetAccount(const std::string& accountId) override;
};

// The dispatcher: at first use it opens and registers the build's four sinks.
class IStaticDelegate {
public:
    // The switch belongs to the process, not to a caller: closing it in one place stops events
    // from everywhere.
    static bool IsOpen();
    static void SetOpen(bool open);
    // Adds a sink (kept for the process, or until RemoveStatic).
    static void AddStatic(std::shared_ptr<IStatic> sink);
    // The class offers no way to get a sink back, so a caller that intends to remove one must keep
    // its own copy of the pointer it passed to AddStatic.
    static void RemoveStatic(const std::shared_ptr<IStatic>& sink);
    static size_t StaticCount();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters);
    static void BeginStage(const std::string& stageId);
    static void CompletedStage(const std::string& stageId);
    static void FailedStage(const std::string& stageId, const std::string& cause);
    static void LevelUp(int level);
    static void SetAccount(const std::string& accountId);
};

// The numbers do not line up with CoinNotEnoughType: BuyLife is 1 here and 0 there, ComeBack is 3
// here and 2 there. Convert between the two by name, never by casting the value.
enum class UseCoinType { BuyProp = 0, BuyLife = 1, Buy6HLife = 2, ComeBack = 3 };
// Being a scoped enum, it cannot be passed to UseCoin by mistake, nor a UseCoinType to
// CoinNotEnough.
enum class CoinNotEnoughType { BuyLife = 0, BuyProp = 1, ComeBack = 2, GameSkin = 3 };

class StaticModule {
public:
    // A constexpr static member is implicitly inline since C++17, so it needs no separate
    // definition in a source file.
    static constexpr const char* GameFlowKey = "StaticModule_GameFlowKey";

    // ---- once per installation (a stored flag guards each; nothing is stored
    // while the dispatcher is closed)
    static void GameFlow_InitSuccess();
    static void GameFlow_LoadingCompleted();
    static void GameFlow_EnterHome();
    static void GameFlow_EnterGame();
    static void LoginSecondDay();
    static void LoginThirdDay();
    static void LoginSevenDay();

    // ---- new players (by whole days since the first start)
    static void CompletedStageNewPlayer(int num);
    static void NewPlayer();
    static void NewPlayerBackHome(int stageID);
    static void NewPlayerOpenApp(int count);
    static void NewPlayerFirstOpenBackHome(const std::string& ABTestID, int openAPPCount);
    // Both counts are plain int, so swapping openAPPCount and stageID still compiles; the stage
    // comes last here, though it comes first in most stage events below.
    static void NewPlayerFirstOpenBackHomeStage(const std::string& ABTestID, int openAPPCount, int stageID);
    static void NewPlayerFirstDayStageBegin(const std::string& ABTestID, int stageID);
    static void NewPlayerFirstDayStageComplete(const std::string& ABTestID, int stageID);

    // ---- stages, level, account
    static void BeginStage(int num);
    static void CompletedStage(int num);
    static void FailedStage(int num, const std::string& cause);
    static void SetLevel(int level);
    static void SetAccount(const std::string& accountId);

    // ---- events with one parameter
    static void CompletedStageRemainStep(int num, int remainStep);
    static void CompletedStageRemainLife(int num, int remainLife);
    static void CompletedStageFailCount(int num, int failCount);
    // Unlike the three functions above it, this one takes no stage number; its only argument is
    // the star count.
    static void CompletedStageGetStarCount(int starCount);
    static void WatchRewardAds(const std::string& pos);
    static void WatchInsertitialAds(const std::string& pos);
    static void RewardTriger(const std::string& pos);
    static void ADInsertitialTrigerBegin1(const std::string& pos);
    static void ADInsertitialTrigerBegin2(const std::string& pos);
    static void ADInsertitialTriger(const std::string& pos);
    static void ClickInAppPurchaseButton(const std::string& pos);
    static void InAppPurchaseSuccess(const std::string& pos);
    static void InAppPurchaseFreeItemSuccess(const std::string& pos);
    static void InAppPurchaseStageInfo(int stageID, const std::string& pos);
    static void UsePowerup(int id);
    // The stage goes first and the powerup id second, whereas UsePowerup takes the id alone.
    static void UsePowerupStage(int stageID, int id);
    static void ShowUnlockBG(int id);
    static void UseCoin(UseCoinType type);
    static void CoinNotEnough(CoinNotEnoughType type);
    static void LifeNo(int stageID);
    static void MainTaskGetReward(int level);
    static void MainTaskGetRewardDouble(int level);
    static void GameSkinBuy(int ID);
    static void GameSkinUse(int ID);
    static void WeeklyChallengeEnterTopRankLevel(int level);
    static void WeeklyChallengeEnterTopRankDay(int day);
    static void WeeklyChallengeClaimReward(int level);
    static void CheckInDaySum(int day);
    static void CheckInShow(int step);
    static void ChangeNameShow(int stageID);
    static void ChangeNameSuccess(int stageID);
    static void RankUIShow(int stageID);
    static void InstallTrackerInstallStatus(const std::string& status);
    static void InstallTrackerMediaSource(const std::string& mediaSource);
    static void InstallTrackerPlayerType(const std::string& type);

    // ---- plain events
    static void UIPoint_Home_Enter();
    static void UIPoint_Home_Exit();
    static void UIPoint_Dialog_Enter(const std::string& dialogName);
    static void UIPoint_Dialog_Exit(const std::string& dialogName);
    static void CompletedStageGreater10();
    static void CompletedStageGreater5();
    static void BeginTutorial();
    static void FinishTutorial();
    static void PurchaseRemoveAD();
    static void ADInsertitialNo();
    static void RewardLoadingNo();
    static void RewardLoading();
    static void RewardLoadingYes();
    static void RewardLoadingReplace();
    static void RewardCompleted();
    static void RewardCancel();
    static void ShareSuccess();
    static void Rating_Popup();
    static void Rating_Cancle();
    static void Rating_StarUnder4();
    static void Click_EmailFeedback();
    static void Rating_GoToGP();
    static void Rating_GoToAppStore();
    static void OpenInAppPurchaseUI();
    static void RemoteNotificationReceive();
    static void LocalNofificationScheduled();
    static void LocalNofificationCancel();
    static void LocalNofificationInvokeApp();
    static void SwitchMusicOff();
    static void SwitchSoundOff();
    static void SwitchVibrateOff();
    static void WatchAd1();
    static void WatchAd5();
    static void WatchAd10();
    static void WatchAd20();
    static void RemoteSuccessUsedDefaultTheme();
    static void BindSocial();
    static void OpenStarChest();
    static void OpenLevelChest();
    static void OpenHalloweenChest();
    static void LuckyChestShow();
    static void LuckyChestGetFreeReward();
    static void LuckyChestGetRewardByAD();
    static void GameSkinOpenUI();
    static void GameSkinFreeOpenUI();
    static void GameSkinFreeClaim();
    static void ABTestPlayer(const std::string& ABTestType);

    // Zero-padded to five characters: 42 -> "00042", -42 -> "000-42".
    static std::string StageNumToString(int num);

private:
    // Ties one event to the stored flag that guards it. Each event needs a flagKey of its own,
    // since two events sharing a key would block each other. As nothing is stored while the
    // dispatcher is closed, a milestone reached then is not used up and can still be sent by a
    // later call.
    static void Once(const std::string& flagKey, const std::string& eventName);
};
