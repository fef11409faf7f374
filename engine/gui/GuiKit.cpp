/*
 * Lays out and draws developer-page widgets by turning sizes given in design units into screen
 * pixels and passing them to Dear ImGui. One process-wide KitState carries the scale, the skin and
 * the bookkeeping of open windows, rows, scroll areas and text colours between calls. Flow widgets
 * call Item() first, which decides whether they continue a row, while ButtonAt and DrawBox place
 * themselves by rect and use the window depth to choose their origin. BeginFrame must come before
 * a frame's widgets and EndFrame after them, and each Begin or Push call needs its matching End or
 * Pop.
 */
#include "engine/gui/GuiKit.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/context/EngineContext.h"
#include "engine/gui/Gui.h"

namespace engine {
namespace {

// One open scroll area, from BeginScrollArea to EndScrollArea. The target points at the caller's
// own variable, so that variable must live until the area is closed. The requested flag records
// that the caller moved the position this frame.
struct ScrollFrame {
    GuiVec2* target;
    bool requested;
    std::vector<bool> outerRows;  // the horizontal groups around the area
};

struct KitState {
    float scale = 1;
    GuiSkin skin;
    // Above zero only while a Window's contents run; ButtonAt and DrawBox then measure from the
    // window instead of the screen.
    int windowDepth = 0;
    std::vector<bool> rowFirst;  // horizontal groups: true until the first item
    std::vector<ScrollFrame> scrolls;
    // Text colours pushed and not yet popped, so that a stray pop cannot take a colour off ImGui's
    // stack that this kit did not push.
    int colorPushes = 0;
};

KitState& State() {
    return EngineContext::State<KitState, StateLifetime::Process>();  // with the GUI's state
}

ImVec4 Vec(const GuiColor& c) {
    return ImVec4(c.r, c.g, c.b, c.a);
}

ImU32 U32(const GuiColor& c) {
    return ImGui::ColorConvertFloat4ToU32(Vec(c));
}

// Before each item: in a horizontal group every item after the first goes on
// the same line.
void Item() {
    auto& rows = State().rowFirst;
    if (rows.empty()) return;
    // The first item only clears the flag, since SameLine() there would attach it to whatever
    // stood before the group. For items A, B, C, A starts the row and B and C each join it.
    if (rows.back()) rows.back() = false;
    else ImGui::SameLine();
}

void ApplyFontScale() {
    if (!ImGui::GetCurrentContext()) return;
    const KitState& s = State();
    // The skin's size is relative to the base size of 26: a 39 px skin at scale 2 gives 39 / 26 *
    // 2 = 3.
    ImGui::GetIO().FontGlobalScale = s.skin.fontSize / GuiKit::kBaseFontSize * s.scale;
}

}  // namespace

float GuiKit::ScaleRatio(float designWidth, float designHeight) {
    if (designWidth <= 0 || designHeight <= 0) return 1;
    // The smaller ratio keeps the whole design visible: a 540 x 1920 design on a 1080 x 1920
    // display gives min(2, 1) = 1. A design size of zero or less yields 1.
    return std::min(Gui::DisplayWidth() / designWidth, Gui::DisplayHeight() / designHeight);
}

void GuiKit::SetScale(float ratio) {
    // Zero, negative, infinite and NaN ratios fall back to 1, because Window divides the mouse
    // movement by this value.
    State().scale = ratio > 0 && std::isfinite(ratio) ? ratio : 1;
    ApplyFontScale();
}

float GuiKit::Scale() {
    return State().scale;
}

void GuiKit::ApplySkin(const GuiSkin& skin) {
    // Stored before the context check, so Skin() and the font scale see the new skin even when
    // there is no ImGui context to style yet.
    State().skin = skin;
    if (!ImGui::GetCurrentContext()) return;
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_Text] = Vec(skin.text);
    style.Colors[ImGuiCol_WindowBg] = Vec(skin.windowBackground);
    // Scroll areas are child windows; a clear background lets the window's own colour show
    // through.
    style.Colors[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    style.Colors[ImGuiCol_TitleBg] = Vec(skin.titleBackground);
    style.Colors[ImGuiCol_TitleBgActive] = Vec(skin.titleBackground);
    style.Colors[ImGuiCol_Button] = Vec(skin.button);
    style.Colors[ImGuiCol_ButtonHovered] = Vec(skin.buttonHovered);
    style.Colors[ImGuiCol_ButtonActive] = Vec(skin.buttonActive);
    style.Colors[ImGuiCol_FrameBg] = Vec(skin.field);
    style.Colors[ImGuiCol_Header] = Vec(skin.buttonActive);
    style.WindowPadding = ImVec2(skin.padding, skin.padding);
    style.WindowRounding = 4;
    style.FrameRounding = 3;
    ApplyFontScale();
}

const GuiSkin& GuiKit::Skin() {
    return State().skin;
}

GuiRect GuiKit::Window(int id, GuiRect rect, const std::string& title, const std::function<void()>& contents) {
    KitState& s = State();
    const float k = s.scale;
    // The position is forced every frame, so ImGui keeps no drag of its own: a caller must pass
    // the returned rect back in next time or the window jumps back.
    ImGui::SetNextWindowPos(ImVec2(rect.x * k, rect.y * k), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.width * k, rect.height * k), ImGuiCond_Always);
    // The id keeps windows with equal titles apart. ImGui hashes the whole name, so a changed
    // title also makes a different ImGui window.
    const std::string name = title + "##gui_window_" + std::to_string(id);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(name.c_str(), nullptr, flags)) {
        ++s.windowDepth;
        // Drag strip with the title.
        const ImVec2 origin = ImGui::GetWindowPos();
        const float stripH = kDragStripHeight * k;
        ImGui::GetWindowDrawList()->AddRectFilled(origin, ImVec2(origin.x + rect.width * k, origin.y + stripH),
                                                  U32(s.skin.titleBackground));
        ImGui::SetCursorPos(ImVec2(0, 0));
        // ImGui rejects an invisible button of zero size, hence the minimum of one pixel.
        ImGui::InvisibleButton("##drag_strip", ImVec2(std::max(1.0f, rect.width * k), std::max(1.0f, stripH)));
        if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f)) {
            const ImVec2 d = ImGui::GetIO().MouseDelta;
            // Mouse movement is in screen pixels and the rect in design units: 10 pixels at scale
            // 2 move it by 5. The new place shows from the next frame, as this one is already
            // positioned.
            rect.x += d.x / k;
            rect.y += d.y / k;
        }
        const float textH = ImGui::GetTextLineHeight();
        // Centres the title in the strip; text taller than the strip would give a negative offset,
        // so it starts at the top instead.
        ImGui::SetCursorPos(ImVec2(s.skin.padding, std::max(0.0f, (stripH - textH) * 0.5f)));
        ImGui::TextUnformatted(title.c_str());
        ImGui::SetCursorPos(ImVec2(s.skin.padding, stripH + s.skin.padding));
        if (contents) contents();
        --s.windowDepth;
    }
    // ImGui wants End() after every Begin(), also when Begin() returned false and the contents
    // were skipped.
    ImGui::End();
    return rect;
}

