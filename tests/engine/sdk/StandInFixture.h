#pragma once
// A fresh data directory, a virtual clock and a hand-stepped main-thread
// queue for the stand-in tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/clock/Clock.h"
#include "engine/device/Paths.h"
#include "engine/runtime/MainThread.h"
#include "engine/device/StandInSupport.h"

class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("gf-sdk-" + std::to_string(std::random_device{}()));
        engine::Paths::SetDataDir(dir_);
        engine::Clock::UseVirtual("2026-01-02 03:04:05");
        engine::MainThread::BindToCurrentThread();
        engine::MainThread::Clear();
    }
    void TearDown() override {
        engine::MainThread::Clear();
        engine::Clock::UseReal();
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dir_);
    }
    // One frame of what the stand-ins see: due timers, then the queue.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::StandIn::PumpTimers();
            engine::MainThread::Drain();
        }
    }
    void Advance(double seconds) { engine::Clock::Advance(seconds); }
    std::vector<nlohmann::ordered_json> Lines(const std::string& relative) const {
        return engine::StandIn::ReadJsonLines(dir_ / relative);
    }
    std::filesystem::path dir_;
};
