// Raycast order, clicks, drags and drag cancellation.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// One list shared by all probes, so the order of calls between probes can be compared, and the
// entries of a destroyed probe can still be read. Being static, it outlives each test; SetUp
// empties it.
std::vector<std::string>& Log_() {
    static std::vector<std::string> calls;
    return calls;
}

// Records the pointer events it hears (and OnDisable, to check ordering).
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
    GF_COMPONENT(Probe, "Test.Probe")
public:
    // Prefix of each log entry: with label "p", a press is logged as "p.down".
    std::string label = "probe";
    bool lastCancelled = false;
    int lastPointer = -1;
    void OnPointerDown(PointerEventData& e) override { Rec("down", e); }
    void OnPointerUp(PointerEventData& e) override { Rec("up", e); }
    void OnPointerClick(PointerEventData& e) override { Rec("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Rec("begin", e); }
    void OnDrag(PointerEventData& e) override { Rec("drag", e); }
    // The cancelled flag is written into the entry itself, so a test can tell a cancelled drag
    // from a finished one without touching the probe, which may be gone by then.
    void OnEndDrag(PointerEventData& e) override {
        lastCancelled = e.cancelled;
        Rec(e.cancelled ? "end-cancelled" : "end", e);
    }

protected:
    // Goes into the same list as the pointer events; that is what lets a test see whether a drag
    // ended before or after the disable.
    void OnDisable() override { Log_().push_back(label + ".disable"); }

private:
    void Rec(const char* what, const PointerEventData& e) {
        lastPointer = e.pointerId;
        Log_().push_back(label + "." + what);
    }
};

// Screen centre of the 1080 x 1920 reference screen (origin bottom-left).
constexpr Vector2 kCentre{540, 960};

// The position is the offset of the panel's centre from its parent's centre: {300, 0} with size
// {200, 200} on a full-screen canvas covers x 740 to 940.
Image* Panel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    return UiFactory::CreateImage(name, parent, "", pos, size);
}

Probe* ProbeOn(GameObject* o, const std::string& label) {
    Probe* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}

}  // namespace

class Pointer : public ui_test::UiTest {
protected:
    // The base fixture is set up first, so anything logged on the way is dropped together with
    // what the previous test left behind.
    void SetUp() override {
        UiTest::SetUp();
        Log_().clear();
    }
    // Copies the log and empties it, so each check sees only the events since the last call.
    std::vector<std::string> Take() {
        auto out = Log_();
        Log_().clear();
        return out;
    }
};

// Along the row at y 960, Under covers x 340 to 740, OnHigh 440 to 640, and First, Later and Ghost
// all 740 to 940. The three points probed are x 540, 690 and 890.
TEST_F(Pointer, TopmostTargetWinsByCanvasOrderThenHierarchy) {
    Canvas* low = UiFactory::CreateCanvas("Low", 0);
    Canvas* high = UiFactory::CreateCanvas("High", 5);
    Image* under = Panel("Under", low->gameObject(), {0, 0}, {400, 400});
    Image* onHigh = Panel("OnHigh", high->gameObject(), {0, 0}, {200, 200});
    Image* first = Panel("First", low->gameObject(), {300, 0}, {200, 200});
    Image* later = Panel("Later", low->gameObject(), {300, 0}, {200, 200});
    Image* ghost = Panel("Ghost", high->gameObject(), {300, 0}, {200, 200});
    ghost->raycastTarget = false;  // not a target: never blocks

    EXPECT_EQ(Pointers::RaycastUI(kCentre), onHigh->gameObject());
    EXPECT_EQ(Pointers::RaycastUI(kCentre + Vector2{150, 0}), under->gameObject());
    // Three panels overlap here. Ghost is on the higher canvas but is no target, and of the two
    // siblings the one added later lies on top.
    EXPECT_EQ(Pointers::RaycastUI(kCentre + Vector2{350, 0}), later->gameObject());
    (void)first;

    // A canvas group that does not block raycasts lets pointers through its subtree.
    high->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Pointers::RaycastUI(kCentre), under->gameObject());

    // Sorting order decides between root canvases, whatever their creation order.
    high->SetSortingOrder(-1);
    // Blocking is switched back on so that only the sorting order, -1 against 0, can explain why
    // Under still wins.
    high->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(Pointers::RaycastUI(kCentre), under->gameObject());
}

// The blocker fills the canvas and is created after Below, so it lies above it. The hole spans x
// 490 to 590: the centre at 540 falls through to Below, while x 740 is outside the hole and hits
// the blocker, although Below extends there too.
TEST_F(Pointer, ClipHoleLetsPointersReachWhatIsBelow) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Image* below = Panel("Below", c->gameObject(), {0, 0}, {800, 800});
    RectTransform* blockerRt = UiFactory::CreateStretched("Blocker", c->gameObject());
    auto* blocker = blockerRt->gameObject()->AddComponent<RaycastGraphic>();
    RectTransform* hole = UiFactory::CreateRect("Hole", c->gameObject(), {0, 0}, {100, 100});
    blocker->SetHole(hole);
    EXPECT_EQ(Pointers::RaycastUI(kCentre), below->gameObject());
    EXPECT_EQ(Pointers::RaycastUI(kCentre + Vector2{200, 0}), blockerRt->gameObject());
}