bool GuiKit::ButtonAt(GuiRect rect, const std::string& label) {
    KitState& s = State();
    const float k = s.scale;
    const ImVec2 size(std::max(1.0f, rect.width * k), std::max(1.0f, rect.height * k));
    if (s.windowDepth > 0) {
        ImGui::SetCursorPos(ImVec2(rect.x * k, rect.y * k));
        return ImGui::Button(label.c_str(), size);
    }
    // Outside any window: a borderless window just around the button.
    char name[96];
    std::snprintf(name, sizeof name, "##button_at_%d_%d", static_cast<int>(rect.x), static_cast<int>(rect.y));
    ImGui::SetNextWindowPos(ImVec2(rect.x * k, rect.y * k), ImGuiCond_Always);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    // Without padding and border the button fills its window exactly. Both pushes are undone after
    // End(), matching the count of 2.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    bool clicked = false;
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
    if (ImGui::Begin(name, nullptr, flags)) clicked = ImGui::Button(label.c_str(), size);
    ImGui::End();
    ImGui::PopStyleVar(2);
    return clicked;
}

bool GuiKit::Button(const std::string& label, float width, float height) {
    Item();
    const float k = State().scale;
    // A size of 0 stays 0 after scaling, which ImGui takes as fit to the label.
    return ImGui::Button(label.c_str(), ImVec2(width * k, height * k));
}

int GuiKit::SelectionGrid(int selected, const std::vector<std::string>& labels) {
    int chosen = selected;
    const KitState& s = State();
    Item();
    // The group makes the whole grid one item, so it can stand in a horizontal row beside others.
    ImGui::BeginGroup();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        // The highlight follows the index passed in, so a click shows from the next call on. An
        // index outside the list highlights nothing and is returned unchanged unless a button is
        // clicked.
        const bool on = static_cast<int>(i) == selected;
        if (on) ImGui::PushStyleColor(ImGuiCol_Button, Vec(s.skin.buttonActive));
        // The index as ID lets two buttons in the grid carry the same label.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(labels[i].c_str())) chosen = static_cast<int>(i);
        ImGui::PopID();
        if (on) ImGui::PopStyleColor();
    }
    ImGui::EndGroup();
    return chosen;
}

void GuiKit::Label(const std::string& text, const GuiLabelStyle& style) {
    const KitState& s = State();
    Item();
    if (style.hasColor) ImGui::PushStyleColor(ImGuiCol_Text, Vec(style.color));
    const bool sized = style.fontSize > 0 && s.skin.fontSize > 0;
    // The window font scale multiplies the global one, so only the ratio to the skin goes here: 13
    // in a 26 px skin gives 0.5. It is set back to 1 below, or later text in the window would keep
    // the size.
    if (sized) ImGui::SetWindowFontScale(style.fontSize / s.skin.fontSize);
    if (style.wrap) {
        // ImGui takes the wrap position as an x inside the window, not a width, so the cursor's x
        // is added; 0 wraps at the window's edge.
        ImGui::PushTextWrapPos(style.width > 0 ? ImGui::GetCursorPosX() + style.width * s.scale : 0.0f);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
    } else {
        ImGui::TextUnformatted(text.c_str());
    }
    if (sized) ImGui::SetWindowFontScale(1);
    if (style.hasColor) ImGui::PopStyleColor();
}

