// The common dialogs built in code, the toast and the full-screen fade, with the
// timings a player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/DialogManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/DialogTemplates.h"
#include "ui/FloatingWindow.h"
#include "ui/TransitionManager.h"
#include "ui/WaitingDialog.h"
#include "ui/YesNoDialog.h"

using Pellam::Dialog::DialogManager;

namespace {

// Drives the common dialogs, the toast and the screen fade as a player would: show one, press its
// buttons or let time pass, then read its objects. The fixture keeps the job and dialog managers
// on an object that survives scene loads and registers the dialog templates, from which Get
// obtains a dialog by type. FloatingWindow and TransitionManager are reached through their own
// Instance calls. Time moves only when a test steps it, so waits add up and timing checks sit just
// before and just after a limit.
class UiKitTest : public core_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ResetSingletons();
        engine::GameObject* kept = engine::GameObject::Create("Kept");
        kept->AddComponent<JobManager>();
        // Marked before the dialog manager is added as a child, so both stay alive when a test
        // loads another scene.
        engine::SceneManager::DontDestroyOnLoad(kept);
        engine::GameObject::Create("DialogManager", kept)->AddComponent<DialogManager>();
        DialogTemplates::RegisterCommonDialogs();
    }
    void TearDown() override {
        // The scene goes first and the singletons are reset afterwards, so the next test does not
        // start with instances from this scene.
        SceneTest::TearDown();
        ResetSingletons();
    }
    static void ResetSingletons() {
        MonoSingleton<DialogManager>::ResetForNewRun();
        MonoSingleton<TransitionManager>::ResetForNewRun();
        MonoSingleton<FloatingWindow>::ResetForNewRun();
    }
    template <class T>
    static T* Get() {
        return DialogManager::Instance()->GetDialog<T>();
    }
};

// ---- YesNoDialog ----

TEST_F(UiKitTest, YesNoDialogShowsCancelOnlyWithACancelCallback) {
    YesNoDialog* d = Get<YesNoDialog>();
    ASSERT_NE(d, nullptr);
    d->Show("first", [] {});
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_FALSE(d->_btnNo->gameObject()->activeSelf());
    EXPECT_EQ(d->_text->text(), "first");
    // Closes without the hide animation, so the next Show can follow with no frames stepped.
    d->DeactivateDirectly();

    d->Show("second", [] {}, [] {});
    EXPECT_TRUE(d->_btnNo->gameObject()->activeSelf());
    EXPECT_EQ(d->_text->text(), "second");
}

TEST_F(UiKitTest, YesNoDialogRunsEachCallbackBeforeClosingAndOnlyOncePerShowing) {
    YesNoDialog* d = Get<YesNoDialog>();
    int oks = 0, cancels = 0;
    bool listedDuringCancel = false;
    d->Show("msg", [&] { ++oks; }, [&] {
        ++cancels;
        // Records the dialog's state from inside the callback: it must still be listed and not yet
        // closing, which proves the callback runs before the close begins.
        listedDuringCancel = d->IsListed() && !d->IsClosing();
    });
    d->_btnNo->Press();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(listedDuringCancel);
    EXPECT_TRUE(d->IsClosing());
    d->_btnNo->Press();  // during the hide animation
    // One showing takes one answer, so after Cancel the other button is ignored too, although the
    // dialog is still visible.
    d->_btnOk->Press();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    StepSeconds(0.6);
    EXPECT_FALSE(d->gameObject()->activeSelf());

    // A new showing accepts an answer again. The count goes from 0 to 1, so the earlier ignored
    // press was not kept for later.
    d->Show("again", [&] { ++oks; });
    d->_btnOk->Press();
    EXPECT_EQ(oks, 1);
}

TEST_F(UiKitTest, YesNoDialogTitleFormsSetTheirTextsFirst) {
    YesNoDialog* d = Get<YesNoDialog>();
    // This form has no cancel callback, so the No button stays hidden, just as in the plain
    // message form.
    d->Show("Title", "Body", [] {}, "Sure");
    EXPECT_EQ(d->_titleText->text(), "Title");
    EXPECT_EQ(d->_okText->text(), "Sure");
    EXPECT_FALSE(d->_btnNo->gameObject()->activeSelf());
    d->DeactivateDirectly();

    d->Show("T2", "B2", [] {}, "Yes", [] {}, "No");
    EXPECT_EQ(d->_noText->text(), "No");
    EXPECT_TRUE(d->_btnNo->gameObject()->activeSelf());
}

