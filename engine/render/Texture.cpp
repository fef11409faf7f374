/*
 * Holds RGBA8 images in memory and fills them from files, encoded bytes, SDL surfaces or a paint
 * callback. A deferred texture knows its size but has no pixels until Realize runs the callback,
 * so code that uses the buffer directly must call Realize first. Writing pixels does not announce
 * the change: the writer calls MarkChanged afterwards, which raises the version and drops the
 * cached grey copy.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <atomic>
#include <cstring>

#include "engine/formats/MappedFile.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Starts at 1, so no texture gets id 0; being atomic, it gives distinct ids across threads.
std::atomic<uint64_t> g_nextTextureId{1};
}

// Sizes below 1 become 1, so the buffer is never empty. It starts out as transparent black.
Texture::Texture(int width, int height, std::string name)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), name_(std::move(name)),
      id_(g_nextTextureId++), pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::string name,
                                           std::function<void(Texture&)> paint) {
    if (!paint) return std::make_shared<Texture>(width, height, std::move(name));
    // Built at 1 x 1 to avoid allocating the full buffer, then given its real size with the pixels
    // released.
    auto tex = std::make_shared<Texture>(0, 0, std::move(name));
    tex->width_ = width > 0 ? width : 1;
    tex->height_ = height > 0 ? height : 1;
    tex->pixels_.clear();
    tex->pixels_.shrink_to_fit();
    tex->paint_ = std::move(paint);
    return tex;
}

void Texture::Paint() const {
    // A texture is made non-const and handed out as const: painting it is
    // filling in what it always stood for.
    auto& self = const_cast<Texture&>(*this);
    const std::function<void(Texture&)> paint = std::move(paint_);
    // Cleared before the callback runs: the callback reaches the pixels through Data, SetPixel or
    // Fill, which would otherwise start painting again without end.
    paint_ = nullptr;
    self.pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    if (paint) paint(self);
}

void Texture::MarkChanged() {
    ++version_;
    // The next GreyVersion call builds a new copy; holders of the old one keep it unchanged.
    grey_.reset();
}

Color32 Texture::GetPixel(int x, int y) const {
    Realize();
    // Reads outside the image give a default Color32, and SetPixel ignores writes there.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    Realize();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

void Texture::Fill(Color32 c) {
    Realize();
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r; pixels_[i + 1] = c.g; pixels_[i + 2] = c.b; pixels_[i + 3] = c.a;
    }
}

std::shared_ptr<const Texture> Texture::GreyVersion() const {
    if (grey_) return grey_;
    Realize();
    auto grey = std::make_shared<Texture>(width_, height_, name_ + "#grey");
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        // The weights add up to 256, so the shift by 8 keeps the range: white stays 255 and pure
        // red becomes 255 * 77 / 256 = 76.
        const int l = (pixels_[i] * 77 + pixels_[i + 1] * 150 + pixels_[i + 2] * 29) >> 8;
        grey->pixels_[i] = grey->pixels_[i + 1] = grey->pixels_[i + 2] = static_cast<uint8_t>(l);
        grey->pixels_[i + 3] = pixels_[i + 3];
    }
    grey_ = grey;
    return grey_;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    // On little-endian machines this format lies in memory as R, G, B, A, the order used by
    // `pixels_`. The rows below are copied one by one because SDL may pad them, making the pitch
    // larger than width * 4. The caller still owns `surface`.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        Log::Error(std::string("[Render] cannot convert surface: ") + SDL_GetError());
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->Data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture> Texture::Decode(const uint8_t* data, size_t size, std::string name, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Texture> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!data || size == 0) return fail("no bytes");
    // stb_image takes the length as an int, so a larger size could not be passed on.
    if (size > static_cast<size_t>(INT32_MAX)) return fail("too large");
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels whatever the image has, which the copy below depends on.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        return fail(why ? why : "unknown format");
    }
    auto tex = std::make_shared<Texture>(w, h, std::move(name));
    std::memcpy(tex->Data(), pixels, static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return tex;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& path) {
    const MappedFile file(path);
    // Stays as the reason when the file is missing or empty; Decode replaces it when decoding
    // fails.
    std::string why = "cannot open the file";
    auto tex = file.empty() ? nullptr : Decode(file.data(), file.size(), path.stem().string(), &why);
    if (!tex) Log::Error("[Render] cannot read image " + path.string() + ": " + why);
    return tex;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
    std::error_code ec;
    // An error here is not reported by itself; if the folder is still missing, the write below
    // fails and logs.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Needed because `pixels_` is passed on directly, and a deferred texture would have none yet.
    Realize();
    if (!stbi_write_png(path.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        Log::Error("[Render] cannot write PNG " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
