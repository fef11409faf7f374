// The screen manager's layers: show, cover, release, the back key, the cache
// and the captured background.
#include "ShellTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

using namespace shell_test;
using Quillet::UIManager;

namespace {

// The screens write their callbacks into one shared log as "name.event". Take() returns that log
// and empties it, so each check sees what happened since the last one; a bare Take() throws away
// the events of the setup. A layer holds a chain of frames: a plain show adds to the top frame, an
// overlapping show covers it with a new one.
class ScreenStacks : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : {"A", "B", "C", "D"}) RegisterScreen(name);
        BuildShell();
        Frame();
    }
    static float AlphaOf(const Quillet::UIController* screen) {
        auto* group = screen->gameObject()->GetComponent<engine::CanvasGroup>();
        // Without a CanvasGroup nothing dims the screen, so it counts as fully visible.
        return group ? group->alpha() : 1.0f;
    }
};

TEST_F(ScreenStacks, ANewScreenIsActivatedBeforeItStartsAndAShowOfTheTopScreenChangesNothing) {
    RecordingScreen* a = Show("A");
    ASSERT_NE(a, nullptr);
    // Both callbacks have run by the time Show returns, with no frame in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Active", "A.Start"}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(a->IsStarted());
    EXPECT_EQ(a->transform()->parent(), manager_->UILayers()[0].get());
    auto* rect = static_cast<engine::RectTransform*>(a->transform());
    // Anchors from 0,0 to 1,1 stretch the screen over its whole layer.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    auto* canvas = a->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), manager_->CameraUI());

    // Shown without overlap, so B joins A's frame and A is not deactivated.
    RecordingScreen* b = Show("B");
    Take();
    EXPECT_EQ(Show("A"), a);  // moves to the end of the same frame
    EXPECT_TRUE(Take().empty());
    // The records run from bottom to top, and the last one is the screen on top. The sibling order
    // below has to agree with it.
    const auto& records = manager_->VisibleUIs()[0]->ActiveControllers;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Controller.get(), b);
    EXPECT_EQ(records[1].Controller.get(), a);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), a->transform()->parent()->childCount() - 1);
    EXPECT_EQ(FrameCount(0), 1);
}

TEST_F(ScreenStacks, OverlappingShowsStackFramesAndReleasesUncoverThemInOrder) {
    RecordingScreen* a = Show("A");
    RecordingScreen* b = Show("B", true);
    RecordingScreen* c = Show("C", true);
    EXPECT_EQ(FrameCount(0), 3);
    // Each overlapping show first deactivates the covered screen and then activates the new one,
    // so two screens are not active at once in between.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Active", "A.Start", "A.Deactive", "B.Active", "B.Start",
                                                "B.Deactive", "C.Active", "C.Start"}));
    EXPECT_EQ(AlphaOf(a), 0.0f);
    EXPECT_EQ(AlphaOf(b), 0.0f);
    // A covered screen stays in the chain but does not count as active.
    EXPECT_FALSE(manager_->IsActive(a));
    EXPECT_TRUE(manager_->IsActiveOnTop(c));

    // Only the top frame hears its refresh.
    const int before = a->refreshes;
    Frame();
    EXPECT_EQ(a->refreshes, before);
    EXPECT_GT(c->refreshes, 0);

    // With false the instance is kept in the cache, which is why b can still be read after its own
    // release below.
    manager_->ReleaseUI(c, false);
    // The released screen hears its removal before the one below is activated. B gets no second
    // Start, since being covered did not end its run.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Removed", "B.Active"}));
    EXPECT_EQ(AlphaOf(b), 1.0f);
    EXPECT_EQ(FrameCount(0), 2);
    manager_->ReleaseUI(b, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Removed", "A.Active"}));
    EXPECT_EQ(FrameCount(0), 1);
    EXPECT_TRUE(manager_->IsActiveOnTop(a));
    EXPECT_FALSE(b->gameObject()->activeSelf());  // kept for the next show
    EXPECT_EQ(manager_->GetLoadedUI("B"), b->gameObject());
}

