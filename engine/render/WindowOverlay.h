#pragma once
// Something the window draws above the game's frame and lets see every window
// event first (the developer GUI is one). The window back end is handed one
// when it opens (SdlBackend::Open) and keeps it until it closes.
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class WindowOverlay {
public:
    // Starts drawing on the window's renderer, in screen pixels of this size;
    // false when it cannot.
    virtual bool Attach(SDL_Window* window, SDL_Renderer* renderer, float width, float height) = 0;
    // Stops, before the renderer goes.
    virtual void Detach() = 0;
    // Draws above the game's frame, before it is presented.
    virtual void Draw() = 0;
    // Whether the overlay takes the event (the game then never sees it).
    virtual bool ProcessEvent(const SDL_Event& event) = 0;

protected:
    ~WindowOverlay() = default;
};

}  // namespace engine
