#pragma once
namespace engine {
class Image;
}

class ImageExtension {
public:
    // Gives the image's rectangle its sprite's aspect ratio, keeping the width
    // (fixedWidth) or the height. Nothing without a sprite.
    static void SetNativeProportion(engine::Image* image, bool fixedWidth);
};
