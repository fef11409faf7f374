/*
 * Resizes one side of an image to match its sprite's proportions.
 */
#include "ui/ImageExtension.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ImageExtension::SetNativeProportion(engine::Image* image, bool fixedWidth) {
    if (!image) return;
    const engine::SpritePtr sprite = image->sprite();
    engine::RectTransform* rect = image->rectTransform();
    if (!sprite || !rect) return;
    const float sw = sprite->rect.width;
    const float sh = sprite->rect.height;
    // Either side can be the divisor below, depending on fixedWidth.
    if (sw <= 0.0f || sh <= 0.0f) return;
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    if (fixedWidth) {
        // A 200 x 100 sprite in a rectangle 300 wide gives a height of 150.
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, w * sh / sw);
    } else {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, h * sw / sh);
    }
}
