/*
 * Turns raw pointer events into handler calls, keeping one record for each held pointer. A down
 * finds its target by raycast, walks up the parents to choose the down, click and drag handlers,
 * and stores them; moves and ups use the stored handlers instead of searching again. Handlers may
 * cancel pointers, start presses or deactivate objects, so the code stores or erases records
 * before calling out and looks them up again afterwards. A scene listener detaches objects that
 * are being deactivated from the records.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>
#include <map>

#include "engine/context/EngineContext.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// Lives from down to up. The three handlers may be different objects, since each is searched for
// separately from the same hit.
struct ActivePointer {
    PointerEventData data;
    Handle<GameObject> downHandler, clickHandler, dragHandler;
};

// Keyed by pointer id, with an entry only while that pointer is held. A hookId of 0 means no frame
// hook is registered.
struct PointerState {
    std::map<int, ActivePointer> active;
    Handle<GameObject> selected;
    bool enabled = true;
    int hookId = 0;
    Subscription deactivating;
};

PointerState& S() {
    return EngineContext::State<PointerState>();
}

bool Live(const Component* c) {
    return c && c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy() && !c->IsDestroyed();
}

// Returns the nearest object, from start upwards, with a live component implementing I, so a press
// on a label can reach the button above it. The search gives up with null at a destroyed object.
// Handler interfaces do not derive from Component, hence the dynamic_cast.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (o->IsDestroyed()) return nullptr;
        for (const auto& c : o->components())
            if (dynamic_cast<I*>(c.get()) && Live(c.get())) return o;
    }
    return nullptr;
}

// Calls fn on every live component of `target` implementing I. Components are
// collected first: a handler may add or remove components.
template <class I, class F>
bool Execute(GameObject* target, F&& fn, bool requireLive = true) {
    if (!target) return false;
    Handle<GameObject> h(target);
    std::vector<Handle<Component>> list;
    for (const auto& c : target->components())
        if (dynamic_cast<I*>(c.get()) && (!requireLive || Live(c.get()))) list.emplace_back(c.get());
    bool any = false;
    for (auto& hc : list) {
        // A cancelled drag passes requireLive false, because its object is on the way out and must
        // still hear the end. The pointer is then taken straight from the handle's control block.
        Component* c = requireLive ? hc.get() : (hc.control() && hc.control()->object ? static_cast<Component*>(hc.control()->object) : nullptr);
        if (!c) continue;
        // An exception is logged and stays with its handler, so the other components and the rest
        // of the pointer sequence still run. The call counts as handled all the same.
        try {
            fn(dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            Log::Exception(std::string("[UI] pointer handler threw: ") + e.what(), target->path());
        }
        any = true;
        // Stops once a handler has destroyed the target.
        if (requireLive && !h.get()) break;
    }
    return any;
}

// Makes thresholds independent of resolution: on a 2160 x 3840 screen the scale is 2, so 16 pixels
// of movement count as 8.
float RefDistance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) / Pointers::ReferenceScale(); }

// The world is asked only when no UI graphic was hit, so UI covers whatever is behind it.
GameObject* HitAt(Vector2 p, bool& fromWorld) {
    fromWorld = false;
    if (GameObject* ui = Pointers::RaycastUI(p)) return ui;
    if (GameObject* w = WorldPicking::Pick(p)) {
        fromWorld = true;
        return w;
    }
    return nullptr;
}

void EndDrag(ActivePointer& ap, bool cancelled, GameObject* dragObject) {
    // Cleared before the callback, so a handler that deactivates the dragged object does not set
    // off a second OnEndDrag. The handles are reset after it, so the handler can still read
    // pointerDrag.
    ap.data.dragging = false;
    ap.data.cancelled = cancelled;
    if (dragObject)
        Execute<IEndDragHandler>(dragObject, [&](IEndDragHandler* h) { h->OnEndDrag(ap.data); }, !cancelled);
    ap.dragHandler.Reset();
    ap.data.pointerDrag.Reset();
}

void OnDown(int id, Vector2 p) {
    PointerState& s = S();
    ActivePointer ap;
    ap.data.pointerId = id;
    ap.data.position = ap.data.pressPosition = p;
    bool fromWorld = false;
    GameObject* hit = HitAt(p, fromWorld);
    ap.data.fromWorld = fromWorld;
    ap.data.pointerCurrentRaycast = hit;
    ap.data.rawPointerPress = hit;
    ap.data.eligibleForClick = true;
    // Raycasts again to learn which graphic was hit, because its canvas supplies the event camera.
    // For world hits and misses the camera stays null.
    if (hit && !fromWorld)
        if (Graphic* g = nullptr; Pointers::RaycastUI(p, &g), g)
            if (Canvas* c = g->canvas()) ap.data.pressEventCamera = c->EventCamera();
    Handle<GameObject> hitHandle(hit);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    // An object that implements only the begin handler can still own the drag.
    if (!drag) drag = FindHandler<IBeginDragHandler>(hit);
    // Without a down handler the click object stands in, so a button that handles only clicks
    // still becomes pointerPress and gets selected.
    ap.downHandler = down ? down : click;
    ap.clickHandler = click;
    ap.dragHandler = drag;
    ap.data.pointerPress = ap.downHandler;
    ap.data.pointerDrag = drag;
    // Stored before any handler runs, so IsPressed and CancelAll already see this press from
    // inside OnPointerDown.
    s.active[id] = ap;
    // A press on UI without a handler, or on nothing, clears the selection; a press on the world
    // leaves it alone.
    if (!fromWorld) Pointers::SetSelectedGameObject(ap.downHandler.get());
    if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(s.active[id].data); });
    // OnPointerDown may have cancelled this pointer, so the record is looked up again.
    auto it = s.active.find(id);
    if (it == s.active.end()) return;
    if (GameObject* d = it->second.dragHandler.get())
        Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(it->second.data); });
}

void OnMove(int id, Vector2 p) {
    PointerState& s = S();
    auto it = s.active.find(id);
    // Moves without a held press, such as mouse hover, end here.
    if (it == s.active.end()) return;
    ActivePointer& ap = it->second;
    ap.data.delta = p - ap.data.position;
    ap.data.position = p;
    // Never set back during the press: moving 12 reference pixels away and returning gives no
    // click.
    if (RefDistance(ap.data.pressPosition, p) > Pointers::kClickSlop) ap.data.eligibleForClick = false;
    GameObject* drag = ap.dragHandler.get();
    if (!drag) return;
    if (!ap.data.dragging) {
        // At exactly 10 reference pixels a drag starts and the click is lost, whereas an element
        // without a drag handler still gets its click at that distance.
        if (RefDistance(ap.data.pressPosition, p) < Pointers::kDragThreshold) return;
        ap.data.dragging = true;
        ap.data.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(ap.data); });
        // OnBeginDrag may have cancelled the pointer or ended the drag. Otherwise the same move
        // goes on to deliver the first OnDrag.
        it = s.active.find(id);
        if (it == s.active.end() || !it->second.data.dragging) return;
    }
    if (GameObject* d = it->second.dragHandler.get())
        Execute<IDragHandler>(d, [&](IDragHandler* h) { h->OnDrag(it->second.data); });
}

// Calls handlers in a fixed order: up, click, drop, end drag. A cancel still sends the up and the
// end of a drag, but no click or drop.
void OnUp(int id, Vector2 p, bool cancel) {
    PointerState& s = S();
    auto it = s.active.find(id);
    if (it == s.active.end()) return;
    ActivePointer ap = it->second;  // copy: handlers may start new presses
    // Erased before the callbacks, so IsPressed is already false in them and a new press under the
    // same id is not wiped out.
    s.active.erase(it);
    ap.data.delta = p - ap.data.position;
    ap.data.position = p;
    bool fromWorld = false;
    GameObject* under = cancel ? nullptr : HitAt(p, fromWorld);
    ap.data.pointerCurrentRaycast = under;
    if (GameObject* down = ap.downHandler.get())
        Execute<IPointerUpHandler>(down, [&](IPointerUpHandler* h) { h->OnPointerUp(ap.data); });
    if (!cancel && ap.data.eligibleForClick && RefDistance(ap.data.pressPosition, p) <= Pointers::kClickSlop) {
        GameObject* click = ap.clickHandler.get();
        // The release must lead up to the same click object, not to the same graphic: pressing a
        // button's icon and releasing on its label still clicks.
        if (click && FindHandler<IPointerClickHandler>(under) == click) {
            ap.data.clickCount = 1;
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(ap.data); });
        }
    }
    if (ap.data.dragging) {
        if (!cancel)
            if (GameObject* drop = FindHandler<IDropHandler>(under))
                Execute<IDropHandler>(drop, [&](IDropHandler* h) { h->OnDrop(ap.data); });
        EndDrag(ap, cancel, ap.dragHandler.get());
    }
}

// Runs while o is being deactivated. The pointer stays in the map and counts as pressed until its
// up, but it no longer leads to o: a running drag ends as cancelled, the click is forfeited, and a
// drag that has not begun cannot start.
void OnDeactivating(GameObject* o) {
    PointerState& s = S();
    for (auto& [id, ap] : s.active) {
        if (ap.data.dragging && ap.dragHandler.SameAs(o)) {
            EndDrag(ap, true, o);
        }
        if (ap.downHandler.SameAs(o) || ap.clickHandler.SameAs(o)) {
            ap.downHandler.Reset();
            ap.clickHandler.Reset();
            ap.data.pointerPress.Reset();
            ap.data.eligibleForClick = false;
        }
        if (!ap.data.dragging && ap.dragHandler.SameAs(o)) ap.dragHandler.Reset();
    }
}

}  // namespace

// The smaller ratio wins: 1080 x 2400 gives min(1, 1.25) = 1. The fallback of 1 keeps RefDistance
// from dividing by zero when the screen has no size.
float Pointers::ReferenceScale() {
    const float s = std::min(Screen::width() / 1080.0f, Screen::height() / 1920.0f);
    return s > 0 ? s : 1.0f;
}

void Pointers::SetWorldHandler(WorldHandler handler) { WorldPicking::SetHandler(std::move(handler)); }

void Pointers::Install() {
    PointerState& s = S();
    if (!s.deactivating.Active()) s.deactivating = SceneEvents::objectDeactivating().Add(OnDeactivating);
    // The old hook is replaced, so repeated calls do not make Process run twice a frame.
    if (s.hookId) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::Pointer, [] { Process(); });
}

// Leaves held presses and the selection in place; Reset clears those.
void Pointers::Uninstall() {
    PointerState& s = S();
    if (s.hookId) FrameHooks::Remove(s.hookId);
    s.hookId = 0;
    s.deactivating.Reset();
}

void Pointers::Process() {
    PointerState& s = S();
    if (!s.deactivating.Active()) s.deactivating = SceneEvents::objectDeactivating().Add(OnDeactivating);
    const auto events = Input::FramePointerEvents();
    if (events.empty()) return;
    // Done once ahead of the whole batch, and not at all on frames without events.
    Canvas::UpdateAllRoots();
    // A press over a developer-GUI window is the GUI's: the game never claims
    // it (its later moves and up find no active pointer and are dropped).
    const bool guiHasPointer = Gui::WantsPointer();
    for (const PointerInputEvent& e : events) {
        // Read for each event because a handler may switch the system off halfway through. Cancels
        // still pass, so that held presses can end.
        if (!s.enabled && e.kind != PointerInputEvent::Kind::Cancel) continue;
        if (guiHasPointer && e.kind == PointerInputEvent::Kind::Down) continue;
        switch (e.kind) {
            case PointerInputEvent::Kind::Down: OnDown(e.pointerId, e.position); break;
            case PointerInputEvent::Kind::Move: OnMove(e.pointerId, e.position); break;
            case PointerInputEvent::Kind::Up: OnUp(e.pointerId, e.position, false); break;
            case PointerInputEvent::Kind::Cancel: OnUp(e.pointerId, e.position, true); break;
        }
    }
}

namespace {

// Offers `hit` each raycast target under p, topmost canvas first and front to back
// within a canvas (outside a clip rect counts as a miss), until `hit` returns true.
template <class Hit>
void ForEachHit(Vector2 p, Hit&& hit) {
    const float sh = static_cast<float>(Screen::height());
    for (Canvas* c : Canvas::TopmostFirst()) {
        // A canvas with no raycaster component takes pointers; only a disabled one opts out.
        if (GraphicRaycaster* r = c->GetComponent<GraphicRaycaster>(); r && !r->enabled()) continue;
        const auto entries = c->CollectGraphics();
        // Entries are stored back to front, so they are walked in reverse to meet the front
        // graphic first.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            Graphic* g = it->graphic;
            if (!g->raycastTarget || !it->blocks) continue;
            if (it->clip.Enabled()) {
                // Clip rects count y from the top while p counts from the bottom: on a 1920 high
                // screen, y 1900 becomes 20. The far edges are exclusive, so clips that touch do
                // not share a pixel.
                const float dy = sh - p.y;
                if (p.x < it->clip.x || p.x >= it->clip.x + it->clip.width || dy < it->clip.y || dy >= it->clip.y + it->clip.height)
                    continue;
            }
            if (g->Raycast(p) && hit(g)) return;
        }
    }
}

}  // namespace

GameObject* Pointers::RaycastUI(Vector2 p, Graphic** graphic) {
    Graphic* found = nullptr;
    ForEachHit(p, [&](Graphic* g) {
        found = g;
        return true;
    });
    // Written on a miss as well, so the caller gets null instead of a stale pointer.
    if (graphic) *graphic = found;
    return found ? found->gameObject() : nullptr;
}

void Pointers::SetEnabled(bool enabled) {
    // Held presses get their up and cancelled drag end before the switch changes.
    if (!enabled) CancelAll();
    S().enabled = enabled;
}
bool Pointers::IsEnabled() { return S().enabled; }

void Pointers::SetInputBlocked(bool blocked) {
    if (blocked) CancelAll();
    Input::SetBlocked(blocked);
}
bool Pointers::IsInputBlocked() { return Input::IsBlocked(); }

GameObject* Pointers::currentSelectedGameObject() { return S().selected.get(); }
void Pointers::SetSelectedGameObject(GameObject* o) { S().selected = o; }

bool Pointers::IsPressed(int id) { return S().active.count(id) > 0; }
bool Pointers::IsDragging(int id) {
    auto it = S().active.find(id);
    return it != S().active.end() && it->second.data.dragging;
}

void Pointers::CancelAll() {
    // The ids are copied because OnUp erases from the map and its handlers may change it further;
    // ids that have gone by then are skipped. Using the last position makes the final delta zero.
    std::vector<int> ids;
    for (auto& [id, ap] : S().active) ids.push_back(id);
    for (int id : ids) {
        auto it = S().active.find(id);
        if (it != S().active.end()) OnUp(id, it->second.data.position, true);
    }
}

// Drops all presses without calling any handler, unlike CancelAll.
void Pointers::Reset() {
    S().active.clear();
    S().selected.Reset();
    S().enabled = true;
}

}  // namespace engine
