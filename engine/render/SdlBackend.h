#pragma once
// SDL2 window back end: a window (540 x 960 by default) showing the full
// screen-pixel frame scaled to fit (logical size = screen size, so mouse
// positions arrive in screen pixels). Textures upload once per version.
// An overlay (the developer GUI) may be attached to the window: it sees each
// window event first and keeps what it takes from the game, and it is drawn
// above the game's frame before every present.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/WindowOverlay.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlBackend final : public RenderBackend {
public:
    // Null (with a logged error) when no window can be opened.
    static std::unique_ptr<SdlBackend> Open(const std::string& title, int windowWidth, int windowHeight,
                                            int screenWidth, int screenHeight, WindowOverlay* overlay = nullptr);
    ~SdlBackend() override;

    bool IsWindowed() const override { return true; }
    void Present(const DrawList& list) override;
    void PollEvents(std::vector<WindowEvent>& out) override;
    void StartTextInput() override;
    void StopTextInput() override;
    std::shared_ptr<Texture> PresentAndRead(const DrawList& list) override;
    SDL_Window* window() const { return window_; }

private:
    SdlBackend() = default;
    void Draw(const DrawList& list);
    std::shared_ptr<Texture> ReadPixels();
    SDL_Texture* Upload(const TexturePtr& texture);
    void SweepTextures();

    struct Cached {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
    };
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int screenWidth_ = 1080, screenHeight_ = 1920;
    std::unordered_map<uint64_t, Cached> textures_;
    int frame_ = 0;
    bool ownsVideo_ = false;
    bool geometryErrorLogged_ = false;
    WindowOverlay* overlay_ = nullptr;  // attached, or null
};

}  // namespace engine
