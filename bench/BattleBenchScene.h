#pragma once
// The crowded battle the battle benchmarks run, no window: the scene "Game" with
// all 24 board slots filled (power, soldier and number gears turning on the fixed
// step), soldiers and enemies on the lane walking, targeting and fighting (60 a
// side at scale 1, `scale` times that otherwise), about 40 unit projectiles
// (arrows and bullets) in flight, the physics step with its contacts, and the
// draw list of the frame.
//
// Held still (the default): every unit has 1e9 HP and the gears do not spawn, so
// the counts stay put. As in play: the units keep their table HP and die, and the
// gears spawn soldiers at their rate; the lane is seated again every 5 s.
#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

enum class BattleMode { HeldStill, AsInPlay };

class BattleBenchScene {
public:
    BattleBenchScene(int scale, BattleMode mode);
    ~BattleBenchScene();
    BattleBenchScene(const BattleBenchScene&) = delete;
    BattleBenchScene& operator=(const BattleBenchScene&) = delete;

    // One frame of 1/60 s with its draw list: the work that is measured.
    void Frame();
    // Keeps the crowd as it was between measured frames (timing paused meanwhile
    // unless the caller paused it already): projectiles topped up every other
    // frame, the lane seated again every 300.
    void Maintain(benchmark::State& state, bool timingRuns = true);
    // Mean counts over the measured frames and the current board.
    void Report(benchmark::State& state) const;

    int unitsPerSide() const { return unitsPerSide_; }

private:
    void SeatUnits();
    void TopUpProjectiles();
    int InFlight() const;
    void Sample();

    struct Shooters;
    std::unique_ptr<Shooters> shooters_;
    int unitsPerSide_;
    BattleMode mode_;
    int frames_ = 0;
    double inFlightSum_ = 0, soldiersSum_ = 0, enemiesSum_ = 0;
};

}  // namespace bench
