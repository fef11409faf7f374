/*
 * Single tweens are created, stepped in frames of 0.1 s and compared with values worked out by
 * hand, mostly with a linear ease so that the elapsed share is the moved share. A tween does its
 * work inside the stepped frame, so creating one changes nothing by itself. The tests go through
 * timing, loops, the ways a tween can end, rotation modes and free values. The last part covers
 * routines that wait on a tween and its place within the frame.
 */
#include "TweenTestSupport.h"

#include "engine/render/Curve.h"
#include "engine/runtime/Routine.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    Transform* t = NewTransform();
    int completes = 0, updates = 0;
    Tween tw = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnUpdate([&] {
        ++updates;
    });
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);  // nothing happens before the Tweens phase
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
    Step(5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
    EXPECT_EQ(completes, 1);
    // One update per frame, the completing frame included.
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(tw.IsActive());
    // More frames after the end show that a finished tween is let go and does not complete twice.
    Step(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 1.0f, 1.0f);
    Step(5);
    // Halfway, OutQuad stands at 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(t->localPosition().x, 0.75f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    bool called = false, unscaledCalled = false;
    Tweens::LocalMoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween follow real time, as the last argument does for the second
    // delayed call below.
    Tweens::LocalMoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(0.2f, [&] { called = true; });
    Tweens::DelayedCall(0.2f, [&] { unscaledCalled = true; }, true);
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
    EXPECT_NEAR(b->localPosition().x, 5.0f, 1e-3f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(unscaledCalled);
    // Each 0.1 s frame now counts as 0.05 s for scaled tweens, so the 0.2 s call needs four
    // frames.
    Time::SetTimeScale(0.5f);
    Step(2);  // 0.1 s of game time
    EXPECT_NEAR(a->localPosition().x, 1.0f, 1e-3f);
    EXPECT_FALSE(called);
    Step(2);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayedStartReadsTheValueFoundWhenTheDelayEnds) {
    Transform* t = NewTransform();
    int starts = 0;
    Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(3);
    EXPECT_EQ(starts, 0);
    t->SetLocalPositionX(4.0f);  // moved by someone else during the delay
    Step(2);                      // 0.5 s: starts now from 4
    EXPECT_EQ(starts, 1);
    Step(5);
    // Half of the way from 4 to 10 is 7. A start value read when the tween was created would give
    // 5.
    EXPECT_NEAR(t->localPosition().x, 7.0f, 1e-3f);
    Step(6);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 2});
    Tweens::Scale(t, 1.0f, 0.5f).SetRelative();
    Step(6);
    // 2 + 1 on each axis; an absolute end would leave the scale at 1.
    EXPECT_EQ(t->localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTest, YoyoLoopsComeBackAndCountSteps) {
    Transform* t = NewTransform();
    int steps = 0, completes = 0;
    Tweens::LocalMoveX(t, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // The first pass ends exactly here: one step is counted, but the tween is not complete until
    // it has come back at 2 s.
    Step(10);
    EXPECT_NEAR(t->localPosition().x, 10.0f, 1e-3f);
    EXPECT_EQ(steps, 1);
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
    Step(6);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, IncrementalLoopsKeepGoing) {
    Transform* t = NewTransform();
    Tweens::LocalMoveX(t, 10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Step(13);  // 1.3 s: third loop, 0.3 s in
    // Each loop starts from the end of the one before: 10 + 10 + 10 * 0.3 / 0.5 = 26.
    EXPECT_NEAR(t->localPosition().x, 26.0f, 1e-3f);
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 30.0f, 1e-3f);
}

TEST_F(TweenTest, InfiniteRestartLoopsRunUntilKilled) {
    Transform* t = NewTransform();
    int steps = 0;
    bool completed = false, killed = false;
    Tween tw = Tweens::LocalMoveX(t, 10.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { completed = true; })
                   .OnKill([&] { killed = true; });
    Step(25);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(tw.IsPlaying());
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, KillDropsTheCompletionUnlessAskedToComplete) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    bool aDone = false, aKilled = false, bDone = false;
    Tween ta = Tweens::LocalMoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { aDone = true; }).OnKill([&] {
        aKilled = true;
    });
    Tween tb = Tweens::LocalMoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { bDone = true; });
    Step(3);
    // A plain kill runs OnKill but not OnComplete. Kill(true) on the other tween first jumps to
    // the end value and then completes.
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a->localPosition().x, 3.0f, 1e-3f);  // left where it was
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(aKilled);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10.0f);  // jumped to the end
    EXPECT_TRUE(bDone);
    // A killed tween counts as finished for whoever waits on it; otherwise a waiting routine would
    // hang.
    EXPECT_TRUE(ta.WaitForCompletion().IsDone());
    ta.Kill();  // again: no-op
    Step(10);
    EXPECT_NEAR(a->localPosition().x, 3.0f, 1e-3f);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheDelayEndsStillReachesTheEnd) {
    Transform* t = NewTransform();
    t->SetLocalPositionX(2.0f);
    bool done = false;
    Tween tw = Tweens::LocalMoveX(t, 5.0f, 1.0f).SetDelay(1.0f).OnComplete([&] { done = true; });
    Step(2);
    // Called 0.2 s into a 1 s delay, so the tween has not started yet. Completing skips the rest
    // of the delay and still applies the end value.
    tw.Complete();
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsRunning) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Tweens::LocalMoveX(a, 10.0f, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f);
    Tween tb = Tweens::LocalMoveX(b, 10.0f, 1.0f);
    Step(2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The result is the number of tweens killed, here the move and the scale on a.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(tb.IsActive());
    Tweens::LocalMoveY(b, 3.0f, 1.0f);
    // Called with the game object, this finds the tweens on its transform, both moves of b. The
    // flag completes them, so x and y jump to their ends.
    EXPECT_EQ(Tweens::KillAllOf(b->gameObject(), true), 2);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(b->localPosition().y, 3.0f);
}

