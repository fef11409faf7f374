/*
 * Buffers pointer, key and text events and turns them into a per-frame snapshot that game code can
 * poll. The Queue methods only append through Push; nothing becomes visible until BeginFrame
 * clears the one-frame flags and replays the queue in order. Pointer changes are recorded twice,
 * as state for the polling calls and as an ordered list for FramePointerEvents. Everything lives
 * in one InputState fetched from the engine context, and its blocked flag hides touches and mouse
 * buttons but leaves keys and text alone.
 */
#include "engine/ui/Input.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

// A released pointer keeps its record, with held false and up true, until the next BeginFrame
// erases it, so the release can be polled for one frame.
struct PointerRec {
    Vector2 position;
    Vector2 delta;
    bool held = false;
    bool down = false;  // this frame
    bool up = false;    // this frame
};

struct QueuedEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, KeyPress, Text } kind = Kind::Text;
    int id = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
};

// queue and releaseNextFrame carry work over to the next BeginFrame, while down, up, text and
// frameEvents describe the current frame only. held and blocked last until something changes them.
struct InputState {
    std::map<int, PointerRec> pointers;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, down{}, up{};
    std::vector<QueuedEvent> queue;
    std::vector<KeyCode> releaseNextFrame;
    std::vector<PointerInputEvent> frameEvents;
    std::string text;
    bool blocked = false;
};

InputState& S() {
    return EngineContext::State<InputState>();
}

size_t K(KeyCode k) { return static_cast<size_t>(k); }

}  // namespace

int Input::touchCount() {
    if (S().blocked) return 0;
    int n = 0;
    // A record with neither flag comes from a pointer that moved without being pressed, and it is
    // not a touch.
    for (auto& [id, p] : S().pointers)
        if (p.held || p.up) ++n;
    return n;
}

