/*
 * Sequences are built from nested tweens, callbacks and intervals, then stepped in frames of 0.1
 * s. The checks compare the shared log, which shows the order of events, and the transform's
 * values, which show how far each nested tween has come. Together they fix how a sequence places
 * its parts in time, loops, ends early and takes over control of the tweens it owns.
 */
#include "TweenTestSupport.h"

using namespace engine;
using tween_test::TweenTest;
using Calls = std::vector<std::string>;

namespace {

TEST_F(TweenTest, SequenceRunsAppendJoinInsertAndCallbacksInTimeOrder) {
    Transform* t = NewTransform();
    Sequence s = Tweens::NewSequence();
    // The parts land like this: A runs 0 to 1 s, B is joined at A's start and runs 0 to 0.5 s, cb
    // fires at 1 s, the interval lasts to 1.5 s and C runs 1.5 to 2.5 s. The two inserts take
    // absolute times, so D runs 1.2 to 1.3 s and does not push anything back.
    s.Append(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).OnStart(Rec("A.start")).OnComplete(Rec("A.end")))
        .Join(Tweens::ScaleY(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnStart(Rec("B.start")).OnComplete(Rec("B.end")))
        .AppendCallback(Rec("cb"))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveX(t, 3.0f, 1.0f).SetEase(Ease::Linear).OnStart(Rec("C.start")).OnComplete(Rec("C.end")))
        .InsertCallback(0.25f, Rec("at0.25"))
        .Insert(1.2f, Tweens::LocalMoveY(t, 5.0f, 0.1f).OnComplete(Rec("D.end")))
        .OnStart(Rec("seq.start"))
        .OnComplete(Rec("seq.end"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(3);
    // The callback at 0.25 s was added after the later parts but still fires at its time.
    EXPECT_EQ(log, (Calls{"seq.start", "A.start", "B.start", "at0.25"}));
    EXPECT_NEAR(t->localPosition().x, 0.3f, 1e-3f);
    Step(8);  // 1.1 s
    // B ends at 0.5 s, before A. At 1 s the end of A comes before the callback appended behind it.
    EXPECT_EQ(log, (Calls{"seq.start", "A.start", "B.start", "at0.25", "B.end", "A.end", "cb"}));
    EXPECT_FLOAT_EQ(t->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    Step(6);  // 1.7 s: C has started from where A left the object
    EXPECT_EQ(log.back(), "C.start");
    EXPECT_EQ(log[log.size() - 2], "D.end");
    // C is 0.2 s into its move from 1 to 3: 1 + 2 * 0.2 = 1.4.
    EXPECT_NEAR(t->localPosition().x, 1.4f, 1e-3f);
    Step(9);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(log.back(), "seq.end");
    EXPECT_EQ(log[log.size() - 2], "C.end");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRestartLoopsReplayCallbacksAndYoyoComesBack) {
    Transform* t = NewTransform("r");
    int callbacks = 0, steps = 0;
    Sequence r = Tweens::NewSequence();
    r.Append(Tweens::LocalMoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Step(7);  // 0.7 s: second loop, 0.2 s in: rewound and moving again
    // 0.2 s of a 0.5 s move to 2 gives 0.8. Without the rewind x would already stand at 2.
    EXPECT_NEAR(t->localPosition().x, 0.8f, 1e-3f);
    EXPECT_EQ(callbacks, 1);
    // 1.6 s in all, just past the three loops of 0.5 s; the last loop stays at its end value.
    Step(9);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);

    Transform* y = NewTransform("y");
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(y, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveY(y, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The way back began at 1 s and plays the parts in reverse. After 0.3 s, y has 0.2 of its 0.5
    // s left, which is 0.4, while x is still untouched at 1.
    Step(13);  // 1.3 s: on the way back, y undone first
    EXPECT_FLOAT_EQ(y->localPosition().x, 1.0f);
    EXPECT_NEAR(y->localPosition().y, 0.4f, 1e-3f);
    Step(8);
    EXPECT_FLOAT_EQ(y->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(y->localPosition().y, 0.0f);
}

TEST_F(TweenTest, SequenceKillWithoutCompleteStopsEverything) {
    Transform* t = NewTransform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback(Rec("cb"))
        .Append(Tweens::LocalMoveY(t, 1.0f, 1.0f))
        .OnComplete(Rec("end"))
        .OnKill(Rec("kill"));
    Step(5);
    // A plain kill leaves x where it was at 0.5 s. The parts still to come, their callback and
    // OnComplete are all dropped, and only OnKill runs.
    s.Kill();
    Step(20);
    EXPECT_EQ(log, (Calls{"kill"}));
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.0f);

    Transform* u = NewTransform("u");
    Sequence c = Tweens::NewSequence();
    c.Append(Tweens::LocalMoveX(u, 1.0f, 1.0f)).AppendCallback(Rec("cb2")).Append(Tweens::LocalMoveY(u, 2.0f, 1.0f));
    c.OnComplete(Rec("end2"));
    Step(2);
    // Kill(true) plays the rest at once, including the second move that had not started, with the
    // nested callback before the sequence's own completion.
    c.Kill(true);
    EXPECT_FLOAT_EQ(u->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(u->localPosition().y, 2.0f);
    EXPECT_EQ(log, (Calls{"kill", "cb2", "end2"}));
}

TEST_F(TweenTest, SequenceDiesSilentlyWithANestedTarget) {
    GameObject* chest = GameObject::Create("Chest");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(chest->transform(), 0.0f, 0.0f))
        .AppendCallback([chest] { chest->SetActive(true); })  // would touch a dead object
        .Append(Tweens::Move(chest->transform(), {0, 0, 0}, 1.0f))
        .Join(Tweens::Scale(chest->transform(), 1.0f, 1.0f))
        .AppendCallback(Rec("open"))
        .OnComplete(Rec("end"))
        .OnKill(Rec("kill"));
    Step(3);
    // The chest goes 0.3 s into the Move and Scale, so callbacks are still outstanding. With the
    // target gone, not even OnKill is run.
    Object::Destroy(chest);
    s.Kill(true);  // completing for a dead target runs nothing either
    Step(20);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceDelayAndTimeScale) {
    Transform* t = NewTransform();
    Tweens::NewSequence().Append(Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear)).SetDelay(0.5f);
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-5f);
    Time::SetTimeScale(0.0f);
    // With a time scale of zero, frames pass but the sequence does not advance.
    Step(5);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-5f);
    Time::SetTimeScale(1.0f);
    // 0.8 s of game time less the 0.5 s delay leaves 0.3 s of a 0.5 s move: 0.6.
    Step(3);
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-3f);
}

TEST_F(TweenTest, NestedTweensAreControlledThroughTheirSequence) {
    Transform* t = NewTransform();
    Tween inner = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    EXPECT_TRUE(inner.IsActive());
    inner.Kill();  // refused with a warning
    // Had this been accepted, the duration below would be 2 and not 1.
    s.Append(inner);  // already owned: refused
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(11);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(inner.IsActive());
    // A tween that already runs cannot join a sequence.
    Tween running = Tweens::LocalMoveY(t, 1.0f, 1.0f);
    // One frame is enough for the tween to count as running. The refused append leaves the
    // sequence empty and the tween alive on its own.
    Step(1);
    Sequence late = Tweens::NewSequence();
    late.Append(running);
    EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
    EXPECT_TRUE(running.IsActive());
}

TEST_F(TweenTest, SequenceWithOnlyCallbacksAndIntervalsActsAsATimeline) {
    Sequence s = Tweens::NewSequence();
    // The set step fires at 0.3 s like a callback. The trailing interval has nothing after it but
    // still holds back OnComplete until 0.5 s.
    s.AppendCallback(Rec("first")).AppendInterval(0.3f).AppendSet(Rec("set")).AppendInterval(0.2f).OnComplete(Rec("end"));
    Step(1);
    EXPECT_EQ(log, (Calls{"first"}));
    Step(2);
    EXPECT_EQ(log, (Calls{"first", "set"}));
    Step(2);
    EXPECT_EQ(log, (Calls{"first", "set", "end"}));
}

}  // namespace
