#include "PhysicsTestSupport.h"

#include "engine/physics/WorldPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using namespace physics_test;
using Seq = std::vector<std::string>;

namespace {

// Follows the pointer while dragged, like a gear on the board.
class Draggable : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
    GF_COMPONENT(Draggable, "Test.Draggable")
    void OnPointerDown(PointerEventData& e) override { Rec("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Rec("Up", e); }
    void OnBeginDrag(PointerEventData& e) override { Rec("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override {
        Rec("Drag", e);
        const Vector2 w = WorldPointer::ScreenToWorld(e.position);
        transform()->SetPosition({w.x, w.y, 0});
    }
    void OnEndDrag(PointerEventData& e) override { Rec(e.cancelled ? "EndDrag(cancelled)" : "EndDrag", e); }

private:
    void Rec(const char* what, const PointerEventData& e) {
        Lines().push_back(name() + ":" + what + ":" + std::to_string(e.pointerId) + (e.fromWorld ? "" : ":ui"));
    }
};

class UiCatcher : public Component, public IPointerDownHandler {
    GF_COMPONENT(UiCatcher, "Test.UiCatcher")
    void OnPointerDown(PointerEventData&) override { Lines().push_back(name() + ":Down"); }
};

// World (0, 0) is screen (540, 960): the default camera shows 100 screen pixels per unit.
Vector2 At(float wx, float wy) { return {540 + wx * 100, 960 + wy * 100}; }

}  // namespace

class WorldPointerInput : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Pointers::Reset();
        Input::Reset();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        WorldPointer::Install();
    }
    void TearDown() override {
        Pointers::Reset();
        Input::Reset();
        PhysicsTest::TearDown();
    }
    static void Down(int id, Vector2 p) { Frame([&] { Input::QueuePointerDown(id, p); }); }
    static void Move(int id, Vector2 p) { Frame([&] { Input::QueuePointerMove(id, p); }); }
    static void Up(int id, Vector2 p) { Frame([&] { Input::QueuePointerUp(id, p); }); }
    template <class F>
    static void Frame(F&& feed) {
        feed();
        Input::BeginFrame();
        Pointers::Process();
    }
    static GameObject* Piece(const std::string& name, Vector2 pos, int order = -1) {
        GameObject* go = Box(name, pos, {2, 2});
        go->AddComponent<Draggable>();
        if (order >= 0) {
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite(Sprites::White());
            sr->SetSortingOrder(order);
        }
        return go;
    }
};

TEST_F(WorldPointerInput, ScreenPointMapsThroughTheMainCamera) {
    const Vector2 w = WorldPointer::ScreenToWorld(At(1.5f, -2));
    EXPECT_NEAR(w.x, 1.5f, 1e-4f);
    EXPECT_NEAR(w.y, -2.0f, 1e-4f);
}

TEST_F(WorldPointerInput, TopmostBySortingTakesThePointer) {
    GameObject* front = Piece("Front", {0, 0}, 5);
    GameObject* back = Piece("Back", {0.5f, 0}, 1);  // created later, drawn below
    EXPECT_EQ(WorldPointer::Hit(At(0.2f, 0)), front);
    EXPECT_EQ(WorldPointer::Hit(At(1.3f, 0)), back);  // only the back one reaches here
    EXPECT_EQ(WorldPointer::Hit(At(5, 5)), nullptr);
    front->GetComponent<SpriteRenderer>()->SetSortingOrder(0);
    EXPECT_EQ(WorldPointer::Hit(At(0.2f, 0)), back);
    // Without renderers the later object is on top.
    Clean();
    SetUp();
    Piece("First", {0, 0});
    GameObject* second = Piece("Second", {0, 0});
    EXPECT_EQ(WorldPointer::Hit(At(0, 0)), second);
}

TEST_F(WorldPointerInput, DragMovesTheObjectAndEndsOnUp) {
    GameObject* box = Piece("Box", {0, 0});
    Down(1, At(0, 0));
    Move(1, At(1, 0));
    Move(1, At(2, 1));
    Up(1, At(2, 1));
    EXPECT_EQ(Take(), (Seq{"Box:Down:1", "Box:BeginDrag:1", "Box:Drag:1", "Box:Drag:1", "Box:Up:1", "Box:EndDrag:1"}));
    EXPECT_NEAR(box->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 1e-3f);
    // The collider followed: the next press at the new place hits it.
    EXPECT_EQ(WorldPointer::Hit(At(2, 1)), box);
}

TEST_F(WorldPointerInput, UiElementAboveTakesThePointerFirst) {
    Piece("Box", {0, 0});
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 10);
    Image* panel = UiFactory::CreateImage("Panel", canvas->gameObject(), "", {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<UiCatcher>();
    Down(0, At(0, 0));
    Move(0, At(1, 0));
    Up(0, At(1, 0));
    EXPECT_EQ(Take(), (Seq{"Panel:Down"}));
    // Where the panel does not reach, the world gets it.
    panel->gameObject()->SetActive(false);
    Down(0, At(0, 0));
    Up(0, At(0, 0));
    EXPECT_EQ(Take(), (Seq{"Box:Down:0", "Box:Up:0"}));
}

struct CancelCase {
    const char* name;
    bool destroy;
};

TEST_F(WorldPointerInput, DeactivatedOrDestroyedDragTargetGetsACancelledEnd) {
    const CancelCase cases[] = {{"deactivated", false}, {"destroyed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines().clear();
        GameObject* box = Piece("Box", {0, 0});
        Down(0, At(0, 0));
        Move(0, At(1, 0));
        Take();
        if (c.destroy)
            Object::Destroy(box);
        else
            box->SetActive(false);
        EXPECT_EQ(Take(), (Seq{"Box:EndDrag(cancelled):0"}));
        Move(0, At(2, 0));
        Up(0, At(2, 0));
        EXPECT_TRUE(Take().empty());
        if (!c.destroy) Object::Destroy(box);
        Application::StepFrame(1.0 / 60.0);
    }
}