bool GuiKit::TextField(const std::string& id, std::string& text, float width) {
    Item();
    if (width > 0) ImGui::SetNextItemWidth(width * State().scale);
    // The ## prefix hides the label but keeps it as the field's identity.
    const std::string label = "##" + id;
    return ImGui::InputText(label.c_str(), &text);
}

void GuiKit::BeginScrollArea(const std::string& id, GuiVec2& scroll, float width, float height) {
    KitState& s = State();
    Item();
    ImGui::BeginChild(id.c_str(), ImVec2(width * s.scale, height * s.scale), false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    ScrollFrame frame{&scroll, false, s.rowFirst};
    // A gap above half a pixel means the caller moved the position: 120 against a current 100 is a
    // request, 100.3 is not.
    if (std::fabs(ImGui::GetScrollY() - scroll.y) > 0.5f || std::fabs(ImGui::GetScrollX() - scroll.x) > 0.5f) {
        ImGui::SetScrollY(scroll.y);
        ImGui::SetScrollX(scroll.x);
        // ImGui applies a set scroll position later, so reading it back this frame would overwrite
        // the request with the old value.
        frame.requested = true;
    }
    s.scrolls.push_back(std::move(frame));
    // Rows start afresh inside the area; the enclosing ones were saved in the frame above.
    s.rowFirst.clear();
}

void GuiKit::EndScrollArea() {
    KitState& s = State();
    if (s.scrolls.empty()) return;
    ScrollFrame frame = std::move(s.scrolls.back());
    s.scrolls.pop_back();
    s.rowFirst = std::move(frame.outerRows);
    // Must be read before EndChild(), after which ImGui would report the parent window's scroll
    // position.
    if (!frame.requested) {
        frame.target->x = ImGui::GetScrollX();
        frame.target->y = ImGui::GetScrollY();
    }
    ImGui::EndChild();
}

void GuiKit::BeginHorizontal() {
    Item();
    ImGui::BeginGroup();
    // Pushed after Item(), which still has to place the group itself in the enclosing row.
    State().rowFirst.push_back(true);
}

void GuiKit::EndHorizontal() {
    auto& rows = State().rowFirst;
    if (rows.empty()) return;
    rows.pop_back();
    ImGui::EndGroup();
}

void GuiKit::Space(float pixels) {
    const float px = pixels * State().scale;
    Item();
    if (!State().rowFirst.empty()) ImGui::Dummy(ImVec2(px, 1));
    else ImGui::Dummy(ImVec2(1, px));
}

// The innermost open group decides between width and height, and a reserve beyond the measured
// extent gives a size of 0, not a negative one.
void GuiKit::FlexibleSpace(float reserve) {
    const float k = State().scale;
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const bool horizontal = !State().rowFirst.empty();
    Item();
    if (horizontal) ImGui::Dummy(ImVec2(std::max(0.0f, avail.x - reserve * k), 1));
    else ImGui::Dummy(ImVec2(1, std::max(0.0f, avail.y - reserve * k)));
}

void GuiKit::PushContentColor(const GuiColor& color) {
    ImGui::PushStyleColor(ImGuiCol_Text, Vec(color));
    ++State().colorPushes;
}

void GuiKit::PopContentColor() {
    if (State().colorPushes == 0) return;
    ImGui::PopStyleColor();
    --State().colorPushes;
}

void GuiKit::DrawBox(GuiRect rect, const GuiColor& color) {
    const float k = State().scale;
    // Outside a window the box goes to the background list, beneath all ImGui windows. Inside one
    // it is painted in call order, so widgets drawn later lie over it.
    ImDrawList* list = State().windowDepth > 0 ? ImGui::GetWindowDrawList() : ImGui::GetBackgroundDrawList();
    ImVec2 origin(0, 0);
    if (State().windowDepth > 0) origin = ImGui::GetWindowPos();
    list->AddRectFilled(ImVec2(origin.x + rect.x * k, origin.y + rect.y * k),
                        ImVec2(origin.x + (rect.x + rect.width) * k, origin.y + (rect.y + rect.height) * k), U32(color));
}

void GuiKit::BeginFrame() {
    KitState& s = State();
    s.windowDepth = 0;
    s.rowFirst.clear();
    s.scrolls.clear();
    s.colorPushes = 0;
    // Repeated each frame, so a scale or skin size set before the ImGui context existed still
    // takes hold.
    ApplyFontScale();
}

void GuiKit::EndFrame() {
    KitState& s = State();
    // Unbalanced pushes of a page must not leak into the next frame.
    if (s.colorPushes > 0) ImGui::PopStyleColor(s.colorPushes);
    s.colorPushes = 0;
    s.rowFirst.clear();
}

}  // namespace engine