TEST_F(TweenTest, DestroyedTargetKillsSilently) {
    GameObject* go = GameObject::Create("Doomed");
    int updates = 0;
    bool done = false, killed = false;
    Tween tw = Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f)
                   .OnUpdate([&] { ++updates; })
                   .OnComplete([&] { done = true; })
                   .OnKill([&] { killed = true; });
    Step(3);
    // Taken before the target goes, to show that a waiter is released even though neither
    // OnComplete nor OnKill runs.
    Completion waiting = tw.WaitForCompletion();
    Object::Destroy(go);  // destroy-pending at once
    EXPECT_FALSE(tw.IsActive());  // a tween of a destroy-pending target is over at once
    Step(20);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(done);
    EXPECT_FALSE(killed);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_TRUE(waiting.IsDone());
    tw.Kill(true);  // on a dead tween: nothing
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, TargetDestroyedInsideItsOwnCallbackIsSafe) {
    GameObject* go = GameObject::Create("Doomed");
    int updates = 0;
    Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f).OnUpdate([&] {
        // Destroys the target from inside the tween's own update, in the second frame. The count
        // staying at 2 shows that the tween is not run again.
        if (++updates == 2) Object::Destroy(go);
    });
    // Declared before the assignment so that the callback can capture it by reference. The
    // callback first runs in Step, when the handle is already filled in.
    Tween self;
    self = Tweens::LocalMoveY(NewTransform(), 1.0f, 1.0f).OnUpdate([&] { self.Kill(); });
    Step(5);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, PauseAndPlay) {
    Transform* t = NewTransform();
    Tween tw = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    tw.Pause();
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    // Paused frames do not count: 0.2 s before and 0.3 s after the pause make 0.5 s, so x ends at
    // 5.
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-3f);
    tw.Play();
    Step(3);
    EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
}

struct RotateCase {
    const char* name;
    float from;
    float to;
    RotateMode mode;
    float at;        // seconds into a 1 s linear turn
    float expected;  // local z read back in [0, 360)
};