TEST_F(Pointer, ClickNeedsDownAndUpOnTheElementWithinTheSlop) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Button* b = UiFactory::CreateButton("B", c->gameObject(), "Go", {0, 0}, {400, 200});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    Down(kCentre);
    Up(kCentre + Vector2{9, 0});
    EXPECT_EQ(clicks, 2);
    Down(kCentre);
    Move(kCentre + Vector2{40, 0});
    // x 580 is still over the button, which spans 340 to 740, so it is the distance moved that
    // loses the click, not leaving the element.
    Up(kCentre + Vector2{40, 0});
    EXPECT_EQ(clicks, 2);  // moved beyond 10 reference pixels
    b->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    // Restored so that the next missed click can only come from the canvas group above the button.
    b->SetInteractable(true);
    c->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, ButtonRunsBoundListenersFirstAndRemoveAllKeepsThem) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Button* b = UiFactory::CreateButton("B", c->gameObject(), "Go", {0, 0}, {400, 200});
    std::vector<std::string> order;
    const int r1 = b->onClick.AddListener([&] { order.push_back("runtime1"); });
    b->onClick.AddListener([&] { order.push_back("runtime2"); });
    // Added last but expected first: bound listeners run before runtime ones, which keep the order
    // they were added in.
    b->onClick.AddPersistentListener([&] { order.push_back("bound"); });
    b->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"bound", "runtime1", "runtime2"}));
    order.clear();
    // Removal goes by the id that AddListener returned, leaving the other runtime listener in
    // place.
    b->onClick.RemoveListener(r1);
    b->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"bound", "runtime2"}));
    order.clear();
    b->onClick.RemoveAllListeners();
    b->Press();
    EXPECT_EQ(order, (std::vector<std::string>{"bound"}));
}

TEST_F(Pointer, DragGoesToWhatTookTheDownWithItsPointerId) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Image* img = Panel("Dragged", c->gameObject(), {0, 0}, {300, 300});
    Probe* p = ProbeOn(img->gameObject(), "p");
    Down(kCentre, 3);
    Move(kCentre + Vector2{5, 0}, 3);  // under the threshold: no drag yet
    // This point is outside the panel, whose right edge is at x 690, yet the events still go to
    // the probe that took the press. The one move past the threshold produces both the begin and
    // the first drag.
    Move(kCentre + Vector2{400, 0}, 3);
    Move(kCentre + Vector2{450, 0}, 3);
    Up(kCentre + Vector2{450, 0}, 3);
    // The up comes before the end of the drag, and there is no click because the press turned into
    // a drag.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.down", "p.begin", "p.drag", "p.drag", "p.up", "p.end"}));
    EXPECT_EQ(p->lastPointer, 3);
}

TEST_F(Pointer, DeactivatingOrDestroyingTheDraggedObjectCancelsTheDragBeforeOnDisable) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        Canvas* c = UiFactory::CreateCanvas("C", 0);
        Image* holder = Panel("Holder", c->gameObject(), {0, 0}, {300, 300});
        Image* img = Panel("Dragged", holder->gameObject(), {0, 0}, {300, 300});
        Probe* p = ProbeOn(img->gameObject(), "p");
        Down(kCentre);
        Move(kCentre + Vector2{100, 0});
        ASSERT_TRUE(Pointers::IsDragging(0));
        // Discards the down, begin and drag entries, leaving only what the cancellation logs.
        Take();
        // The parent is removed, not the dragged panel, so cancellation has to reach down the
        // hierarchy.
        if (destroy) Object::Destroy(holder->gameObject());
        else holder->gameObject()->SetActive(false);
        // No frame runs in between, so both entries must be logged within the Destroy or SetActive
        // call itself.
        EXPECT_EQ(Take(), (std::vector<std::string>{"p.end-cancelled", "p.disable"}));
        EXPECT_FALSE(Pointers::IsDragging(0));
        // The probe is read only where its object still exists; in the destroy pass the
        // "end-cancelled" entry shows the same thing.
        if (!destroy) {
            EXPECT_TRUE(p->lastCancelled);
        }
        // The rest of the gesture reaches nobody.
        Move(kCentre + Vector2{150, 0});
        Up(kCentre + Vector2{150, 0});
        EXPECT_TRUE(Take().empty());
        Object::Destroy(c->gameObject());
        // Lets a frame pass after the canvas is destroyed, before the next pass builds its own in
        // the same place.
        Frame();
    }
}

TEST_F(Pointer, UnclaimedPointersGoToTheWorldHandlerAndBlockedInputReachesNobody) {
    GameObject* worldObj = GameObject::Create("WorldThing");
    ProbeOn(worldObj, "w");
    std::vector<Vector2> asked;
    // Offers the same object for any position and records each position it was asked about.
    Pointers::SetWorldHandler([&](Vector2 p) -> GameObject* {
        asked.push_back(p);
        return worldObj;
    });
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    Image* img = Panel("Ui", c->gameObject(), {0, 0}, {200, 200});
    ProbeOn(img->gameObject(), "ui");
    Tap(kCentre);                      // the UI takes it
    Tap(kCentre + Vector2{300, 300});  // nothing there: the world handler
    EXPECT_EQ(Take(), (std::vector<std::string>{"ui.down", "ui.up", "ui.click", "w.down", "w.up", "w.click"}));
    // Both calls come from the second tap; the tap on the panel never asks the handler.
    EXPECT_EQ(asked.size(), 2u);  // down and up positions

    Pointers::SetInputBlocked(true);
    Tap(kCentre);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Input::touchCount(), 0);
    Pointers::SetInputBlocked(false);
    Tap(kCentre);
    // The down, up and click of one tap: input works again as soon as the block is lifted.
    EXPECT_EQ(Take().size(), 3u);
}
