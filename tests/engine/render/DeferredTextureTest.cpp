// Pictures painted on first use: a deferred texture has its size at once, is
// painted once, when a pixel is first read or written, and then holds exactly
// what painting a plain texture gives; placeholder art is made that way.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Painter.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

void Picture(Texture& t) {
    Painter p(t);
    p.FillCircle(12, 10, 8, {0.9f, 0.3f, 0.2f});
    p.Line(0, 0, 24, 20, 2, Color::White());
}

struct FirstUse {
    const char* name;
    void (*use)(const std::shared_ptr<Texture>&);
};

TEST(DeferredTexture, PaintsOnceAtTheFirstPixelAccessWhateverItIs) {
    const FirstUse cases[] = {
        {"read a pixel", [](const std::shared_ptr<Texture>& t) { (void)t->GetPixel(3, 3); }},
        {"write a pixel", [](const std::shared_ptr<Texture>& t) { t->SetPixel(0, 0, {1, 2, 3, 4}); }},
        {"read the data", [](const std::shared_ptr<Texture>& t) { (void)static_cast<const Texture&>(*t).Data(); }},
        {"grey copy", [](const std::shared_ptr<Texture>& t) { (void)t->GreyVersion(); }},
        {"fill", [](const std::shared_ptr<Texture>& t) { t->Fill({0, 0, 0, 255}); }},
    };
    Texture plain(24, 20, "plain");
    Picture(plain);
    for (const FirstUse& c : cases) {
        SCOPED_TRACE(c.name);
        int paints = 0;
        auto tex = Texture::Deferred(24, 20, "deferred", [&paints](Texture& t) {
            ++paints;
            Picture(t);
        });
        EXPECT_EQ(tex->Width(), 24);
        EXPECT_EQ(tex->Height(), 20);
        EXPECT_EQ(tex->Name(), "deferred");
        EXPECT_EQ(paints, 0);
        c.use(tex);
        EXPECT_EQ(paints, 1);
        (void)tex->GetPixel(12, 10);
        (void)tex->Data();
        EXPECT_EQ(paints, 1);
    }
    int paints = 0;
    auto tex = Texture::Deferred(24, 20, "deferred", [&paints](Texture& t) {
        ++paints;
        Picture(t);
    });
    EXPECT_EQ(std::memcmp(tex->Data(), plain.Data(), 24 * 20 * 4), 0);
    // A size of nothing is one pixel, as for a plain texture.
    EXPECT_EQ(Texture::Deferred(0, -3, "empty", nullptr)->GetPixel(0, 0).a, 0);
}

TEST(DeferredTexture, PlaceholderArtIsPaintedWhenFirstLookedAt) {
    Sprites::ClearCache();
    const SpritePtr gear = Sprites::Get("gear_deferred_power");
    ASSERT_TRUE(gear && gear->placeholder);
    EXPECT_EQ(gear->size().x, 160.0f);
    EXPECT_GT(gear->texture->GetPixel(80, 80).a, 0);  // painted now: the gear's middle
    EXPECT_EQ(gear->texture->GetPixel(0, 0).a, 0);
    Sprites::ClearCache();
}

}  // namespace
}  // namespace engine
