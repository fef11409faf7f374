#pragma once
// The developer GUI: one Dear ImGui frame per game frame, drawn above the
// game. Developer pages add a drawer (their GUI pass); a render-phase frame
// hook builds the frame just before the display presents, and the window
// back end calls DrawOnRenderer() after drawing the game and before
// presenting, so the GUI lies on top. Headless runs build the same frame
// without drawing it. Pointer input over a GUI window does not reach the
// game: the pointer code asks WantsPointer() before it claims a pointer.
#include <functional>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class DrawList;
class WindowOverlay;

class Gui {
public:
    // Render-phase order of the frame hook: after the game's render work,
    // before the display presents (order 100).
    static constexpr int kRenderOrder = 90;

    // Creates the ImGui context (null back end), builds the font atlas and
    // registers the frame hook. Idempotent; called on first use.
    static void Init();
    static void Shutdown();
    static bool IsInitialized();
    // (Re)registers the render-phase frame hook (Init does it once); the
    // display calls it on open, since the hook table may have been cleared.
    static void InstallFrameHook();

    // The GUI as the window's overlay: what the display hands the window back
    // end when it opens one (attach, detach, draw, events as below).
    static WindowOverlay& Overlay();
    // The window back end's renderer, once it has a window.
    static void AttachRenderer(SDL_Window* window, SDL_Renderer* renderer);
    static void DetachRenderer();
    static bool HasRenderer();
    // Feeds one window event; true when the GUI takes it (pointer over a GUI
    // window, or typing into a GUI text field).
    static bool ProcessEvent(const SDL_Event& event);

    static bool WantsPointer();

    // GUI passes, run in registration order inside each frame.
    static int AddDrawer(std::function<void()> drawer);
    // A pass that has something to draw only while `wishes` says so (an
    // overlay that shows now and then): the GUI starts the first time it, or
    // anything else, needs it, and from then on runs it in every frame.
    static int AddDrawer(std::function<void()> drawer, std::function<bool()> wishes);
    static bool SomeDrawerWishes();
    static void RemoveDrawer(int id);
    static int DrawerCount();

    // Builds one frame; the frame hook calls it. dt <= 0 uses 1/60 s.
    static void Frame(float dt = 0);
    // Draws the last built frame on the attached renderer, above what is
    // already drawn; call it between drawing the game and presenting.
    static void DrawOnRenderer();
    // Appends the last built frame to a draw list (screen pixels), as the window
    // shows it, so a software screenshot holds the GUI too. Pictures other than
    // the font atlas are left out.
    static void AppendLastFrame(DrawList& list);
    // GUI coordinate space: the device screen in pixels (1080 x 1920 by
    // default, the device profile's size); the window back end maps the
    // window's pixels onto it.
    static void SetDisplaySize(float width, float height);
    static float DisplayWidth();
    static float DisplayHeight();
    static int FramesBuilt();
    // Vertex count of the last built frame (tests check something was drawn).
    static int LastVertexCount();

    // Test input: pointer position (GUI pixels) and button state for the next
    // frames. Headless it is the GUI's only pointer; with a window attached it
    // stands in for the OS mouse until set back to (-FLT_MAX, -FLT_MAX).
    static void InjectPointer(float x, float y, bool down);
};

}  // namespace engine