// Joins the engine fixture with the parameter interface, so each case runs in its own clean
// engine.
class RotateTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, TurnsTheWayItsModeSays) {
    const RotateCase& c = GetParam();
    Transform* t = NewTransform();
    t->SetLocalEulerZ(c.from);
    Tweens::LocalRotateZ(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
    // Rounded and not cut off, since a float product just below a whole number would lose a frame.
    Step(static_cast<int>(std::lround(c.at * 10)));
    float z = t->localEulerAngles().z;
    // Zero degrees may be read back as a hair under 360; folding it keeps such a value close to an
    // expected 0.
    if (z > 359.99f) z -= 360.0f;
    EXPECT_NEAR(z, c.expected, 0.05f) << c.name;
}

// Fast takes the short way: 350 to 10 turns by +20 and passes 0 at half time. FastBeyond360 turns
// by the full difference: 720 * 0.6 = 432, read back as 72, and -360 * 0.3 = -108, read back as
// 252.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTest,
    ::testing::Values(RotateCase{"short way across zero", 350, 10, RotateMode::Fast, 0.5f, 0},
                      RotateCase{"short way backwards", 10, 350, RotateMode::Fast, 0.5f, 0},
                      RotateCase{"short way of 720 is no turn", 0, 720, RotateMode::Fast, 0.5f, 0},
                      RotateCase{"short way ends on target", 90, -90, RotateMode::Fast, 1.0f, 270},
                      RotateCase{"two full turns, quarter", 0, 720, RotateMode::FastBeyond360, 0.3f, 216},
                      RotateCase{"two full turns, half", 0, 720, RotateMode::FastBeyond360, 0.6f, 72},
                      RotateCase{"one turn backwards", 0, -360, RotateMode::FastBeyond360, 0.3f, 252},
                      RotateCase{"beyond 360 from 45", 45, 405, RotateMode::FastBeyond360, 0.5f, 225}),
    [](const auto& info) {
        // Googletest accepts only letters, digits and underscores in case names and needs them to
        // be unique, so names in the table must still differ after the replacement. The cast to
        // unsigned char is there because isalnum is undefined for negative values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(TweenTest, PunchScaleShakesAndReturns) {
    Transform* t = NewTransform();
    t->SetLocalScale({1, 1, 1});
    bool moved = false;
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 8, 1.0f).OnUpdate([&] {
        // The shake may cross the resting value at a given frame, so any frame away from it
        // counts.
        if (t->localScale().x != 1.0f) moved = true;
    });
    Step(3);
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(t->localScale().z, 1.0f);  // no strength on z
    // 1.1 s in all, past the 1 s punch, so the starting scale must be back.
    Step(8);
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenTest, GenericValuesAndDelayedCalls) {
    float f = 1.0f;
    int i = 0;
    std::vector<float> seen;
    // To reads its start through the getter and writes through the setter: halfway from 1 to 3 is
    // 2, and the integer version reaches 50.
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return i; }, [&](int v) { i = v; }, 100, 1.0f).SetEase(Ease::Linear);
    Tweens::Float(0.0f, 1.0f, 0.2f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    Step(5);
    EXPECT_NEAR(f, 2.0f, 1e-3f);
    EXPECT_EQ(i, 50);
    // A 0.2 s tween calls its setter in two frames, with 0.5 and 1; there is no extra call with
    // the start value. ASSERT guards the indexing that follows.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(seen[1], 1.0f);
    EXPECT_EQ(calls, 1);
    Tween cancelled = Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // Killing a delayed call cancels it, so the count stays at 1.
    cancelled.Kill();
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CustomEaseCurve) {
    Transform* t = NewTransform();
    // The function maps elapsed share to moved share. At 0.4 it gives 0 and at 0.6 it gives 1, so
    // x is at its end before the tween is over.
    Tweens::LocalMoveX(t, 10.0f, 1.0f).SetEase([](float x) { return x < 0.5f ? 0.0f : 1.0f; });
    Step(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);

    Transform* u = NewTransform("u");
    Tweens::LocalMoveX(u, 1.0f, 1.0f).SetEase(Curve::Linear({{0, 0}, {0.5f, 1}, {1, 1}}));  // there by half time
    Step(5);
    EXPECT_NEAR(u->localPosition().x, 1.0f, 1e-3f);
}

