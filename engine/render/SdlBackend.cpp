/*
 * Shows draw lists in an SDL window and turns SDL's events into WindowEvents. Open creates window
 * and renderer, and each frame Draw uploads the textures it needs and sends every command as
 * triangles, after which the optional overlay draws on top and the result is presented. Engine
 * textures are mirrored by SDL textures in a cache keyed by texture id, refreshed when the version
 * changes and swept once the engine's texture is gone. Drawing and pointer input both use the
 * simulated screen's pixels, not the window's.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// ww and wh are the window's size, sw and sh the simulated screen's. On failure it returns null,
// and the destructor of the half-built object releases what was already made.
std::unique_ptr<SdlBackend> SdlBackend::Open(const std::string& title, int ww, int wh, int sw, int sh,
                                         WindowOverlay* overlay) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    // Video that was already running is left to whoever started it; ownsVideo_ records that the
    // destructor has to shut it down.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("[Render] cannot start video: ") + SDL_GetError());
            return nullptr;
        }
        b->ownsVideo_ = true;
    }
    // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to be
    // set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_SHOWN);
    if (!b->window_) {
        Log::Error(std::string("[Render] cannot open window: ") + SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
    if (!b->renderer_) {
        Log::Error(std::string("[Render] cannot create renderer: ") + SDL_GetError());
        return nullptr;
    }
    b->screenWidth_ = sw;
    b->screenHeight_ = sh;
    // SDL scales from screen pixels to the window, adding bars if the aspects differ, and converts
    // mouse positions back the same way. So a 1080x1920 screen can be shown in a 540x960 window
    // with no scaling code here.
    SDL_RenderSetLogicalSize(b->renderer_, sw, sh);
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    // The overlay draws on this renderer, above the game, in screen pixels.
    if (overlay && overlay->Attach(b->window_, b->renderer_, static_cast<float>(sw), static_cast<float>(sh)))
        b->overlay_ = overlay;
    // overlay_ stays unset when Attach declines, so drawing, events and Detach go just to an
    // attached overlay.
    Log::Info("[Render] window " + std::to_string(ww) + "x" + std::to_string(wh) + " showing " + std::to_string(sw) +
              "x" + std::to_string(sh));
    return b;
}

// Order matters: textures go before the renderer, because destroying an SDL renderer frees its
// textures too, and the renderer goes before its window. Each handle is tested since Open may have
// stopped halfway.
SdlBackend::~SdlBackend() {
    if (overlay_) overlay_->Detach();  // before the renderer it draws on goes
    for (auto& [id, c] : textures_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An unchanged version returns the cached texture at once, a new version rewrites its pixels, and
// a new id creates it first. Null, for no texture or a failed creation, makes the geometry draw in
// plain vertex colours.
SDL_Texture* SdlBackend::Upload(const TexturePtr& texture) {
    if (!texture) return nullptr;
    Cached& c = textures_[texture->Id()];
    if (c.texture && c.version == texture->Version()) return c.texture;
    if (!c.texture) {
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                      texture->Height());
        if (!c.texture) return nullptr;
    }
    // The pitch is four bytes per pixel with no padding: a row of a 256 wide texture takes 1024
    // bytes.
    SDL_UpdateTexture(c.texture, nullptr, texture->Data(), texture->Width() * 4);
    c.version = texture->Version();
    // The cache holds no ownership, so it doesn't keep an engine texture alive; SweepTextures
    // looks for sources that have expired.
    c.source = texture;
    return c.texture;
}

void SdlBackend::SweepTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so the iterator is advanced in just one of the two
            // branches.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::Draw(const DrawList& list) {
    const Color32 clear = list.ClearColor().ToColor32();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    const auto& all = list.Vertices();
    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.clip.Enabled()) {
            SDL_Rect r{cmd.clip.x, cmd.clip.y, cmd.clip.width, cmd.clip.height};
            // An enabled clip with no area hides the whole command, so its upload and geometry are
            // skipped.
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* tex = Upload(cmd.texture);
        const SDL_BlendMode mode = cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // A texture carries its own blend mode in SDL, and the renderer's mode covers untextured
        // geometry, so both are set for every command.
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        // The command's vertices are copied to the front of verts, so indices count from the
        // command's first vertex, not from the start of the list.
        verts.resize(cmd.vertexCount);
        for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
            const DrawVertex& v = all[cmd.firstVertex + i];
            verts[i].position = {v.x, v.y};
            verts[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
            // SDL rejects coordinates outside 0..1, even by a rounding error.
            verts[i].tex_coord = {std::clamp(v.u, 0.0f, 1.0f), std::clamp(v.v, 0.0f, 1.0f)};
        }
        indices.clear();
        if (cmd.quads) {
            // Each four corners become two triangles sharing the 0-2 diagonal: the second quad, q
            // = 4, gives 4,5,6 and 4,6,7.
            for (uint32_t q = 0; q + 4 <= cmd.vertexCount; q += 4) {
                const int b = static_cast<int>(q);
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(b + k);
            }
        } else {
            for (uint32_t i = 0; i < cmd.indexCount; ++i) indices.push_back(static_cast<int>(list.Indices()[cmd.firstIndex + i]));
        }
        if (!indices.empty() &&
            SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                               static_cast<int>(indices.size())) != 0 &&
            !geometryErrorLogged_) {
            // Logged once per back end, since a failing command would otherwise repeat its error
            // every frame.
            geometryErrorLogged_ = true;
            Log::Error(std::string("[Render] geometry not drawn: ") + SDL_GetError());
        }
    }
    // Clears the last command's clip and blend mode, so the overlay drawn next isn't cut or
    // blended by them.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::Present(const DrawList& list) {
    Draw(list);
    if (overlay_) overlay_->Draw();
    SDL_RenderPresent(renderer_);
    // Sweeping walks the whole cache, so it is done at every 120th frame count and not on each
    // frame.
    if (++frame_ % 120 == 0) SweepTextures();
}

std::shared_ptr<Texture> SdlBackend::PresentAndRead(const DrawList& list) {
    Draw(list);
    if (overlay_) overlay_->Draw();  // what the window shows includes the overlay
    // Read before presenting, because SDL doesn't promise the back buffer's contents afterwards.
    auto pixels = ReadPixels();
    SDL_RenderPresent(renderer_);
    ++frame_;
    return pixels;
}

// Appends to out without clearing it, and drains SDL's queue until it is empty.
void SdlBackend::PollEvents(std::vector<WindowEvent>& out) {
    SDL_Event e;
    const float sh = static_cast<float>(screenHeight_);
    while (SDL_PollEvent(&e)) {
        // The overlay sees every event first; what it takes (a pointer over one
        // of the GUI's windows, typing into its fields) the game never sees.
        if (overlay_ && overlay_->ProcessEvent(e)) continue;
        WindowEvent w;
        switch (e.type) {
            case SDL_QUIT: w.kind = WindowEvent::Kind::Quit; out.push_back(w); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: w.kind = WindowEvent::Kind::FocusGained; out.push_back(w); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: w.kind = WindowEvent::Kind::FocusLost; out.push_back(w); break;
                    case SDL_WINDOWEVENT_MINIMIZED: w.kind = WindowEvent::Kind::Minimized; out.push_back(w); break;
                    case SDL_WINDOWEVENT_RESTORED: w.kind = WindowEvent::Kind::Restored; out.push_back(w); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also reports touches as made-up mouse events. Those are dropped, as the
                // finger events below already cover them and one tap would count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                w.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
                // SDL measures y from the top, the engine from the bottom: y 100 on a 1920 high
                // screen becomes 1820.
                w.position = {static_cast<float>(e.button.x), sh - static_cast<float>(e.button.y)};
                out.push_back(w);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                w.kind = WindowEvent::Kind::PointerMove;
                w.position = {static_cast<float>(e.motion.x), sh - static_cast<float>(e.motion.y)};
                out.push_back(w);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                w.kind = e.type == SDL_FINGERDOWN ? WindowEvent::Kind::PointerDown
                         : e.type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp : WindowEvent::Kind::PointerMove;
                // The low six bits of the finger id plus one give 1 to 64, which keeps 0 for the
                // mouse; finger 5 becomes pointer 6.
                w.pointerId = 1 + static_cast<int>(e.tfinger.fingerId & 0x3F);
                // Finger positions come as fractions from 0 to 1, so they are multiplied up to
                // screen pixels before y is flipped.
                w.position = {e.tfinger.x * screenWidth_, sh - e.tfinger.y * sh};
                out.push_back(w);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                w.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
                w.key = e.key.keysym.sym;
                w.repeat = e.key.repeat != 0;
                out.push_back(w);
                break;
            case SDL_TEXTINPUT:
                w.kind = WindowEvent::Kind::Text;
                w.text = e.text.text;
                out.push_back(w);
                break;
            default: break;
        }
    }
}

void SdlBackend::StartTextInput() { SDL_StartTextInput(); }
void SdlBackend::StopTextInput() { SDL_StopTextInput(); }

std::shared_ptr<Texture> SdlBackend::ReadPixels() {
    int w = 0, h = 0;
    // The real output size in pixels, which can differ from the logical screen size.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    auto tex = std::make_shared<Texture>(w, h, "window");
    // The logical viewport covers the whole window when the aspect matches
    // (portrait 9:16 both); null reads the viewport in window pixels.
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, tex->Data(), w * 4);
    if (rc != 0) {
        Log::Error(std::string("[Render] cannot read window pixels: ") + SDL_GetError());
        return nullptr;
    }
    // The pixels were written straight into the buffer, so the texture has to be marked for caches
    // that compare versions, such as the one in Upload.
    tex->MarkChanged();
    return tex;
}

}  // namespace engine
