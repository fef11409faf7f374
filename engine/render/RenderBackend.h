#pragma once
// What a display back end does: present a frame's draw list, hand over window
// and input events, start/stop text entry. The SDL back end opens a window;
// the null back end (headless) presents nothing and has no events.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

struct WindowEvent {
    enum class Kind {
        Quit, FocusLost, FocusGained, Minimized, Restored,
        PointerDown, PointerMove, PointerUp,
        KeyDown, KeyUp, Text
    };
    Kind kind = Kind::Quit;
    int pointerId = 0;        // mouse 0, touches 1 and up
    Vector2 position;         // screen pixels, origin bottom-left
    int key = 0;              // SDL key code
    bool repeat = false;
    std::string text;         // UTF-8 typed text
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsWindowed() const = 0;
    virtual void Present(const DrawList& list) = 0;
    virtual void PollEvents(std::vector<WindowEvent>& out) = 0;
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}
    // Presents the list and returns what the window shows, at window size
    // (null when there is no window).
    virtual std::shared_ptr<Texture> PresentAndRead(const DrawList& list) {
        Present(list);
        return nullptr;
    }
};

class NullBackend final : public RenderBackend {
public:
    bool IsWindowed() const override { return false; }
    void Present(const DrawList&) override {}
    void PollEvents(std::vector<WindowEvent>&) override {}
};

}  // namespace engine