// ---- WaitingDialog ----

TEST_F(UiKitTest, WaitingDialogClosesItselfOnceAfterTenSecondsOfScaledTime) {
    WaitingDialog* d = Get<WaitingDialog>();
    ASSERT_NE(d, nullptr);
    int closes = 0;
    d->Activate();
    d->OnClose = [&] { ++closes; };
    // 9.9 seconds and then 10.1 seconds in total put the ten-second limit between two checks.
    StepSeconds(9.9);
    EXPECT_TRUE(d->IsListed());
    EXPECT_FALSE(d->IsClosing());
    StepSeconds(0.2);
    EXPECT_TRUE(d->IsClosing());
    // Leaves time for the hide animation to end, and for a second close to show up in the count if
    // the timer fired again.
    StepSeconds(1.0);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(closes, 1);
    // The warning would mean that Deactivate was called again for a dialog no longer in the list.
    EXPECT_FALSE(Warned("Deactivate no contain dialog."));
}

TEST_F(UiKitTest, WaitingDialogStaysOpenWhileTheTimeScaleIsZero) {
    WaitingDialog* d = Get<WaitingDialog>();
    d->Activate();
    engine::Time::SetTimeScale(0.0f);
    // Twice the normal limit passes, but at scale zero the dialog's own wait does not advance.
    StepSeconds(20.0);
    EXPECT_TRUE(d->IsListed());
    EXPECT_FALSE(d->IsClosing());
}

// ---- FloatingWindow ----