// Has no behaviour of its own; it is only there because routines are started on a component.
class Runner : public Component {
    GF_COMPONENT(Runner, "Test.TweenRunner")
};

// The tween handle is taken by value, so the coroutine keeps its own copy while suspended. The
// list is held by pointer and has to outlive the routine.
Routine AwaitTween(Tween tw, std::vector<std::string>* log) {
    log->push_back("waiting");
    co_await tw.WaitForCompletion();
    log->push_back("resumed");
}

TEST_F(TweenTest, RoutineAwaitsCompletionOrKill) {
    GameObject* go = GameObject::Create("Runner");
    auto* runner = go->AddComponent<Runner>();
    Transform* t = NewTransform();
    Tween done = Tweens::LocalMoveX(t, 1.0f, 0.3f).OnComplete(Rec("complete"));
    Tween killed = Tweens::LocalMoveY(t, 1.0f, 5.0f);
    std::vector<std::string> a, b;
    runner->StartRoutine(AwaitTween(done, &a));
    runner->StartRoutine(AwaitTween(killed, &b));
    // 0.2 s of the 0.3 s tween: both routines have started and are suspended.
    Step(2);
    EXPECT_EQ(a, (std::vector<std::string>{"waiting"}));
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(a, (std::vector<std::string>{"waiting", "resumed"}));
    EXPECT_EQ(b, (std::vector<std::string>{"waiting"}));
    // The 5 s tween is nowhere near its end, so only the kill can resume the second routine.
    killed.Kill();
    Step(2);
    EXPECT_EQ(b, (std::vector<std::string>{"waiting", "resumed"}));
    // Awaiting a tween that is already gone resumes at once.
    std::vector<std::string> c;
    runner->StartRoutine(AwaitTween(done, &c));
    // No frame is stepped here: the routine starts inside StartRoutine and runs straight through
    // the finished wait.
    EXPECT_EQ(c, (std::vector<std::string>{"waiting", "resumed"}));
}

// Tweens run after Update and before LateUpdate (step 8 of the frame).
class FrameProbe : public Component {
    GF_COMPONENT(FrameProbe, "Test.TweenFrameProbe")
    std::vector<float> inUpdate, inLate;

protected:
    // Both hooks record the same x in the same frame, so a difference between the two lists shows
    // what the tween did in between.
    void Update() override { inUpdate.push_back(transform()->localPosition().x); }
    void LateUpdate() override { inLate.push_back(transform()->localPosition().x); }
};

TEST_F(TweenTest, RunsBetweenUpdateAndLateUpdate) {
    GameObject* go = GameObject::Create("Probe");
    auto* probe = go->AddComponent<FrameProbe>();
    Tweens::LocalMoveX(go->transform(), 2.0f, 0.2f).SetEase(Ease::Linear);
    Step(2);
    ASSERT_EQ(probe->inUpdate.size(), 2u);
    // The first Update still sees 0, while LateUpdate of that frame already sees half of the 0.2 s
    // move. The second Update sees the value left by the first frame.
    EXPECT_FLOAT_EQ(probe->inUpdate[0], 0.0f);
    EXPECT_NEAR(probe->inLate[0], 1.0f, 1e-3f);
    EXPECT_NEAR(probe->inUpdate[1], 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(probe->inLate[1], 2.0f);
}

TEST_F(TweenTest, BadDurationsDoNotPoisonValues) {
    Transform* t = NewTransform();
    // Zero, NaN and negative durations all act as instant: the end value is there after one frame,
    // with no division by the duration showing up as NaN in the transform.
    Tweens::LocalMoveX(t, 4.0f, 0.0f);
    Tweens::LocalMoveY(t, 4.0f, std::numeric_limits<float>::quiet_NaN());
    Tweens::Scale(t, 2.0f, -1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A null target gives back an inactive handle, so the caller can still query it.
    EXPECT_FALSE(Tweens::LocalMoveX(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
