#pragma once
// The kit services' tests: a stand-in hub (routines on a scene object, main-thread
// posting) and the local operator service on a loopback port.
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/operator/OperatorService.h"
#include "core/GameTestSupport.h"
#include "engine/device/Device.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "services/IMainAppService.h"

namespace kit_test {

class RoutineHost final : public engine::Component {
    GF_COMPONENT(RoutineHost, "Test.Kit.RoutineHost")
};

// The hub as the kit services see it; remote-config applications are counted.
class FakeAppService final : public Orvane::GameOps::IMainAppService {
public:
    explicit FakeAppService(RoutineHost* host) : host_(host) {}
    void RunOnMainThread(std::function<void()> action) override { engine::MainThread::Post(std::move(action)); }
    engine::RoutineHandle StartRoutine(engine::Routine routine) override { return host_->StartRoutine(std::move(routine)); }
    void StopRoutine(const engine::RoutineHandle& handle) override { host_->StopRoutine(handle); }
    bool IsAppPaused() const override { return false; }
    bool ShouldMuteVideoAd() const override { return false; }
    bool IsAnalyticsBackendReady() const override { return backendReady; }
    bool IsAttributionReady() const override { return false; }
    std::string SocialAppId() const override { return {}; }
    void SetAppInputActive(bool) override {}
    engine::Subscription SubscribeAppPause(Orvane::GameOps::AppPaused l) override { return pause_.Add(std::move(l)); }
    void UnSubscribeAppPause(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppQuit(std::function<void()> l) override { return quit_.Add(std::move(l)); }
    void UnSubscribeAppQuit(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppPerfChanged(Orvane::GameOps::AppPerfChanged l) override {
        return perf_.Add(std::move(l));
    }
    void UnSubscribeAppPerfChanged(engine::Subscription& s) override { s.Reset(); }
    engine::Subscription SubscribeAppDateChanged(std::function<void()> l) override { return date_.Add(std::move(l)); }
    void UnSubscribeAppDateChanged(engine::Subscription& s) override { s.Reset(); }
    void ShouldApplyFetchedConfigs() override { ++applied; }

    bool backendReady = true;
    int applied = 0;

private:
    RoutineHost* host_;
    engine::Event<bool> pause_, perf_;
    engine::Event<> quit_, date_;
};

class KitServiceTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Device::SetOnline(true);
        host_ = engine::GameObject::Create("KitHost")->AddComponent<RoutineHost>();
        app_ = std::make_unique<FakeAppService>(host_);
    }
    void TearDown() override {
        app_.reset();
        service_.reset();
        engine::Device::SetOnline(true);
        GameTest::TearDown();
    }

    void StartOperator() {
        operator_service::ServiceSettings settings;
        settings.port = 0;
        settings.databasePath = (dir_ / "operator.sqlite").string();
        settings.userName = "dev";
        settings.password = "s3cret";
        service_ = std::make_unique<operator_service::OperatorService>(settings);
        ASSERT_TRUE(service_->Start());
    }

    // Frames of 1/60 s with a short real pause each, so that loopback answers arrive
    // within a few frames while the virtual clock moves at a known pace.
    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Application::StepFrames(1, 1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // Pumps until the condition holds (at most maxFrames); true when it did.
    static bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Pump(1);
        }
        return done();
    }

    RoutineHost* host_ = nullptr;
    std::unique_ptr<FakeAppService> app_;
    std::unique_ptr<operator_service::OperatorService> service_;
};

}  // namespace kit_test