TEST_F(UiKitTest, ToastTimings) {
    struct Sample {
        double at;  // seconds after the (last) Show
        bool shown;
    };
    struct Case {
        const char* name;
        float duration;  // < 0: standard hold
        std::vector<Sample> samples;
    };
    // The total is the hold plus half a second of fading out. The standard toast is gone about 1.0
    // s after Show, and a two-second one about 2.5 s after it.
    const Case cases[] = {
        {"standard hold", -1.0f, {{0.1, true}, {0.95, true}, {1.1, false}}},
        {"two seconds", 2.0f, {{1.0, true}, {2.4, true}, {2.6, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloatingWindow* toast = FloatingWindow::Instance();
        ASSERT_NE(toast, nullptr);
        if (c.duration < 0)
            toast->Show("hello");
        else
            toast->Show("hello", c.duration);
        double now = 0;
        for (const Sample& s : c.samples) {
            // Sample times count from Show, so only the difference is stepped: 0.1, then 0.85,
            // then 0.15 for the first case.
            StepSeconds(s.at - now);
            now = s.at;
            EXPECT_EQ(toast->IsShowing(), s.shown) << "at " << s.at;
        }
    }
}

TEST_F(UiKitTest, ToastFadesInOverHalfASecondAndHoldsFromTheStartOfTheFade) {
    FloatingWindow* toast = FloatingWindow::Instance();
    toast->Show("hi");
    // Half of the fade-in. The bounds are wide because only a partly visible toast matters here,
    // not the shape of the curve.
    StepSeconds(0.25);
    const float halfway = toast->_mainGroup->alpha();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.99f);
    StepSeconds(0.2);
    EXPECT_GT(toast->_mainGroup->alpha(), 0.9f);  // fading out from 0.5 s on
    // 0.8 s in all. The hold began together with the fade-in, so the toast is already well into
    // fading out.
    StepSeconds(0.35);
    EXPECT_LT(toast->_mainGroup->alpha(), 0.9f);
}

TEST_F(UiKitTest, ASecondToastReplacesTheFirstAndRestartsTheTiming) {
    FloatingWindow* toast = FloatingWindow::Instance();
    toast->Show("first");
    StepSeconds(0.3);
    toast->Show("second");
    // The new toast starts again from transparent instead of carrying on from the alpha the first
    // had reached.
    EXPECT_FLOAT_EQ(toast->_mainGroup->alpha(), 0.0f);
    EXPECT_EQ(toast->_text->text(), "second");
    // 1.2 s after the first toast but 0.9 s after the second. On the first one's timing it would
    // already be gone.
    StepSeconds(0.9);
    EXPECT_TRUE(toast->IsShowing());
    StepSeconds(0.2);
    EXPECT_FALSE(toast->IsShowing());
}

// ---- TransitionManager ----

TEST_F(UiKitTest, TransitionTimings) {
    struct Case {
        const char* name;
        bool black;
        bool withSecondAction;
    };
    for (const Case c : {Case{"black", true, false}, Case{"white with a second action", false, true}}) {
        SCOPED_TRACE(c.name);
        TransitionManager* t = TransitionManager::Instance();
        ASSERT_NE(t, nullptr);
        int covered = 0, cleared = 0;
        // Covers for 0.5 s, runs the first action, uncovers for 0.5 s and then runs the second. A
        // null second action is allowed, as the black case shows.
        t->Transition(0.5f, [&] { ++covered; }, 0.5f,
                      c.withSecondAction ? TransitionManager::Action([&] { ++cleared; }) : nullptr, c.black);
        engine::Image* image = t->_transitionImage.get();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(image->color().a, 0.0f);
        StepSeconds(0.25);
        EXPECT_EQ(covered, 0);
        EXPECT_GT(image->color().a, 0.0f);
        EXPECT_LT(image->color().a, 1.0f);
        // 0.55 s in all, just past the end of the covering, so the first action has run once.
        StepSeconds(0.3);
        EXPECT_EQ(covered, 1);
        EXPECT_FLOAT_EQ(image->color().r, c.black ? 0.0f : 1.0f);
        // 1.15 s in all, past the whole second; the image is switched off and transparent again,
        // ready for the next pass.
        StepSeconds(0.6);
        EXPECT_EQ(covered, 1);
        EXPECT_EQ(cleared, c.withSecondAction ? 1 : 0);
        EXPECT_FALSE(image->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    }
}

TEST_F(UiKitTest, ATransitionStartedDuringAnotherEndsItsFadesAndRunsEachActionAtMostOnce) {
    TransitionManager* t = TransitionManager::Instance();
    int firstCovered = 0, firstCleared = 0, secondCovered = 0, secondCleared = 0;
    t->Transition(0.5f, [&] { ++firstCovered; }, 0.5f, [&] { ++firstCleared; }, true);
    // Less than the 0.5 s of covering, so the first transition is replaced before either of its
    // actions has come due, and both are dropped.
    StepSeconds(0.3);
    t->Transition(0.5f, [&] { ++secondCovered; }, 0.5f, [&] { ++secondCleared; }, true);
    StepSeconds(3.0);
    EXPECT_EQ(firstCovered, 0);
    EXPECT_EQ(firstCleared, 0);
    EXPECT_EQ(secondCovered, 1);
    EXPECT_EQ(secondCleared, 1);
    EXPECT_FALSE(t->IsRunning());

    // Started again from its own cover action: the new one owns the image.
    int inner = 0;
    // The inner transition starts while the outer one is still inside its cover action. The outer
    // must then not go on to uncover, or two fades would drive one image.
    t->Transition(0.2f, [&] { t->Transition(0.2f, [&] { ++inner; }, 0.2f, nullptr, true); }, 0.2f, nullptr, true);
    StepSeconds(2.0);
    EXPECT_EQ(inner, 1);
    EXPECT_FALSE(t->IsRunning());
}

TEST_F(UiKitTest, TheUncoveringFinishesInTheSceneTheActionLoaded) {
    TransitionManager* t = TransitionManager::Instance();
    int cleared = 0;
    // The scene changes while the screen is covered. The second action running afterwards shows
    // that the fade outlived the scene it began in.
    t->Transition(0.5f, [] { engine::SceneManager::LoadScene("B"); }, 0.5f, [&] { ++cleared; }, true);
    StepSeconds(1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(t->IsRunning());
}

}  // namespace
