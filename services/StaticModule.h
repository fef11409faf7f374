#pragma once
// The statistics façade: named game-statistics events handed, while open, to every
// registered statistics sink. The sinks registered in this build do nothing; the
// lasting effect is the set of once-only flags in the stored preferences.
#include <memory>
#include <string>
#include <vector>

enum class StaticParameterType { Int = 0, String = 1 };

struct StaticParameter {
    StaticParameter(std::string name, std::string value)
        : Name(std::move(name)), StringValue(std::move(value)), Type(StaticParameterType::String) {}
    StaticParameter(std::string name, int value) : Name(std::move(name)), IntValue(value), Type(StaticParameterType::Int) {}

    std::string Name;
    std::string StringValue;
    int IntValue = 0;
    StaticParameterType Type;
};

class IStatic {
public:
    virtual ~IStatic() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) = 0;
    virtual void BeginStage(const std::string& stageId) = 0;
    virtual void CompletedStage(const std::string& stageId) = 0;
    virtual void FailedStage(const std::string& stageId, const std::string& cause) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void SetAccount(const std::string& accountId) = 0;
};

// The dispatcher: at first use it opens and registers the build's four sinks.
class IStaticDelegate {
public:
    static bool IsOpen();
    static void SetOpen(bool open);
    // Adds a sink (kept for the process, or until RemoveStatic).
    static void AddStatic(std::shared_ptr<IStatic> sink);
    static void RemoveStatic(const std::shared_ptr<IStatic>& sink);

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

class StaticModule {
public:
    static constexpr const char* GameFlowKey = "StaticModule_GameFlowKey";

    // Once per installation each (a stored flag guards them).
    static void GameFlow_InitSuccess();
    static void GameFlow_LoadingCompleted();
    static void GameFlow_EnterHome();
    static void GameFlow_EnterGame();
    static void LoginSecondDay();
    static void LoginThirdDay();
    static void LoginSevenDay();

    static void WatchAd1();
    static void WatchAd5();
    static void WatchAd10();
    static void WatchAd20();

    // Only while the player is on the day of the first start.
    static void NewPlayerOpenApp(int count);
    // "NewPlayer" with the application's version.
    static void NewPlayer();

    static void SwitchMusicOff();
    static void SwitchSoundOff();
    static void SwitchVibrateOff();

    static void SetAccount(const std::string& accountId);

    // Zero-padded to five characters: 42 -> "00042", -42 -> "000-42".
    static std::string StageNumToString(int num);

private:
    static void Once(const std::string& flagKey, const std::string& eventName);
};
