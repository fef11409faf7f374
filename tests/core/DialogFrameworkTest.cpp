// Dialog framework: loading once from templates, stacking by sorting order,
// animated and immediate closes, showing again during a hide, and what a scene
// load does to a dialog that is closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/DialogManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using Pellam::Dialog::Dialog;
using Pellam::Dialog::DialogManager;

namespace {

// The dialog used where the kind does not matter. It counts AwakeHandle calls, which shows whether
// a dialog was loaded once or afresh.
class AnimatedDialog : public Dialog {
    GF_COMPONENT(AnimatedDialog, "Test.AnimatedDialog")
public:
    int awakeHandled = 0;
    void AwakeHandle() override { ++awakeHandled; }
};
class SecondDialog : public Dialog {
    GF_COMPONENT(SecondDialog, "Test.SecondDialog")
};
class PlainDialog : public Dialog {
    GF_COMPONENT(PlainDialog, "Test.PlainDialog")
};
class TopDialog : public Dialog {
    GF_COMPONENT(TopDialog, "Test.TopDialog")
};
class QuickDialog : public Dialog {
    GF_COMPONENT(QuickDialog, "Test.QuickDialog")
};
// Its template is registered without the "Test." prefix, so it can be found just by the second
// path that is tried.
class ShortNamedDialog : public Dialog {
    GF_COMPONENT(ShortNamedDialog, "Test.ShortNamedDialog")
};
// Has no template at all, to bring out the failed load.
class MissingDialog : public Dialog {
    GF_COMPONENT(MissingDialog, "Test.MissingDialog")
};

// The defaults describe an ordinary animated dialog; a registration names just what differs.
struct Options {
    bool animator = true;
    bool quick = false;
    bool top = false;
    bool closeButton = false;
};

// Registers a builder, not a dialog: it runs later, when the manager first asks for the type. The
// options are captured by value because the argument is gone by then.
template <class T>
void RegisterDialog(const std::string& path, Options o) {
    engine::Templates::Register(path, [o] {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine::TypeOf<T>().shortName);
        engine::GameObject* root = canvas->gameObject();
        T* dialog = root->AddComponent<T>();
        engine::GameObject* panel = engine::UiFactory::CreateRect("Panel", root, {0, 0}, {600, 400})->gameObject();
        // The animator sits on the panel, not on the root. Leaving _animator unset is what makes a
        // dialog close without a delay.
        if (o.animator) dialog->_animator = panel->AddComponent<engine::Animator>("Dialog");
        dialog->_quickHide = o.quick;
        dialog->_showTopside = o.top;
        if (o.closeButton) dialog->_closeButtons.push_back(engine::UiFactory::CreateButton("Close", panel, "X", {0, 0}));
        return root;
    });
}

// Sets up a dialog manager, a job runner and one template per dialog type. The templates are
// registered after the base set-up, which clears the template registry.
class DialogTest : public core_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        MonoSingleton<DialogManager>::ResetForNewRun();
        // The runner either survives scene loads or goes away with its scene. The scene load tests
        // at the end run with both.
        if (persistentRunner_) {
            engine::GameObject* kept = engine::GameObject::Create("Kept");
            kept->AddComponent<JobManager>();
            engine::SceneManager::DontDestroyOnLoad(kept);
        } else {
            engine::GameObject::Create("SceneRunner")->AddComponent<JobManager>();
        }
        engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        RegisterDialog<AnimatedDialog>("Dialogs/Test.AnimatedDialog", {});
        RegisterDialog<SecondDialog>("Dialogs/Test.SecondDialog", {});
        RegisterDialog<PlainDialog>("Dialogs/Test.PlainDialog", {.animator = false});
        RegisterDialog<TopDialog>("Dialogs/Test.TopDialog", {.top = true});
        RegisterDialog<QuickDialog>("Dialogs/Test.QuickDialog", {.quick = true, .closeButton = true});
        RegisterDialog<ShortNamedDialog>("Dialogs/ShortNamedDialog", {});
        changes_ = Manager()->OnDialogChanged.Add([this] { ++dialogChanges_; });
    }
    void TearDown() override {
        // The subscription's callback points into this fixture, so it is dropped while the manager
        // is still there and before the engine is shut down.
        changes_.Reset();
        SceneTest::TearDown();
        MonoSingleton<DialogManager>::ResetForNewRun();
    }

    static DialogManager* Manager() { return DialogManager::Instance(); }
    template <class T>
    static T* Get() {
        return Manager()->GetDialog<T>();
    }
    // The order is read from the canvas on the dialog's root; a closed dialog reads 0.
    static int Order(const Dialog* d) {
        return d->gameObject()->GetComponent<engine::Canvas>()->sortingOrder();
    }
    static bool Shown(const Dialog* d) { return d->gameObject()->activeSelf(); }
    int ErrorsContaining(const std::string& part) const {
        int n = 0;
        for (const auto& e : errors_) n += e.find(part) != std::string::npos;
        return n;
    }

    bool persistentRunner_ = true;
    int dialogChanges_ = 0;
    engine::Subscription changes_;
};

