/*
 * Checks the components that put translated strings and fonts on texts, along with the helpers for
 * tag replacement and text size. Most tests start from a text reading "code", so finding that word
 * later means nothing has written to it. Languages are switched through the manager, and enabled
 * components respond within that call, so no frame is stepped before the result is read. Enabling
 * is different: the plain components need a couple of frames, while the smart text is ready at
 * once.
 */
#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/LocalizationExtention.h"
#include "ui/LocalizedText.h"
#include "ui/SmartLocalizedText.h"

using engine::FontFace;
using engine::GameObject;

namespace {

class LocalizedTexts : public uikit_test::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        canvas = engine::UiFactory::CreateCanvas("Canvas")->gameObject();
    }
    // A text that shows "code" until its component sets it.
    engine::Text* MakeText(const std::string& name) {
        return engine::UiFactory::CreateText(name, canvas, "code", 40, {0, 0}, {600, 100});
    }
    static void Switch(const std::string& code) { LocalizationManager::Instance().SetLanguage(code); }
    GameObject* canvas = nullptr;
};

TEST_F(LocalizedTexts, ATaggedTextShowsItsTextShortlyAfterEnablingAndFollowsEverySwitch) {
    engine::Text* t = MakeText("Title");
    // Kept inactive while the component is added, so the tag is already in place when the
    // component is first enabled.
    t->gameObject()->SetActive(false);
    t->gameObject()->AddComponent<LocalizedText>()->_txtTag = "tag_win";
    t->gameObject()->SetActive(true);
    EXPECT_EQ(t->text(), "code");  // not at once
    Frame(2);
    EXPECT_EQ(t->text(), "Win");
    Switch("zh");
    EXPECT_EQ(t->text(), "胜利");
    Switch("en");
    EXPECT_EQ(t->text(), "Win");

    // Disabled texts stop following and catch up when enabled again.
    t->gameObject()->SetActive(false);
    Switch("zh");
    // Still the English text: a disabled component misses the switch, and enabling it must fetch
    // the string again.
    EXPECT_EQ(t->text(), "Win");
    t->gameObject()->SetActive(true);
    Frame(2);
    EXPECT_EQ(t->text(), "胜利");
}

TEST_F(LocalizedTexts, TextsEnabledWhileTheGameIsPausedCatchUpOnAMissedSwitch) {
    engine::Text* t = MakeText("Title");
    t->gameObject()->AddComponent<LocalizedText>()->SetTag("tag_win");
    engine::Text* f = MakeText("Font");
    f->gameObject()->AddComponent<LocalizedFontText>();
    Frame(2);
    t->gameObject()->SetActive(false);
    f->gameObject()->SetActive(false);
    Switch("zh");
    // With scaled time stopped, a delay measured in scaled seconds would not end. The late update
    // after enabling therefore has to work without it.
    engine::Time::SetTimeScale(0.0f);
    t->gameObject()->SetActive(true);
    f->gameObject()->SetActive(true);
    Frame(2);
    EXPECT_EQ(t->text(), "胜利");
    EXPECT_EQ(f->font(), FontFace::SC);
}

TEST_F(LocalizedTexts, ABlankTagKeepsTheText) {
    engine::Text* t = MakeText("Free");
    auto* loc = t->gameObject()->AddComponent<LocalizedText>();
    // A tag of spaces counts as blank, so neither enabling nor the switch below replaces the text.
    loc->SetTag("  ");
    Frame(2);
    Switch("zh");
    EXPECT_EQ(t->text(), "code");
    loc->SetTag("tag_fail");
    // Setting a real tag on an enabled component writes at once, in the language that is current
    // by then.
    EXPECT_EQ(t->text(), "失败");
}

TEST_F(LocalizedTexts, TheFontFollowsTheLanguage) {
    engine::Text* t = MakeText("Label");
    t->gameObject()->AddComponent<LocalizedFontText>();
    Frame(2);
    EXPECT_EQ(t->font(), FontFace::Latin);
    Switch("zh");
    EXPECT_EQ(t->font(), FontFace::SC);
    Switch("en");
    EXPECT_EQ(t->font(), FontFace::Latin);
}

TEST_F(LocalizedTexts, ASmartTextSetsFontAndTagAtOnceAndOnEverySwitch) {
    // The smart text is itself a text component, so the object starts with just a rect and not
    // with a text from the factory.
    GameObject* o = GameObject::CreateWith<engine::RectTransform>("Smart", canvas);
    o->SetActive(false);
    auto* smart = o->AddComponent<SmartLocalizedText>();
    smart->Tag_Localized = "tag_win";
    o->SetActive(true);
    // Read without stepping a frame: enabling alone has to set both string and font.
    EXPECT_EQ(smart->text(), "Win");
    EXPECT_EQ(smart->font(), FontFace::Latin);
    Switch("zh");
    EXPECT_EQ(smart->text(), "胜利");
    EXPECT_EQ(smart->font(), FontFace::SC);
}

