#include "engine/gui/Gui.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/device/DeviceProfile.h"
#include "engine/formats/MappedFile.h"
#include "engine/gui/GuiKit.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/WindowOverlay.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct GuiState {
    ImGuiContext* context = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int hookId = -1;
    int nextDrawerId = 1;
    std::map<int, std::function<void()>> drawers;
    // Drawers added with a wish: until one wishes to draw (and nothing else has
    // started the GUI) no context is made, no font atlas built, no frame built.
    std::map<int, std::function<bool()>> wishes;
    float displayW = 0, displayH = 0;
    int framesBuilt = 0;
    int lastVertices = 0;
    bool inFrame = false;
    bool drawPending = false;  // a built frame exists since the renderer was attached
    float pointerX = -FLT_MAX, pointerY = -FLT_MAX;
    bool pointerDown = false;
    TexturePtr atlas;  // the font atlas as a texture of ours, for software drawing
    // The font files the atlas is built from, mapped for as long as the context
    // lives: building the atlas reads a few tables and glyphs of each, so the
    // 19 MB CJK collection two signs are merged from costs a few pages.
    std::vector<MappedFile> fontFiles;
};

// Adds a font straight from its mapped file; false when the file cannot be mapped.
bool AddMappedFont(GuiState& s, const char* path, ImFontConfig config, const ImWchar* ranges = nullptr) {
    MappedFile file(path);
    if (file.empty() || file.size() > static_cast<size_t>(INT32_MAX)) return false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Handed over as the atlas's own, the data is used where it lies instead of being
    // copied; marked as not the atlas's right after, so the atlas never frees it.
    config.FontDataOwnedByAtlas = true;
    atlas.AddFontFromMemoryTTF(const_cast<uint8_t*>(file.data()), static_cast<int>(file.size()),
                               GuiKit::kBaseFontSize, &config, ranges);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    s.fontFiles.push_back(std::move(file));
    return true;
}

GuiState& State() {
    // Kept across resets, with the GUI's context and the window it draws on.
    return EngineContext::State<GuiState, StateLifetime::Process>();
}

}  // namespace

void Gui::Init() {
    GuiState& s = State();
    if (s.context) return;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window placement is the pages' business, not a file's
    io.LogFilename = nullptr;
    ImFontConfig config;
    config.OversampleH = 2;
    if (AddMappedFont(s, kLatinFont, config)) {
        // The log console's page arrows are two CJK signs; merge just those.
        static const ImWchar kArrows[] = {0x4E04, 0x4E05, 0};
        ImFontConfig merge;
        merge.MergeMode = true;
        AddMappedFont(s, kCjkFont, merge, kArrows);
    } else {
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // builds the atlas
    if (s.displayW <= 0) {
        s.displayW = static_cast<float>(DeviceProfile::ScreenWidth());
        s.displayH = static_cast<float>(DeviceProfile::ScreenHeight());
    }
    GuiKit::ApplySkin(GuiSkin{});
    InstallFrameHook();
}

void Gui::InstallFrameHook() {
    GuiState& s = State();
    if (!s.context && s.wishes.size() < s.drawers.size()) {
        Init();  // a drawer without a wish wants frames now; Init registers the hook
        return;
    }
    if (s.hookId >= 0) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::Render, [] {
        if (Gui::IsInitialized() || Gui::SomeDrawerWishes()) Gui::Frame(Time::unscaledDeltaTime());
    }, kRenderOrder);
}

bool Gui::SomeDrawerWishes() {
    GuiState& s = State();
    for (const auto& [id, wish] : s.wishes)
        if (wish()) return true;
    return false;
}

void Gui::Shutdown() {
    GuiState& s = State();
    if (!s.context) return;
    DetachRenderer();
    if (s.hookId >= 0) FrameHooks::Remove(s.hookId);
    s.hookId = -1;
    ImGui::DestroyContext(s.context);
    s.context = nullptr;
    s.fontFiles.clear();  // after the atlas that read them
    s.framesBuilt = 0;
    s.lastVertices = 0;
    s.atlas.reset();
}

bool Gui::IsInitialized() {
    return State().context != nullptr;
}

