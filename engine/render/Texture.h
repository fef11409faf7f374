#pragma once
// A CPU-side RGBA8 image (straight alpha, row-major, top row first). Every
// back end draws from these: the software rasteriser samples them directly and
// the SDL back end uploads each one once per version.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace engine {

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    virtual ~Texture() = default;

    // A texture whose pixels `paint` draws the first time any of them is read or
    // written (until then it holds none): pictures made in code that may never be
    // drawn cost nothing but their size.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::string name,
                                             std::function<void(Texture&)> paint);

    // PNG, JPEG, BMP, GIF (first frame), TGA, PSD, HDR, PIC or PNM; null with a
    // logged error when unreadable.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path);
    // The same formats from encoded bytes (a download); null when they do not decode,
    // with the reason in `error` when given.
    static std::shared_ptr<Texture> Decode(const uint8_t* data, size_t size, std::string name,
                                           std::string* error = nullptr);
    // Copies any SDL surface (converted to RGBA8).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }
    // Bumped by MarkChanged(); back ends re-upload when it differs.
    uint64_t Version() const { return version_; }
    void MarkChanged();

    uint8_t* Data() {
        Realize();
        return pixels_.data();
    }
    const uint8_t* Data() const {
        Realize();
        return pixels_.data();
    }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);

    // Luminance copy, made once and kept (the "grey" material).
    std::shared_ptr<const Texture> GreyVersion() const;

    bool SavePng(const std::filesystem::path& path) const;

private:
    // Paints a deferred texture now (once).
    void Realize() const {
        if (paint_) Paint();
    }
    void Paint() const;

    int width_, height_;
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
    mutable std::function<void(Texture&)> paint_;  // set while a deferred texture is unpainted
    mutable std::shared_ptr<const Texture> grey_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
