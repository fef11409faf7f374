/*
 * Lays out text straight through the layout code and checks the chosen size, line count, styled
 * runs, font faces and cached run textures, then does the same through real Text components on a
 * canvas. Most cases run on the engine fixture, while the language code and library loading cases
 * are plain tests that call only static font functions. The preferred CJK face and the run cache
 * are static state shared between cases, so a case that changes the face sets SC again and the
 * cache case clears the cache at both ends.
 */
#include <algorithm>
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

class TextFit : public ui_test::UiTest {};

TEST_F(TextFit, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s;
    s.bestFit = true;
    s.bestFitMinSize = 10;
    s.bestFitMaxSize = 80;
    struct Case { const char* text; float w, h; };
    const Case cases[] = {{"Short", 400, 100}, {"A much longer sentence that has to wrap over lines", 300, 120}, {"W", 40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayoutResult r = TextLayout::Build(c.text, s, c.w, c.h);
        EXPECT_TRUE(r.fits);
        EXPECT_LE(r.contentHeight, c.h + 0.5f);
        EXPECT_LE(r.contentWidth, c.w + 0.5f);
        // Proves the size is the largest and not merely one that fits: if 37 was chosen, 38 with
        // best fit off must overflow the same box. A result of 80 is the cap, so there is nothing
        // larger to try.
        if (r.usedSize < s.bestFitMaxSize) {
            TextSettings bigger = s;
            bigger.bestFit = false;
            bigger.fontSize = r.usedSize + 1;
            EXPECT_FALSE(TextLayout::Build(c.text, bigger, c.w, c.h).fits);
        }
    }
    // Nothing fits: the minimum size is used and reported as overflowing.
    const TextLayoutResult tiny = TextLayout::Build("Far too much text for a box this small", s, 20, 10);
    EXPECT_EQ(tiny.usedSize, 10);
    EXPECT_FALSE(tiny.fits);
}

TEST_F(TextFit, WrapBreaksAtSpacesAndBetweenCjkCharacters) {
    TextSettings s;
    s.fontSize = 40;
    // Only line counts are read in this case, so the height passed is 0 and the fits flag is left
    // unchecked.
    EXPECT_EQ(TextLayout::Build("one two three four five", s, 2000, 0).lineCount, 1);
    EXPECT_GT(TextLayout::Build("one two three four five", s, 200, 0).lineCount, 2);
    EXPECT_EQ(TextLayout::Build("line\nbreak", s, 2000, 0).lineCount, 2);
    // The sentence has no spaces, so a second line can only come from a break between two
    // characters.
    EXPECT_GT(TextLayout::Build("中文没有空格也能换行的句子", s, 200, 0).lineCount, 1);
    s.wrap = false;
    // The same text and width gave more than two lines above, so the single line here is due to
    // the wrap switch alone.
    EXPECT_EQ(TextLayout::Build("one two three four five", s, 200, 0).lineCount, 1);
}

TEST_F(TextFit, RichTextTagsStyleRunsAndUnknownTagsStay) {
    EXPECT_EQ(TextLayout::StripTags("<color=#FF0000>red</color> <u>u</u> <size=50>big</size><voffset=4>v</voffset>"), "red u bigv");
    EXPECT_EQ(TextLayout::StripTags("a <b>b</b> <wat>c"), "a b <wat>c");
    TextSettings s;
    const TextLayoutResult r = TextLayout::Build("<color=red>R</color>G<sprite=0>", s, 1000, 0);
    // This has to stop the test on a mismatch, because the next lines index runs 0 to 2. The
    // string gives one coloured run, one plain run and one sprite run.
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].color, Color::Red());
    EXPECT_EQ(r.runs[1].text, "G");
    EXPECT_EQ(r.runs[2].sprite, 0);
}

TEST_F(TextFit, FontFollowsTheScriptAndGlyphAdvancesAreQueried) {
    EXPECT_EQ(Fonts::Resolve(FontFace::Auto, "Hello"), FontFace::Latin);
    EXPECT_EQ(Fonts::Resolve(FontFace::Auto, "Hello 世界"), FontFace::SC);
    // Han characters are shared between Chinese and Japanese, so the text alone cannot settle the
    // face and the preference decides. It is static, hence the return to SC after the check.
    Fonts::SetPreferredCjk(FontFace::JP);
    EXPECT_EQ(Fonts::Resolve(FontFace::Auto, "日本"), FontFace::JP);
    Fonts::SetPreferredCjk(FontFace::SC);
    ASSERT_TRUE(Fonts::GlyphAdvance('W', 40).has_value());
    EXPECT_GT(*Fonts::GlyphAdvance('W', 40), *Fonts::GlyphAdvance('i', 40));
    EXPECT_TRUE(Fonts::GlyphAdvance(U'世', 40).has_value());
    EXPECT_FALSE(Fonts::GlyphAdvance(U'世', 40, FontFace::Latin).has_value());  // DejaVu has no CJK
}

