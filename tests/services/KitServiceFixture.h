#pragma once
// The kit services' tests: the kit fixture's stand-in hub (routines on a scene
// object, main-thread posting) and the local operator service on a loopback port.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "KitTestSupport.h"
#include "app/operator/OperatorService.h"
#include "engine/device/Device.h"

namespace kit_test {

class KitServiceTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::Device::SetOnline(true);
        app_ = MakeService();
        app_->analyticsReady = true;
    }
    void TearDown() override {
        service_.reset();
        engine::Device::SetOnline(true);
        KitTest::TearDown();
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
    static bool PumpUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Pump(1);
        }
        return done();
    }

    FakeAppService* app_ = nullptr;  // lives on a scene object
    std::unique_ptr<operator_service::OperatorService> service_;
};

}  // namespace kit_test