// Asking for a dialog loads it but does not show it: it hangs under the manager, inactive and
// unlisted. A second request returns the same object without another AwakeHandle.
TEST_F(DialogTest, LoadsEachTypeOnceHiddenAndReturnsTheSameInstance) {
    AnimatedDialog* first = Get<AnimatedDialog>();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(first->IsListed());
    EXPECT_EQ(first->awakeHandled, 1);
    EXPECT_EQ(first->gameObject()->parent(), Manager()->gameObject());
    EXPECT_EQ(Get<AnimatedDialog>(), first);
    EXPECT_EQ(first->awakeHandled, 1);
    EXPECT_EQ(Manager()->PoolCount(), 1);
    EXPECT_TRUE(Manager()->ContainDialog("Test.AnimatedDialog"));
    EXPECT_FALSE(Manager()->IsActive<AnimatedDialog>());
}

TEST_F(DialogTest, FallsBackToTheShortNameAndReportsAMissingTemplateWithBothPaths) {
    EXPECT_NE(Get<ShortNamedDialog>(), nullptr);

    EXPECT_EQ(Get<MissingDialog>(), nullptr);
    // The full type name is tried first, then the short one. Neither path contains the other, so
    // each count stands for one mention. A failed load leaves nothing in the pool.
    EXPECT_EQ(ErrorsContaining("Dialogs/Test.MissingDialog"), 1);
    EXPECT_EQ(ErrorsContaining("Dialogs/MissingDialog"), 1);
    EXPECT_FALSE(Manager()->ContainDialog("Test.MissingDialog"));
}

TEST_F(DialogTest, SortingOrdersStackAndReturnToTheStartWhenNoDialogIsListed) {
    AnimatedDialog* a = Get<AnimatedDialog>();
    PlainDialog* plain = Get<PlainDialog>();
    TopDialog* top = Get<TopDialog>();
    SecondDialog* b = Get<SecondDialog>();

    // The counter starts at 100 and is raised before use, so the first dialog gets 101 and the
    // next 102. Closing the second resets its own order to 0 but leaves the counter, so the
    // topside dialog moves it to 103 while itself taking 900, and the last one gets 104.
    a->Activate();
    EXPECT_EQ(Order(a), 101);
    plain->Activate();
    EXPECT_EQ(Order(plain), 102);
    plain->Deactivate();  // closing never lowers the counter while others are listed
    EXPECT_EQ(Order(plain), 0);
    top->Activate();
    EXPECT_EQ(Order(top), 900);
    EXPECT_EQ(Manager()->NowSortingOrder, 103);  // on top, yet the counter moved
    b->Activate();
    EXPECT_EQ(Order(b), 104);
    EXPECT_EQ(DialogManager::ListActiveDialog.size(), 3u);

    // With the list empty the counter goes back to 100, so numbers do not climb through a long
    // session.
    Manager()->HideAllDialog();
    EXPECT_TRUE(DialogManager::ListActiveDialog.empty());
    EXPECT_EQ(Manager()->NowSortingOrder, 100);
    a->Activate();
    EXPECT_EQ(Order(a), 101);
}