namespace {
class GuiOverlay final : public WindowOverlay {
public:
    bool Attach(SDL_Window* window, SDL_Renderer* renderer, float width, float height) override {
        Gui::SetDisplaySize(width, height);
        Gui::AttachRenderer(window, renderer);
        return Gui::HasRenderer();
    }
    void Detach() override { Gui::DetachRenderer(); }
    void Draw() override { Gui::DrawOnRenderer(); }
    bool ProcessEvent(const SDL_Event& event) override { return Gui::ProcessEvent(event); }
};
}  // namespace

WindowOverlay& Gui::Overlay() {
    static GuiOverlay overlay;
    return overlay;
}

void Gui::AttachRenderer(SDL_Window* window, SDL_Renderer* renderer) {
    Init();
    GuiState& s = State();
    if (s.renderer) DetachRenderer();
    if (!window || !renderer) return;
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
        Log::Error("[Gui] the window back end could not start; the developer GUI is not drawn");
        return;
    }
    s.window = window;
    s.renderer = renderer;
    s.drawPending = false;
}

void Gui::DetachRenderer() {
    GuiState& s = State();
    if (!s.renderer) return;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    s.drawPending = false;
    s.renderer = nullptr;
    s.window = nullptr;
}

bool Gui::HasRenderer() {
    return State().renderer != nullptr;
}

bool Gui::ProcessEvent(const SDL_Event& event) {
    GuiState& s = State();
    if (!s.context || !s.renderer) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

bool Gui::WantsPointer() {
    return State().context && ImGui::GetIO().WantCaptureMouse;
}

int Gui::AddDrawer(std::function<void()> drawer) {
    Init();
    GuiState& s = State();
    const int id = s.nextDrawerId++;
    s.drawers[id] = std::move(drawer);
    return id;
}

int Gui::AddDrawer(std::function<void()> drawer, std::function<bool()> wishes) {
    if (!wishes) return AddDrawer(std::move(drawer));
    GuiState& s = State();
    const int id = s.nextDrawerId++;
    s.drawers[id] = std::move(drawer);
    s.wishes[id] = std::move(wishes);
    if (!s.context) InstallFrameHook();  // the hook starts the GUI at the first wish
    return id;
}

void Gui::RemoveDrawer(int id) {
    State().drawers.erase(id);
    State().wishes.erase(id);
}

int Gui::DrawerCount() {
    return static_cast<int>(State().drawers.size());
}

void Gui::SetDisplaySize(float width, float height) {
    State().displayW = std::max(1.0f, width);
    State().displayH = std::max(1.0f, height);
}

float Gui::DisplayWidth() {
    GuiState& s = State();
    return s.displayW > 0 ? s.displayW : static_cast<float>(DeviceProfile::ScreenWidth());
}

float Gui::DisplayHeight() {
    GuiState& s = State();
    return s.displayH > 0 ? s.displayH : static_cast<float>(DeviceProfile::ScreenHeight());
}

int Gui::FramesBuilt() {
    return State().framesBuilt;
}

int Gui::LastVertexCount() {
    return State().lastVertices;
}

void Gui::InjectPointer(float x, float y, bool down) {
    State().pointerX = x;
    State().pointerY = y;
    State().pointerDown = down;
}

void Gui::Frame(float dt) {
    Init();
    GuiState& s = State();
    if (s.inFrame) return;  // a drawer asking for a frame would nest
    ImGuiIO& io = ImGui::GetIO();
    const float displayW = DisplayWidth(), displayH = DisplayHeight();
    if (s.renderer) {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        // The window shows the device screen scaled; GUI coordinates are the
        // device's pixels, so the mouse is mapped from window to screen.
        int winW = 0, winH = 0;
        SDL_GetWindowSize(s.window, &winW, &winH);
        if (winW > 0 && winH > 0) {
            const float sx = displayW / static_cast<float>(winW), sy = displayH / static_cast<float>(winH);
            if (io.MousePos.x > -FLT_MAX / 2) io.MousePos = ImVec2(io.MousePos.x * sx, io.MousePos.y * sy);
        }
        // An injected pointer (tests, automation) stands in for the OS mouse.
        if (s.pointerX > -FLT_MAX / 2) {
            io.MousePos = ImVec2(s.pointerX, s.pointerY);
            io.MouseDown[0] = io.MouseDown[0] || s.pointerDown;
        }
        io.DisplaySize = ImVec2(displayW, displayH);
        io.DisplayFramebufferScale = ImVec2(1, 1);  // DrawOnRenderer scales the renderer instead
    } else {
        io.DisplaySize = ImVec2(displayW, displayH);
        io.DisplayFramebufferScale = ImVec2(1, 1);
        io.MousePos = ImVec2(s.pointerX, s.pointerY);
        io.MouseDown[0] = s.pointerDown;
    }
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    s.inFrame = true;
    ImGui::NewFrame();
    GuiKit::BeginFrame();
    std::vector<int> ids;
    for (const auto& [id, fn] : s.drawers) ids.push_back(id);
    for (int id : ids) {
        auto it = s.drawers.find(id);  // a drawer may remove another
        if (it != s.drawers.end()) {
            auto fn = it->second;
            fn();
        }
    }
    GuiKit::EndFrame();
    ImGui::Render();
    s.inFrame = false;
    ++s.framesBuilt;
    ImDrawData* data = ImGui::GetDrawData();
    s.lastVertices = data ? data->TotalVtxCount : 0;
    s.drawPending = true;
}

void Gui::DrawOnRenderer() {
    GuiState& s = State();
    if (!s.context || !s.renderer || !s.drawPending) return;
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid) return;
    // GUI coordinates are device pixels. A renderer with a logical size (or
    // its own scale) maps them already; a plain one is scaled for the draw.
    float rsx = 1, rsy = 1;
    SDL_RenderGetScale(s.renderer, &rsx, &rsy);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
    const bool scale = rsx == 1.0f && rsy == 1.0f && outW > 0 && outH > 0 &&
                       (static_cast<float>(outW) != data->DisplaySize.x || static_cast<float>(outH) != data->DisplaySize.y);
    if (scale)
        SDL_RenderSetScale(s.renderer, static_cast<float>(outW) / data->DisplaySize.x,
                           static_cast<float>(outH) / data->DisplaySize.y);
    ImGui_ImplSDLRenderer_RenderDrawData(data);
    if (scale) SDL_RenderSetScale(s.renderer, 1, 1);
}

