#pragma once
// Immediate-mode helpers for the developer pages, over Dear ImGui. Pages lay
// out in their own design space (e.g. half the screen); SetScale(ratio) maps
// it to screen pixels the way a GUI matrix would, with ScaleRatio(W, H) =
// min(screenW / W, screenH / H). Call these only inside a Gui drawer.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

struct GuiVec2 {
    float x = 0, y = 0;
};

struct GuiColor {
    float r = 1, g = 1, b = 1, a = 1;
    static GuiColor White() { return {1, 1, 1, 1}; }
    static GuiColor Red() { return {1, 0, 0, 1}; }
    static GuiColor Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct GuiSkin {
    float fontSize = 26;  // in design pixels
    GuiColor text{1, 1, 1, 1};
    GuiColor windowBackground{0.08f, 0.09f, 0.11f, 0.94f};
    GuiColor titleBackground{0.16f, 0.29f, 0.48f, 1};
    GuiColor button{0.22f, 0.25f, 0.30f, 1};
    GuiColor buttonHovered{0.30f, 0.36f, 0.45f, 1};
    GuiColor buttonActive{0.16f, 0.29f, 0.48f, 1};
    GuiColor field{0.16f, 0.17f, 0.20f, 1};
    float padding = 8;
};

struct GuiLabelStyle {
    bool wrap = false;
    bool hasColor = false;
    GuiColor color;
    float fontSize = 0;  // 0 = the skin's
    float width = 0;     // wrap width in design pixels; 0 = to the window's edge
};

class GuiKit {
public:
    static constexpr float kBaseFontSize = 26;
    static constexpr float kDragStripHeight = 24;

    // min(screenW / designW, screenH / designH) over the GUI display size.
    static float ScaleRatio(float designWidth, float designHeight);
    static void SetScale(float ratio);
    static float Scale();

    static void ApplySkin(const GuiSkin& skin);
    static const GuiSkin& Skin();

    // A window at `rect` (design pixels) with a title; the top 24 px are a
    // drag strip. Returns the rect after this frame's drag.
    static GuiRect Window(int id, GuiRect rect, const std::string& title, const std::function<void()>& contents);
    // A button at a rect: relative to the current window, or to the screen
    // outside any window. True on the frame it is clicked.
    static bool ButtonAt(GuiRect rect, const std::string& label);
    // A button in the layout flow; 0 = sized to the label.
    static bool Button(const std::string& label, float width = 0, float height = 0);
    // One row of buttons, the selected one highlighted; returns the index
    // chosen this frame (or `selected`).
    static int SelectionGrid(int selected, const std::vector<std::string>& labels);
    static void Label(const std::string& text, const GuiLabelStyle& style = {});
    // A one-line text field; true when the text changed.
    static bool TextField(const std::string& id, std::string& text, float width = 0);
    // A scroll area holding what is drawn until EndScrollArea; `scroll` is
    // read on entry and written back on exit.
    static void BeginScrollArea(const std::string& id, GuiVec2& scroll, float width = 0, float height = 0);
    static void EndScrollArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Space(float pixels);
    // Fills what is left of the row (or column) but `reserve` pixels.
    static void FlexibleSpace(float reserve = 0);
    static void PushContentColor(const GuiColor& color);
    static void PopContentColor();
    // A filled box (a 1 x 1 texture of that colour stretched over the rect).
    static void DrawBox(GuiRect rect, const GuiColor& color);

    // Frame bookkeeping (called by Gui::Frame).
    static void BeginFrame();
    static void EndFrame();
};

}  // namespace engine