TEST_F(DialogTest, ClearAllDialogKeepsShownDialogsAndResetsTheCounterOnlyWhenThePoolEmpties) {
    AnimatedDialog* a = Get<AnimatedDialog>();
    Get<SecondDialog>();
    Get<PlainDialog>();
    a->Activate();

    // Three dialogs are loaded and one is shown. The two hidden ones are removed, and the counter
    // stays at 101 because the shown one still uses that order.
    Manager()->ClearAllDialog();
    Step();
    EXPECT_EQ(Manager()->PoolCount(), 1);
    EXPECT_EQ(Get<AnimatedDialog>(), a);
    EXPECT_EQ(Manager()->NowSortingOrder, 101);

    // Hidden at once, the last dialog may go too. The pool is now empty and the counter is back at
    // 100, so the next request builds a new object whose AwakeHandle count starts over.
    a->DeactivateDirectly();
    Manager()->ClearAllDialog();
    Step();
    EXPECT_EQ(Manager()->PoolCount(), 0);
    EXPECT_EQ(Manager()->NowSortingOrder, 100);
    AnimatedDialog* fresh = Get<AnimatedDialog>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->awakeHandled, 1);  // loaded afresh
}

TEST_F(DialogTest, AnAnimatedCloseRunsOnCloseAtOnceAndHidesAfterItsDelay) {
    struct Case {
        const char* name;
        bool quick;
        float delay;
    };
    // The state is checked 0.05 s on either side of the delay: the quick dialog is still there at
    // 0.15 s and gone at 0.25 s, the normal one at 0.45 s and 0.55 s.
    for (const Case c : {Case{"normal", false, 0.5f}, Case{"quick", true, 0.2f}}) {
        SCOPED_TRACE(c.name);
        Dialog* d = c.quick ? static_cast<Dialog*>(Get<QuickDialog>()) : Get<AnimatedDialog>();
        d->Activate();
        bool activeWhenClosed = false;
        int closes = 0;
        d->OnClose = [&] {
            ++closes;
            activeWhenClosed = d->gameObject()->activeSelf();
        };
        // Taken just before the close, so the difference measures the close alone. The change is
        // announced once, when the dialog leaves the list.
        const int before = dialogChanges_;
        d->Deactivate();
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(activeWhenClosed);
        EXPECT_TRUE(d->IsClosing());
        StepSeconds(c.delay - 0.05);
        EXPECT_TRUE(Shown(d));
        EXPECT_TRUE(d->IsListed());
        StepSeconds(0.1);
        EXPECT_FALSE(Shown(d));
        EXPECT_FALSE(d->IsListed());
        EXPECT_EQ(Order(d), 0);
        EXPECT_EQ(dialogChanges_, before + 1);
        EXPECT_EQ(closes, 1);
        // The handler serves one closing and is then cleared, so it has to be set again for the
        // next showing.
        EXPECT_FALSE(static_cast<bool>(d->OnClose));
    }
}

// The order is the reverse of the animated case: there the handler still sees an active dialog,
// here the object is already inactive when the handler runs.
TEST_F(DialogTest, WithoutAnAnimatorTheDialogIsGoneBeforeOnCloseRuns) {
    PlainDialog* d = Get<PlainDialog>();
    d->Activate();
    bool activeWhenClosed = true;
    d->OnClose = [&] { activeWhenClosed = d->gameObject()->activeSelf(); };
    d->Deactivate();
    EXPECT_FALSE(activeWhenClosed);
    EXPECT_FALSE(d->IsListed());
}

// No frame is stepped after the press. Deactivate on this same type takes 0.2 s, so the button
// must be using the immediate close.
TEST_F(DialogTest, AQuickHideCloseButtonClosesAtOnce) {
    QuickDialog* d = Get<QuickDialog>();
    d->Activate();
    d->_closeButtons.front()->Press();
    EXPECT_FALSE(Shown(d));
    EXPECT_FALSE(d->IsListed());
}

