#pragma once
// A texture that cameras draw into (Camera::RenderOnce): its size, depth-buffer
// bits, colour format and filtering are fixed when it is made. Shown on screen by
// a raw image like any other texture.
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 };
enum class FilterMode { Point, Bilinear };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  std::string name = {})
        : Texture(width, height, std::move(name)), depth_(depth), format_(format) {}

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool useMipMap = false;
    FilterMode filterMode = FilterMode::Bilinear;

private:
    int depth_;
    RenderTextureFormat format_;
};

}  // namespace engine