TEST_F(LocalizedTexts, BestFitTakesTheSmallerOfWidthAndHeightWithinBounds) {
    GameObject* o = GameObject::CreateWith<engine::RectTransform>("Fit", canvas);
    static_cast<engine::RectTransform*>(o->transform())->SetSizeDelta({200, 40});
    auto* smart = o->AddComponent<SmartLocalizedText>();
    smart->UseBestFit = true;
    // The two numbers are the width of a character and the height of a line per unit of font size.
    const LanguageFontData units{"Latin", 0.5f, 1.2f};
    struct Case {
        std::string text;
        int min, max, expected;
    };
    // min(200 / (0.5 * 10), 40 / 1.2) = 33.3 -> 33; an empty text fits by height alone.
    for (const Case& c : {Case{"abcdefghij", 10, 60, 33}, Case{"abcdefghij", 10, 30, 30}, Case{"abcdefghij", 40, 60, 40},
                          Case{"", 10, 60, 33}, Case{"abcdefghijklmnopqrst", 10, 60, 20}}) {
        smart->MinSize = c.min;
        smart->MaxSize = c.max;
        // Calls the base class's setter on purpose. The smart text's own setter would also fit the
        // size with the current language's units, while here the size must come from the call
        // below alone.
        smart->engine::Text::SetText(c.text);
        smart->FitFontSize(units);
        // The bounds win over the fit: 33 is cut to a maximum of 30 and raised to a minimum of 40,
        // even though 40 is too large for the box. Twenty characters give 200 / (0.5 * 20) = 20,
        // which is below the height's 33.
        EXPECT_EQ(smart->fontSize(), c.expected) << c.text << " " << c.min << ".." << c.max;
    }
    // Unit sizes of zero do not divide: that dimension sets no limit.
    smart->MinSize = 10;
    smart->MaxSize = 60;
    smart->FitFontSize(LanguageFontData{"Latin", 0.0f, 0.0f});
    EXPECT_EQ(smart->fontSize(), 60);
    // Setting the text fits it with the current language's units.
    smart->SetText("x");
    // Just the lower bound is checked, since the exact size depends on the language's own units.
    EXPECT_GE(smart->fontSize(), 10);
}

TEST_F(LocalizedTexts, ReplacementsApplyInListOrder) {
    engine::Text* t = MakeText("Replaced");
    // The second pair works on the output of the first: "Win" becomes "[A]", which becomes
    // "Victory". In the opposite order the result would stop at "[A]".
    LocalizationExtention::SetLocalizedTextByTag(t, "tag_win",
                                                 {SpecialTagReplacer("Win", "[A]"), SpecialTagReplacer("[A]", "Victory")});
    EXPECT_EQ(t->text(), "Victory");
    // One pass per pair: "A-A-B" becomes "AA-AA-B", then "AA-AA-A". The inserted letters are not
    // scanned again by the same pair, and the last "A" comes too late for the first pair.
    EXPECT_EQ(LocalizationExtention::ReplaceSpecialTags("A-A-B", {{"A", "AA"}, {"B", "A"}}), "AA-AA-A");
    LocalizationExtention::SetText(t->gameObject(), "plain");
    EXPECT_EQ(t->text(), "plain");
    // Through a LocalizedText only.
    LocalizationExtention::SetTag(t, "tag_fail");
    // Without a LocalizedText on the object, setting a tag changes nothing; once the component is
    // added below, the same tag is written at once.
    EXPECT_EQ(t->text(), "plain");
    t->gameObject()->AddComponent<LocalizedText>();
    LocalizationExtention::SetTag(t->gameObject(), "tag_fail");
    EXPECT_EQ(t->text(), "Fail");
}

TEST_F(LocalizedTexts, UnitTextSizes) {
    const LanguageFontData latin{"Latin", 0.6f, 1.2f};
    EXPECT_TRUE(TextSizeProvider::ContainChinese("a胜b"));
    EXPECT_FALSE(TextSizeProvider::ContainChinese("abc"));
    const engine::Vector2 cjk = TextSizeProvider::GetUnitTextSize("胜利 of the day", latin);
    // A single Chinese character is enough to switch the whole text to the fixed size of 1 by 1.3,
    // whatever font data is passed in.
    EXPECT_FLOAT_EQ(cjk.x, 1.0f);
    EXPECT_FLOAT_EQ(cjk.y, 1.3f);
    const engine::Vector2 ab = TextSizeProvider::GetUnitTextSize("a b", latin);
    // Two letters of 0.6 each; the space adds no width. A text of spaces alone has no height
    // either, as checked below.
    EXPECT_FLOAT_EQ(ab.x, 1.2f);
    EXPECT_FLOAT_EQ(ab.y, 1.2f);
    EXPECT_FLOAT_EQ(TextSizeProvider::GetUnitTextSize("   ", latin).y, 0.0f);
    const engine::Vector2 measured = TextSizeProvider::GetUnitTextSizeDy("ab", FontFace::Latin);
    EXPECT_GE(measured.x, 0.0f);
}

}  // namespace