void Gui::AppendLastFrame(DrawList& list) {
    GuiState& s = State();
    if (!s.context || s.framesBuilt == 0) return;
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->TotalVtxCount == 0) return;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    if (!pixels || w <= 0 || h <= 0) return;
    if (!s.atlas || s.atlas->Width() != w || s.atlas->Height() != h) {
        auto atlas = std::make_shared<Texture>(w, h, "gui-font-atlas");
        std::copy(pixels, pixels + static_cast<size_t>(w) * h * 4, atlas->Data());
        atlas->MarkChanged();
        s.atlas = std::move(atlas);
    }
    // GUI coordinates are device pixels, like the draw list's.
    const ImVec2 origin = data->DisplayPos;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmds = data->CmdLists[n];
        for (const ImDrawCmd& cmd : cmds->CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            if (cmd.TextureId != io.Fonts->TexID) continue;  // a picture we cannot read back
            const ImDrawIdx* idx = cmds->IdxBuffer.Data + cmd.IdxOffset;
            uint32_t lo = UINT32_MAX, hi = 0;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                lo = std::min<uint32_t>(lo, idx[i]);
                hi = std::max<uint32_t>(hi, idx[i]);
            }
            vertices.clear();
            indices.clear();
            for (uint32_t v = lo; v <= hi; ++v) {
                const ImDrawVert& src = cmds->VtxBuffer[static_cast<int>(cmd.VtxOffset + v)];
                const ImU32 c = src.col;
                vertices.push_back({src.pos.x - origin.x, src.pos.y - origin.y, src.uv.x, src.uv.y,
                                    Color32{static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                                            static_cast<uint8_t>((c >> 16) & 0xFF), static_cast<uint8_t>(c >> 24)}});
            }
            for (unsigned i = 0; i < cmd.ElemCount; ++i) indices.push_back(idx[i] - lo);
            const int x0 = static_cast<int>(std::floor(cmd.ClipRect.x - origin.x));
            const int y0 = static_cast<int>(std::floor(cmd.ClipRect.y - origin.y));
            const int x1 = static_cast<int>(std::ceil(cmd.ClipRect.z - origin.x));
            const int y1 = static_cast<int>(std::ceil(cmd.ClipRect.w - origin.y));
            if (x1 <= x0 || y1 <= y0) continue;
            list.AddTriangles(s.atlas, vertices, indices, BlendMode::Alpha, ClipRect{x0, y0, x1 - x0, y1 - y0});
        }
    }
}

}  // namespace engine