TEST_F(ScreenStacks, ShowingACoveredScreenWithOverlapMovesItUpWithoutASecondStart) {
    RecordingScreen* a = Show("A");
    Show("B", true);
    Take();
    EXPECT_EQ(Show("A", true), a);
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Deactive", "A.Active"}));
    EXPECT_EQ(AlphaOf(a), 1.0f);
    // The covered frame emptied and left the chain: B's frame, then A's new one.
    EXPECT_EQ(FrameCount(0), 2);
    // Entry 0 is the top frame of layer 0, and A is alone in it.
    EXPECT_EQ(manager_->VisibleUIs()[0]->ActiveControllers.size(), 1u);
}

TEST_F(ScreenStacks, TheFirstOverlappingShowDropsAnEmptyOnlyFrame) {
    Show("A", true);
    // The layer begins with one empty frame. Covering that one as well would give a count of 2 and
    // leave an empty frame to uncover later.
    EXPECT_EQ(FrameCount(0), 1);
    EXPECT_EQ(manager_->VisibleUIs()[0]->HiddenData, nullptr);
}

TEST_F(ScreenStacks, AScreenReleasedWhileCoveredComesBackVisible) {
    RecordingScreen* a = Show("A");
    Show("B", true);
    ASSERT_EQ(AlphaOf(a), 0.0f);
    manager_->ReleaseUI(a, false);
    // Covering had set the alpha to 0. The kept instance is used again, so the release has to undo
    // this, along with the blocked input, or the next show would bring up an invisible screen.
    EXPECT_EQ(AlphaOf(a), 1.0f);
    auto* group = a->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    Take();
    EXPECT_EQ(Show("A", true), a);
    // A.Start is back, unlike in the test above: the release ended A's run, so this show begins a
    // new one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Deactive", "A.Active", "A.Start"}));
    EXPECT_EQ(AlphaOf(a), 1.0f);
}

TEST_F(ScreenStacks, TheBackKeyReachesOnlyTheLastScreenOfTheHighestFilledLayer) {
    // With no screen on any layer the key is still logged, but no screen hears it.
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Logged("code ====== : True"));
    EXPECT_TRUE(Logged("layer : 0"));
    EXPECT_TRUE(Take().empty());

    Show("A", false, 0);
    Show("B", false, 3);
    // B and C share the frame of layer 3, and C is last in it at index 1, the number logged below.
    // B under it and A on layer 0 hear nothing.
    Show("C", false, 3);
    Take();
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    // A second frame shows that one press is delivered once.
    Frame(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.Back"}));
    EXPECT_TRUE(Logged("i : 1"));
}

TEST_F(ScreenStacks, IsActiveOnTopIsFalseForAnEmptyTopFrame) {
    RecordingScreen* a = Show("A");
    // The layer keeps its frame, now without records, so the three questions below must cope with
    // a frame that has no last entry.
    manager_->ReleaseUI(a, false);
    EXPECT_FALSE(manager_->IsActiveOnTop(a));
    EXPECT_FALSE(manager_->IsActive(a));
    EXPECT_FALSE(manager_->IsVisible(a));
}