TEST_F(TextFit, BoldTextTakesEachScriptsBoldCutNotAThickenedRegularFace) {
    // The CJK bold cut is a font file on the machine, so without it the case is skipped rather
    // than failed.
    if (!std::filesystem::is_regular_file(Fonts::kCjkBoldPath)) GTEST_SKIP() << "no bold CJK font here";
    TextSettings s;
    s.bold = true;
    s.fontSize = 40;
    // The mixed text expects SCBold on its runs too: one CJK character moves the Latin letters
    // beside it to the CJK face.
    for (const auto& [text, face] : {std::pair{"胜利", FontFace::SCBold}, {"Victory", FontFace::LatinBold},
                                    {"Wave 第1章", FontFace::SCBold}}) {
        SCOPED_TRACE(text);
        const TextLayoutResult r = TextLayout::Build(text, s, 1000, 0);
        // With no runs the loop below would check nothing and pass.
        ASSERT_FALSE(r.runs.empty());
        for (const TextRun& run : r.runs) EXPECT_EQ(run.face, face);
    }
    Fonts::SetPreferredCjk(FontFace::TC);
    EXPECT_EQ(TextLayout::Build("勝利", s, 1000, 0).runs.at(0).face, FontFace::TCBold);
    Fonts::SetPreferredCjk(FontFace::SC);
    EXPECT_TRUE(Fonts::IsBoldCut(Fonts::BoldOf(FontFace::JP)));
    EXPECT_EQ(Fonts::BoldOf(FontFace::SCBold), FontFace::SCBold);
    // The bold cut draws: its glyph image is a real one, wider strokes than the regular face's.
    auto regular = TextLayout::RunTexture("胜", FontFace::SC, 40, false);
    auto bold = TextLayout::RunTexture("胜", FontFace::SCBold, 40, true);
    ASSERT_TRUE(regular && bold);
    // Adds up the alpha of the whole image, so wider strokes give a larger sum whatever the
    // colour.
    auto ink = [](const Texture& t) {
        long sum = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) sum += t.GetPixel(x, y).a;
        return sum;
    };
    EXPECT_GT(ink(*bold), ink(*regular));
}

// A counter counting up draws every number on its way: the cached runs stay within
// their pixel budget however many numbers a long session shows, and a run still in
// use keeps its texture.
TEST_F(TextFit, CachedRunsStayWithinTheirPixelBudget) {
    TextLayout::ClearCache();
    // Holding this pointer for the whole loop is what marks the run as in use.
    const TexturePtr kept = TextLayout::RunTexture("Coins", FontFace::Latin, 96, true);
    ASSERT_TRUE(kept);
    size_t most = 0;
    for (int n = 0; n < 3000; ++n) {
        TextLayout::RunTexture("Coins", FontFace::Latin, 96, true);  // in use every frame
        // The numbers go from 100000 to 120993 in steps of 7, so each turn asks for a new
        // six-digit run.
        ASSERT_TRUE(TextLayout::RunTexture(std::to_string(100000 + n * 7), FontFace::Latin, 96, true));
        // The peak is taken after each new run, since a total read only at the end would miss an
        // overshoot in between.
        most = std::max(most, TextLayout::CachedRunBytes());
    }
    EXPECT_LE(most, size_t{16} << 20);
    EXPECT_GT(most, size_t{8} << 20);  // the budget was reached, so it was held to
    // Compares pointers: while the old texture is still held, a run that was dropped and drawn
    // again would be a different object.
    EXPECT_EQ(TextLayout::RunTexture("Coins", FontFace::Latin, 96, true), kept);
    TextLayout::ClearCache();
    // The count covers what the cache holds, so it is 0 although the test still owns one texture.
    EXPECT_EQ(TextLayout::CachedRunBytes(), 0u);
}

TEST_F(TextFit, ContentSizeFitterAndVerticalLayoutFollowTheText) {
    Canvas* c = UiFactory::CreateCanvas("C", 0);
    RectTransform* column = UiFactory::CreateRect("Column", c->gameObject(), {0, 0}, {500, 100});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlHeight = true;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text* a = UiFactory::CreateText("A", column->gameObject(), "one line", 40, {0, 0}, {500, 10});
    Text* b = UiFactory::CreateText("B", column->gameObject(), "several words that wrap onto more lines here", 40, {0, 0},
                                    {500, 10});
    // The second pass lets sizes that depend on the first pass's widths settle before they are
    // read.
    UiSystem::Refresh();
    UiSystem::Refresh();
    const float ha = a->rectTransform()->rect().height, hb = b->rectTransform()->rect().height;
    EXPECT_GT(hb, ha * 1.5f);
    // Two children have one gap, hence a single 10. The column started at 100 and the texts at 10,
    // so these heights come from the layout.
    EXPECT_NEAR(column->rect().height, ha + hb + 10, 1.0f);
    // Children stack from the top in sibling order.
    EXPECT_GT(a->rectTransform()->position().y, b->rectTransform()->position().y);
}

TEST(FontFaces, LanguageCodesPickTheirFaceWhateverTheSeparator) {
    const std::pair<const char*, FontFace> cases[] = {
        {"en", FontFace::Latin}, {"zh", FontFace::SC},    {"zh_CN", FontFace::SC}, {"zh-Hans", FontFace::SC},
        {"zh_HK", FontFace::TC}, {"zh-hk", FontFace::TC}, {"zh_TW", FontFace::TC}, {"zh-Hant", FontFace::TC},
        {"ja", FontFace::JP},    {"ko", FontFace::KR},    {"", FontFace::Latin},
    };
    for (const auto& [code, face] : cases) EXPECT_EQ(Fonts::FaceForLanguage(code), face) << code;
}

TEST(FontLibrary, LoadsWholeAndARefusedOneSaysWhy) {
    std::string error;
    EXPECT_TRUE(Fonts::CanLoadLibrary({"libSDL2_ttf-2.0.so.0"}, error)) << error;
    EXPECT_FALSE(Fonts::CanLoadLibrary({"libgearfront-no-such-ttf.so"}, error));
    EXPECT_NE(error.find("libgearfront-no-such-ttf.so"), std::string::npos) << error;
    // This library loads but lacks the TTF functions, so it is refused with another reason than a
    // missing file.
    EXPECT_FALSE(Fonts::CanLoadLibrary({"libSDL2-2.0.so.0"}, error));
    EXPECT_NE(error.find("has no TTF_"), std::string::npos) << error;
}
