// The guide's overlay on the home screen: the hole over the target, the tap that
// runs the target's own handler and then the step's close action, the full-screen
// button of a target without a button, the overlay that closes when its target
// goes away, and a refused show that leaves the step counter alone.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "home/FunctionUnlockDialog.h"
#include "home/GuideUIDialog.h"
#include "home/GuideUIItem.h"
#include "home/GuideUISystem.h"
#include "ui/ToggleButton.h"
#include "ui/ToggleGroup.h"

using namespace home_screen_test;

namespace {

class GuideOverlay : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        Guide().ShowGuideUI = nullptr;  // the home screen installs the real overlay
    }
    static GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }
    static GuideUIDialog* Overlay() { return Dialogs().GetDialog<GuideUIDialog>(); }
    static engine::Vector2 HoleSize() {
        return static_cast<engine::RectTransform*>(Overlay()->hollowImage->transform())->sizeDelta();
    }
    // A marker on a plain button under the home canvas.
    static GuideUIItem* ButtonMarker(int step, engine::Vector2 size, engine::Button*& button) {
        engine::GameObject* parent = Tabs()->gameObject();
        button = engine::UiFactory::CreateButton("Target", parent, "", {0, 0}, size);
        GuideUIItem* marker = button->gameObject()->AddComponent<GuideUIItem>();
        marker->guideType = static_cast<GuideUIType>(step);
        marker->btnGuide = button;
        marker->rootObj = button->gameObject();
        return marker;
    }
};

TEST_F(GuideOverlay, AFreshInstallSeesStepOneOverTheStrengthenTabAndItsTapOpensTheTab) {
    LoadHome();
    Run(0.5);
    GuideUIDialog* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsListed());
    EXPECT_EQ(Guide().GuideID().Value(), 2);  // counted once on screen
    EXPECT_EQ(overlay->nowGuideUIItem.get(), Tabs()->TroopsPanelGuideUIItem.get());
    EXPECT_TRUE(Shown(overlay->hollowImagePanel));
    EXPECT_TRUE(Shown(overlay->handPanel));
    EXPECT_FALSE(overlay->btnGuide->gameObject()->activeInHierarchy());
    // A tab gets its 200 x 210 hole, whatever the button's size; the hole sits on it.
    EXPECT_EQ(HoleSize().x, GuideHollowManager::TabHoleWidth);
    EXPECT_EQ(HoleSize().y, GuideHollowManager::TabHoleHeight);
    const engine::Vector3 target = Tabs()->TroopsPanelGuideUIItem->btnGuide->transform()->position();
    const engine::Vector3 hole = overlay->hollowImage->transform()->position();
    EXPECT_NEAR(hole.x, target.x, 0.5f);
    EXPECT_NEAR(hole.y, target.y, 0.5f);

    // The tab's own handler opens the page (its markers wake), then the overlay
    // closes at once and shows step 2 over the troop upgrade in the same frame.
    Tabs()->TroopsPanelGuideUIItem->btnGuide->Press();
    EXPECT_EQ(Tabs()->lastShowIndex, HomeBottomPanel::StrengthenIndex);
    ASSERT_TRUE(overlay->IsListed());
    EXPECT_EQ(overlay->nowGuideUIItem->guideType, GuideUIType::UpgradeTroops1);
    EXPECT_EQ(Guide().GuideID().Value(), 3);
}

