#pragma once
// Pointer and key input of the current frame. The back end (or a test, or the
// script driver) queues events; the Input frame hook applies them at step 1,
// so "down this frame" holds for exactly one frame. Mouse is pointer 0 and,
// like every held pointer, counts as a touch. Escape is the back key.
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class KeyCode {
    None, Escape, Return, Backspace, Delete, Tab, Space,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftAlt, RightAlt, LeftShift, RightShift, LeftControl, RightControl,
    Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // this frame
    TouchPhase phase = TouchPhase::Began;
};

struct PointerInputEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    int pointerId;
    Vector2 position;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // ---- feeding (back end, tests, script driver); applied at the next BeginFrame ----
    static void QueuePointerDown(int id, Vector2 screen);
    static void QueuePointerMove(int id, Vector2 screen);
    static void QueuePointerUp(int id, Vector2 screen);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    static void QueueKeyPress(KeyCode key);  // down now, up next frame
    static void QueueText(const std::string& utf8);

    // Applies the queue (frame step 1). Run by the Input frame hook.
    static void BeginFrame();
    // Pointer events of this frame in order (the event system dispatches them).
    static const std::vector<PointerInputEvent>& FramePointerEvents();
    // While blocked (a full-screen ad shows), pointers read as absent and the
    // event system sends nothing; held pointers are released.
    static void SetBlocked(bool blocked);
    static bool IsBlocked();
    static void Reset();
    static KeyCode FromSdlKey(int sdlKey);
};

}  // namespace engine