// Uses the same filter as touchCount, in ascending finger id because the map is sorted. With
// pointer 0 merely hovering and pointer 3 held, index 0 gives finger 3. An index outside the count
// returns a default Touch whose phase is Began, so callers must check the count first.
Touch Input::GetTouch(int index) {
    int i = 0;
    if (!S().blocked)
        for (auto& [id, p] : S().pointers) {
            if (!(p.held || p.up)) continue;
            if (i++ != index) continue;
            Touch t;
            t.fingerId = id;
            t.position = p.position;
            t.deltaPosition = p.delta;
            // Began is tested first, so a tap that starts and ends within one frame reads as
            // Began.
            t.phase = p.down ? TouchPhase::Began
                      : p.up ? TouchPhase::Ended
                      : (p.delta.x != 0 || p.delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
            return t;
        }
    return {};
}

// Pointer 0 serves as button 0; other buttons read as not pressed.
bool Input::GetMouseButtonDown(int b) {
    if (b != 0 || S().blocked) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.down;
}

bool Input::GetMouseButton(int b) {
    if (b != 0 || S().blocked) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.held;
}

bool Input::GetMouseButtonUp(int b) {
    if (b != 0 || S().blocked) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.up;
}

Vector2 Input::mousePosition() {
    auto it = S().pointers.find(0);
    return it != S().pointers.end() ? it->second.position : Vector2{};
}

// Count is the size of the arrays, so using it as an index would read one past the end.
bool Input::GetKey(KeyCode k) { return k != KeyCode::Count && S().held[K(k)]; }
bool Input::GetKeyDown(KeyCode k) { return k != KeyCode::Count && S().down[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k != KeyCode::Count && S().up[K(k)]; }
const std::string& Input::inputString() { return S().text; }

namespace {
void Push(QueuedEvent::Kind kind, int id, Vector2 p, KeyCode k = KeyCode::None, std::string text = {}) {
    QueuedEvent e;
    e.kind = kind;
    // Negative ids are folded into pointer 0.
    e.id = std::max(0, id);
    e.position = p;
    e.key = k;
    e.text = std::move(text);
    S().queue.push_back(std::move(e));
}
}  // namespace

void Input::QueuePointerDown(int id, Vector2 p) { Push(QueuedEvent::Kind::PointerDown, id, p); }
void Input::QueuePointerMove(int id, Vector2 p) { Push(QueuedEvent::Kind::PointerMove, id, p); }
void Input::QueuePointerUp(int id, Vector2 p) { Push(QueuedEvent::Kind::PointerUp, id, p); }
void Input::QueueKeyDown(KeyCode k) { Push(QueuedEvent::Kind::KeyDown, 0, {}, k); }
void Input::QueueKeyUp(KeyCode k) { Push(QueuedEvent::Kind::KeyUp, 0, {}, k); }
void Input::QueueKeyPress(KeyCode k) { Push(QueuedEvent::Kind::KeyPress, 0, {}, k); }
void Input::QueueText(const std::string& utf8) { Push(QueuedEvent::Kind::Text, 0, {}, KeyCode::None, utf8); }

// The order matters: old flags are cleared, finished pointers dropped, last frame's key presses
// released, and only then is the new queue applied. Calling this twice in a frame would wipe that
// frame's down and up flags before they were read.
void Input::BeginFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.text.clear();
    s.frameEvents.clear();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        // Drops pointers released last frame along with those that only hovered.
        if (!it->second.held) {
            it = s.pointers.erase(it);
            continue;
        }
        it->second.down = it->second.up = false;
        it->second.delta = {};
        ++it;
    }
    // Presses queued last frame release now (before this frame's queue).
    std::vector<KeyCode> release;
    // Swapping empties the stored list, so presses replayed below can add themselves for the
    // following frame.
    release.swap(s.releaseNextFrame);
    std::vector<QueuedEvent> queue;
    queue.swap(s.queue);
    // A key already released by a KeyUp is skipped, so it does not report a second up. If the same
    // key is pressed again in this frame's queue, it reads as both up and down.
    for (KeyCode k : release)
        if (s.held[K(k)]) { s.held[K(k)] = false; s.up[K(k)] = true; }
    for (QueuedEvent& e : queue) {
        switch (e.kind) {
            case QueuedEvent::Kind::PointerDown: {
                PointerRec& p = s.pointers[e.id];
                if (p.held) break;  // already down: ignore the repeat
                p.delta = {};
                p.position = e.position;
                p.held = true;
                p.down = true;
                // A release and a new press in the same frame leave the record held, with only
                // down set, while frameEvents keeps both in order.
                p.up = false;
                if (!s.blocked) s.frameEvents.push_back({PointerInputEvent::Kind::Down, e.id, e.position});
                break;
            }
            case QueuedEvent::Kind::PointerMove: {
                PointerRec& p = s.pointers[e.id];
                // Several moves in a frame add up: going from x 100 to 110 to 125 gives a delta of
                // 25. Hovering updates the position but sends no event.
                p.delta += e.position - p.position;
                p.position = e.position;
                if (p.held && !s.blocked) s.frameEvents.push_back({PointerInputEvent::Kind::Move, e.id, e.position});
                break;
            }
            case QueuedEvent::Kind::PointerUp: {
                auto it = s.pointers.find(e.id);
                // An up without a held record is ignored, such as the lift of a finger whose
                // record SetBlocked has already cleared.
                if (it == s.pointers.end() || !it->second.held) break;
                it->second.delta += e.position - it->second.position;
                it->second.position = e.position;
                it->second.held = false;
                it->second.up = true;
                if (!s.blocked) s.frameEvents.push_back({PointerInputEvent::Kind::Up, e.id, e.position});
                break;
            }
            case QueuedEvent::Kind::KeyDown:
            case QueuedEvent::Kind::KeyPress:
                // Count would index past the arrays, and None is what FromSdlKey returns for keys
                // it does not map.
                if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
                // Set even when the key is already held, so a repeated KeyDown counts as a new
                // press.
                s.down[K(e.key)] = true;
                s.held[K(e.key)] = true;
                // A press releases at the start of the next frame.
                if (e.kind == QueuedEvent::Kind::KeyPress) s.releaseNextFrame.push_back(e.key);
                break;
            case QueuedEvent::Kind::KeyUp:
                if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
                // Only a key that was held reports an up. A down and up in one queue set both
                // flags, so a quick stroke is not lost.
                if (s.held[K(e.key)]) s.up[K(e.key)] = true;
                s.held[K(e.key)] = false;
                break;
            case QueuedEvent::Kind::Text: s.text += e.text; break;
        }
    }
}

const std::vector<PointerInputEvent>& Input::FramePointerEvents() { return S().frameEvents; }

void Input::SetBlocked(bool blocked) {
    InputState& s = S();
    // Without this return, blocking twice would repeat the work; only a change of state may cancel
    // pointers.
    if (blocked == s.blocked) return;
    s.blocked = blocked;
    if (blocked) {
        // Held pointers end as cancelled so no drag or press outlives the block.
        for (auto& [id, p] : s.pointers)
            if (p.held) s.frameEvents.push_back({PointerInputEvent::Kind::Cancel, id, p.position});
        s.pointers.clear();
    }
}

bool Input::IsBlocked() { return S().blocked; }

void Input::Reset() {
    InputState& s = S();
    const bool blocked = false;
    // Also discards events still waiting in the queue and pending key releases.
    s = InputState{};
    s.blocked = blocked;
}

KeyCode Input::FromSdlKey(int key) {
    // The three ranges rely on letters, digits and function keys being consecutive in KeyCode, so
    // reordering the enum breaks them. SDLK_c is SDLK_a + 2 and becomes A + 2, which is C.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(K(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(K(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(K(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        // SDLK_AC_BACK is the Android back button, so it shares the handling of Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

}  // namespace engine