TEST_F(GuideOverlay, AnyOtherTargetGetsAHoleOfItsOwnSizeAndItsTapRunsTheCloseAction) {
    LoadHome();
    Guide().GuideID().SetValue(12);
    engine::Button* button = nullptr;
    GuideUIItem* marker = ButtonMarker(12, {320, 140}, button);
    int ownTaps = 0, closes = 0;
    int closesAtFirstTap = -1;
    button->onClick.AddListener([&] {
        if (++ownTaps == 1) closesAtFirstTap = closes;
    });
    ASSERT_TRUE(Guide().CheckAndShowGuide(marker, [&] { ++closes; }));
    EXPECT_EQ(HoleSize().x, 320.0f);
    EXPECT_EQ(HoleSize().y, 140.0f);
    EXPECT_EQ(Guide().GuideID().Value(), 13);

    // A second step while the overlay is listed is refused and not counted.
    engine::Button* other = nullptr;
    GuideUIItem* next = ButtonMarker(13, {100, 100}, other);
    EXPECT_FALSE(Guide().CheckAndShowGuide(next, {}));
    EXPECT_EQ(Guide().GuideID().Value(), 13);

    button->Press();
    EXPECT_EQ(ownTaps, 1);
    EXPECT_EQ(closesAtFirstTap, 0);  // the target's own handler runs first
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Overlay()->IsListed());
    // The target's extra listener is gone with the overlay.
    button->Press();
    EXPECT_EQ(closes, 1);
    // The close action may show the next step in the same frame.
    EXPECT_TRUE(Guide().CheckAndShowGuide(next, {}));
    EXPECT_TRUE(Overlay()->IsListed());
}

TEST_F(GuideOverlay, ATargetWithoutAButtonIsTappedThroughTheFullScreenButton) {
    LoadHome();
    Guide().GuideID().SetValue(12);
    engine::Button* button = nullptr;
    GuideUIItem* marker = ButtonMarker(12, {200, 200}, button);
    marker->btnGuide.Reset();
    int closes = 0;
    ASSERT_TRUE(Guide().CheckAndShowGuide(marker, [&] { ++closes; }));
    GuideUIDialog* overlay = Overlay();
    EXPECT_FALSE(Shown(overlay->handPanel));
    ASSERT_TRUE(overlay->btnGuide->gameObject()->activeInHierarchy());
    overlay->btnGuide->Press();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(overlay->IsListed());
}

TEST_F(GuideOverlay, HidingTheTargetsRootClosesTheOverlayAndTheChainStops) {
    LoadHome();
    Guide().GuideID().SetValue(12);
    engine::Button* button = nullptr;
    GuideUIItem* marker = ButtonMarker(12, {200, 200}, button);
    int closes = 0;
    ASSERT_TRUE(Guide().CheckAndShowGuide(marker, [&] { ++closes; }));
    button->gameObject()->SetActive(false);
    Run(0.1);
    EXPECT_FALSE(Overlay()->IsListed());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Guide().GuideID().Value(), 13);
}

TEST_F(GuideOverlay, TheTalentPopupShowsItsIconFliesToTheTabAndThenStepSevenShows) {
    Progress(1, 4);
    Guide().GuideID().SetValue(7);
    LoadHome();
    Run(0.5);
    FunctionUnlockDialog* popup = Dialogs().GetDialog<FunctionUnlockDialog>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsListed());
    EXPECT_EQ(TextOf(popup->textTitle), "SKILL");
    EXPECT_TRUE(Shown(popup->contentObj));
    EXPECT_FALSE(Overlay() && Overlay()->IsListed());
    Run(1.1);  // the content hides, the icon flies
    EXPECT_FALSE(Shown(popup->contentObj));
    Run(1.0);
    EXPECT_FALSE(popup->IsListed());
    ASSERT_TRUE(Overlay()->IsListed());
    EXPECT_EQ(Overlay()->nowGuideUIItem->guideType, GuideUIType::ClickTalentPanel);
    EXPECT_EQ(Guide().GuideID().Value(), 8);
}

TEST_F(GuideOverlay, LeavingTheScreenDuringThePopupRunsNothingLater) {
    Progress(1, 4);
    Guide().GuideID().SetValue(7);
    LoadHome();
    Run(0.5);
    ASSERT_TRUE(Dialogs().GetDialog<FunctionUnlockDialog>()->IsListed());
    Dialogs().HideAllDialog();
    Run(3.0);
    EXPECT_EQ(Guide().GuideID().Value(), 7);  // resumes at the next check
}

}  // namespace