TEST_F(ScreenStacks, EachNameHasOneInstanceUntilItIsReleasedWithDestruction) {
    RecordingScreen* a = Show("A");
    manager_->ReleaseUI(a, false);
    Take();
    EXPECT_EQ(Show("A"), a);  // the kept instance, started again
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Active", "A.Start"}));
    EXPECT_TRUE(manager_->IsUILoaded("A", true));

    engine::Handle<RecordingScreen> old(a);
    // With true the instance is destroyed within the call; the handle is null before another frame
    // runs.
    manager_->ReleaseUI(a, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Removed"}));
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_FALSE(manager_->IsUILoaded("A", false));
    RecordingScreen* again = Show("A");
    ASSERT_NE(again, nullptr);
    // A new object may be given the address of the old one, so comparing pointers would prove
    // nothing.
    EXPECT_FALSE(old.SameAs(again));
    EXPECT_EQ(manager_->CachedCount(), 1);
}

TEST_F(ScreenStacks, AMissingTemplateOrAWrongTypeIsLoggedAndShowsNothing) {
    RecordingScreen* a = Show("A");
    // Asked for with overlap: the failure has to come before the current frame is covered, or A
    // would be left hidden under nothing.
    EXPECT_EQ(Show("Nowhere", true), nullptr);
    EXPECT_TRUE(Logged("no screen template at UIPrefabs/Nowhere"));
    // The template of B exists but carries a RecordingScreen, so the lookup succeeds and the type
    // check fails.
    EXPECT_EQ(manager_->ShowUIOnTop<OtherScreen>("B", 0), nullptr);
    EXPECT_TRUE(Logged("has no screen of the asked type"));
    EXPECT_TRUE(manager_->IsActiveOnTop(a));  // nothing was covered
    EXPECT_EQ(FrameCount(0), 1);
}

TEST_F(ScreenStacks, APreloadedScreenWaitsUnderLayerZeroAndKeepsItsCanvasThere) {
    manager_->PreloadUI("A", true);
    // With false an entry that is still loading counts as loaded; with true the instance has to
    // exist already.
    EXPECT_TRUE(manager_->IsUILoaded("A", false));
    EXPECT_FALSE(manager_->IsUILoaded("A", true));
    Frame(3);
    ASSERT_TRUE(manager_->IsUILoaded("A", true));
    engine::GameObject* made = manager_->GetLoadedUI("A");
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->transform()->parent(), manager_->UILayers()[0].get());
    EXPECT_TRUE(manager_->CheckAndLoadUI("A", false));
    EXPECT_EQ(made->GetComponent<engine::Canvas>()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);

    RecordingScreen* a = Show("A");
    EXPECT_EQ(a->gameObject(), made);
    // The instance already waits under layer 0, so a show there leaves its canvas as it was. The
    // move to layer 2 below is what switches the mode.
    EXPECT_EQ(made->GetComponent<engine::Canvas>()->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    manager_->ReleaseUI(a, false);
    Show("A", false, 2);  // another layer: placed there and pointed at the UI camera
    EXPECT_EQ(made->GetComponent<engine::Canvas>()->renderMode(), engine::RenderMode::ScreenSpaceCamera);

    // Answers false but starts the load, so the same question is answered with true three frames
    // later.
    EXPECT_FALSE(manager_->CheckAndLoadUI("B", true));
    Frame(3);
    EXPECT_TRUE(manager_->CheckAndLoadUI("B", false));
}

TEST_F(ScreenStacks, CleaningTheCacheDestroysTheListedScreensAndForgetsEveryEntry) {
    RecordingScreen* a = Show("A");
    manager_->PreloadUI("B", false);
    engine::Handle<RecordingScreen> handle(a);
    manager_->StartRoutine(manager_->CleanCachedUIInstances({"A"}));
    Frame(2);
    EXPECT_EQ(handle.get(), nullptr);
    // B was not in the list and is forgotten all the same: the list chooses what is destroyed, not
    // which entries leave the cache.
    EXPECT_EQ(manager_->CachedCount(), 0);

    manager_->PreloadUI("C", false);
    manager_->StartRoutine(manager_->CleanCachedUIInstances({}));
    // No frame runs before this check, so with nothing to destroy the routine empties the cache as
    // soon as it starts.
    EXPECT_EQ(manager_->CachedCount(), 0);
}

TEST_F(ScreenStacks, ReleasingALayerDestroysItsScreensAndLeavesOneEmptyFrame) {
    engine::Handle<RecordingScreen> a(Show("A"));
    engine::Handle<RecordingScreen> b(Show("B", true));
    Take();
    manager_->ReleaseAllUIInstances(0);
    // Screens go from the top down, and A is not activated between the two removals although B no
    // longer covers it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.Removed", "A.Removed"}));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(FrameCount(0), 1);
    EXPECT_EQ(manager_->CachedCount(), 0);
}

TEST_F(ScreenStacks, AnOverlayShowCapturesTheBackgroundAndReleaseReturnsItToThePool) {
    auto* sceneCamera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // A plain red gives the captured picture a colour that can be checked by pixel.
    sceneCamera->backgroundColor = {1, 0, 0, 1};
    RecordingScreen* a = Show("A");
    Take();
    RecordingScreen* shown = nullptr;
    manager_->ShowUIWithOverlayBackgroundAsync<RecordingScreen>("B", [&](RecordingScreen* s) {
        shown = s;
        // Written into the same log as the screens, which fixes the callback's place: after
        // B.Active and before B.Start, so a caller can still fill the screen before it starts.
        Calls().push_back("created");
    });
    EXPECT_EQ(shown, nullptr);  // at the end of the frame
    Frame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Deactive", "B.Active", "created", "B.Start"}));
    auto frame = manager_->VisibleUIs()[0];
    engine::RawImage* background = frame->Background.get();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->transform()->parent(), shown->transform());
    // The first child of the new screen, with the screen's other children after it.
    EXPECT_EQ(background->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(background->gameObject()->activeInHierarchy());
    // The capture is made at half the screen's width.
    EXPECT_EQ(background->texture()->Width(), engine::Screen::width() / 2);
    // The picture holds what the scene camera showed.
    EXPECT_EQ(background->texture()->GetPixel(10, 10), (engine::Color32{255, 0, 0, 255}));

    // The screen is destroyed while the picture was its child, so the picture has to be taken out
    // first. It then waits inactive under layer 0, and the raw pointer stays good for the checks
    // below.
    manager_->ReleaseUI(shown, true);
    EXPECT_EQ(frame->Background.get(), nullptr);
    EXPECT_EQ(manager_->PooledBackgroundCount(), 1);
    EXPECT_FALSE(background->gameObject()->activeSelf());
    EXPECT_EQ(background->transform()->parent(), manager_->UILayers()[0].get());
    EXPECT_TRUE(manager_->IsActiveOnTop(a));
    EXPECT_EQ(AlphaOf(a), 1.0f);
}

TEST_F(ScreenStacks, AScreenStretchedOverItsLayerCoversTheScreenInPixels) {
    RecordingScreen* a = Show("A");
    Frame();
    const engine::Rect r = manager_->GetScreenRect(static_cast<engine::RectTransform*>(a->transform()), false);
    EXPECT_NEAR(r.x, 0, 0.5f);
    EXPECT_NEAR(r.y, 0, 0.5f);
    // The half pixel allows for rounding in the conversion to pixels.
    EXPECT_NEAR(r.width, engine::Screen::width(), 0.5f);
    EXPECT_NEAR(r.height, engine::Screen::height(), 0.5f);
    EXPECT_TRUE(manager_->IsVisible(a));
    EXPECT_TRUE(manager_->IsVisibleOnTop(a));
}

TEST_F(ScreenStacks, TheUIInteractableSwitchTurnsPointersOff) {
    EXPECT_TRUE(manager_->IsUIInteractable());
    manager_->SetUIInteractable(false);
    EXPECT_FALSE(manager_->IsUIInteractable());
    // The switch acts on the engine's own pointer flag, which is not tied to this manager; the
    // test turns it on again before it ends.
    EXPECT_FALSE(engine::Pointers::IsEnabled());
    manager_->SetUIInteractable(true);
    EXPECT_TRUE(engine::Pointers::IsEnabled());
}

}  // namespace