TEST_F(DialogTest, ShowingAgainDuringTheHideCancelsTheRemoval) {
    AnimatedDialog* d = Get<AnimatedDialog>();
    SecondDialog* other = Get<SecondDialog>();
    d->Activate();
    other->Activate();
    d->Deactivate();
    StepSeconds(0.2);
    // Dropped so that the check below sees just what the second Activate logs.
    warnings_.clear();
    d->Activate();
    EXPECT_FALSE(Warned("Activate too many times."));
    EXPECT_FALSE(d->IsClosing());
    // The two dialogs held 101 and 102, so showing the first again gives it 103 and moves it to
    // the end of the active list, above the other.
    EXPECT_EQ(Order(d), 103);  // back on top of the stack
    EXPECT_EQ(DialogManager::ListActiveDialog.back().get(), d);
    // Runs well past the 0.5 s at which the first close would have removed the dialog.
    StepSeconds(1.0);
    EXPECT_TRUE(Shown(d));
    EXPECT_TRUE(d->IsListed());

    // Shown and not closing: a second activation only warns.
    d->Activate();
    EXPECT_TRUE(Warned("Activate too many times."));
    EXPECT_EQ(Order(d), 103);
}

// The second Deactivate finds the dialog still listed and closing, so it does nothing and gives no
// warning. DeactivateDirectly then ends the hide at once without running OnClose again.
TEST_F(DialogTest, ASecondCloseWhileClosingIsIgnoredAndAnImmediateCloseCutsTheHideShort) {
    AnimatedDialog* d = Get<AnimatedDialog>();
    d->Activate();
    int closes = 0;
    d->OnClose = [&] { ++closes; };
    d->Deactivate();
    d->Deactivate();
    EXPECT_FALSE(Warned("Deactivate no contain dialog."));
    EXPECT_EQ(closes, 1);

    d->DeactivateDirectly();
    EXPECT_FALSE(Shown(d));
    // Shown again at once: the cancelled removal must not hide it later.
    d->Activate();
    StepSeconds(1.0);
    EXPECT_TRUE(Shown(d));
    EXPECT_TRUE(d->IsListed());
    EXPECT_EQ(closes, 1);
}

// A loaded dialog that was not activated is not in the list, so both kinds of close just warn: no
// handler runs and no change is announced.
TEST_F(DialogTest, ClosingADialogThatIsNotShownWarnsAndChangesNothing) {
    AnimatedDialog* d = Get<AnimatedDialog>();
    int closes = 0;
    d->OnClose = [&] { ++closes; };
    d->Deactivate();
    d->DeactivateDirectly();
    EXPECT_TRUE(Warned("Deactivate no contain dialog."));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dialogChanges_, 0);
}

TEST_F(DialogTest, TheRemovalWaitsWhileTheTimeScaleIsZero) {
    AnimatedDialog* d = Get<AnimatedDialog>();
    d->Activate();
    engine::Time::SetTimeScale(0.0f);
    d->Deactivate();
    StepSeconds(2.0);
    EXPECT_TRUE(d->IsListed());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.6);
    EXPECT_FALSE(d->IsListed());
}

class DialogSceneLoadTest : public DialogTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Must be set before the base set-up, which reads it to decide where the job runner goes.
        persistentRunner_ = GetParam();
        DialogTest::SetUp();
    }
};

// The scene changes while the removal is pending. When the runner belongs to the old scene it goes
// away with it, yet the dialog must still end up hidden and unlisted, with the counter back at
// 100.
TEST_P(DialogSceneLoadTest, ASceneLoadDuringTheHideStillHidesTheDialog) {
    AnimatedDialog* d = Get<AnimatedDialog>();
    d->Activate();
    d->Deactivate();
    engine::SceneManager::LoadScene("B");
    StepSeconds(1.0);
    ASSERT_NE(Get<AnimatedDialog>(), nullptr);
    EXPECT_FALSE(d->IsListed());
    EXPECT_FALSE(Shown(d));
    EXPECT_TRUE(DialogManager::ListActiveDialog.empty());
    EXPECT_EQ(Manager()->NowSortingOrder, 100);
}

// The name generator turns the flag into a readable suffix, so a failure tells which runner was in
// use.
INSTANTIATE_TEST_SUITE_P(Runner, DialogSceneLoadTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "KeptRunner" : "SceneRunner"; });

}  // namespace
