#include "services/StaticModule.h"

#include <algorithm>
#include <cstdlib>

#include "core/App.h"
#include "core/Storage.h"
#include "engine/device/Device.h"

namespace {

// The build's sinks; each forwards nowhere.
class EmptyStatic : public IStatic {
public:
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
class AnalyticsBackendStatic final : public EmptyStatic {};
class StatsServiceStatic final : public EmptyStatic {};
class SocialStatic final : public EmptyStatic {};
class InstallTrackerStatic final : public EmptyStatic {};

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

Dispatcher& D() {
    static Dispatcher dispatcher;
    return dispatcher;
}

template <class Fn>
void ForEach(Fn&& fn) {
    Dispatcher& d = D();
    if (!d.isOpen) return;
    const auto sinks = d.statics;  // a sink may register or remove sinks
    for (const auto& sink : sinks) fn(*sink);
}

double NewPlayerDay() { return App::Instance().Model().GetNewPlayerDay(); }

}  // namespace

bool IStaticDelegate::IsOpen() { return D().isOpen; }
void IStaticDelegate::SetOpen(bool open) { D().isOpen = open; }
void IStaticDelegate::AddStatic(std::shared_ptr<IStatic> sink) {
    if (sink) D().statics.push_back(std::move(sink));
}
void IStaticDelegate::RemoveStatic(const std::shared_ptr<IStatic>& sink) { std::erase(D().statics, sink); }

void IStaticDelegate::LogEvent(const std::string& name) {
    ForEach([&](IStatic& s) { s.LogEvent(name); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    ForEach([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    ForEach([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::LogEvent(const std::string& name, const std::vector<StaticParameter>& parameters) {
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

void StaticModule::Once(const std::string& flagKey, const std::string& eventName) {
    Storage& storage = Storage::Instance();
    if (storage.HasKey(flagKey)) return;
    storage.SetBool(flagKey, true);
    IStaticDelegate::LogEvent(eventName);
}

void StaticModule::GameFlow_InitSuccess() {
    const std::string key = std::string("GameFlow_InitSuccess_") + GameFlowKey;
    Once(key, key);
}
void StaticModule::GameFlow_LoadingCompleted() {
    Once(std::string("GameFlow_LoadingCompleted_") + GameFlowKey, "GameFlow_LoadingCompleted");
}
void StaticModule::GameFlow_EnterHome() { Once(std::string("GameFlow_EnterHome_") + GameFlowKey, "GameFlow_EnterHome"); }
void StaticModule::GameFlow_EnterGame() { Once(std::string("GameFlow_EnterGame_") + GameFlowKey, "GameFlow_EnterGame"); }
void StaticModule::LoginSecondDay() { Once("LoginSecondDay_StaticModule", "LoginSecondDay"); }
void StaticModule::LoginThirdDay() { Once("LoginThirdDay_StaticModule", "LoginThirdDay"); }
void StaticModule::LoginSevenDay() { Once("LoginSevenDay_StaticModule", "LoginSevenDay"); }

void StaticModule::WatchAd1() { IStaticDelegate::LogEvent("WatchAd1"); }
void StaticModule::WatchAd5() { IStaticDelegate::LogEvent("WatchAd5"); }
void StaticModule::WatchAd10() { IStaticDelegate::LogEvent("WatchAd10"); }
void StaticModule::WatchAd20() { IStaticDelegate::LogEvent("WatchAd20"); }

void StaticModule::NewPlayerOpenApp(int count) {
    if (NewPlayerDay() <= 0) IStaticDelegate::LogEvent("NewPlayerOpenApp", "count", std::to_string(count));
}
void StaticModule::NewPlayer() { IStaticDelegate::LogEvent("NewPlayer", "version", engine::Device::AppVersion()); }

void StaticModule::SwitchMusicOff() { IStaticDelegate::LogEvent("MusicOff"); }
void StaticModule::SwitchSoundOff() { IStaticDelegate::LogEvent("SoundOff"); }
void StaticModule::SwitchVibrateOff() { IStaticDelegate::LogEvent("VibrateOff"); }

void StaticModule::SetAccount(const std::string& accountId) { IStaticDelegate::SetAccount(accountId); }

std::string StaticModule::StageNumToString(int num) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(num)));
    std::string text;
    if (digits.size() < 5) text.assign(5 - digits.size(), '0');
    return text + std::to_string(num);
}
