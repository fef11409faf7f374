// The first home screen: the next level, the balances, play and settings.
#include <gtest/gtest.h>

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "home/HomeScreen.h"
#include "ui/LocalizationManager.h"
#include "ui/UiKitTestSupport.h"

namespace {

class HomeScreenTest : public uikit_test::UiKitTest {};

TEST_F(HomeScreenTest, ShowsTheNextLevelAndTheBalancesAndFollowsThem) {
    App::Instance().GetSystem<InGameSystem>().UnlockLevel.SetValue(2);
    HomeScreen::Register();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(HomeScreen::SceneName));
    Frame(2);
    EXPECT_TRUE(engine::UiQuery::IsTextVisible("Chapter 1 - Level 2"));
    EXPECT_TRUE(engine::UiQuery::FindText("Play").has_value());
    App::Instance().CurrencyModel().SilverCoin.SetValue(125);
    Frame();
    EXPECT_TRUE(engine::UiQuery::IsTextVisible("125"));
    // A language switch reaches every text of the screen.
    LocalizationManager::Instance().SetLanguage("zh");
    Frame();
    EXPECT_TRUE(engine::UiQuery::IsTextVisible("第1章 - 第2关"));
    EXPECT_TRUE(engine::UiQuery::FindText("开始").has_value());

    // Leaving the screen tears its buttons down quietly (their tap sounds let go first or after).
    engine::SceneManager::UnloadAll();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(HomeScreenTest, EachBalanceStandsClearOfItsIcon) {
    HomeScreen::Register();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(HomeScreen::SceneName));
    App::Instance().CurrencyModel().SilverCoin.SetValue(70);
    Frame(2);
    for (const char* name : {"SilverCoin", "GreenCoin", "Diamond"}) {
        SCOPED_TRACE(name);
        const auto icon = engine::UiQuery::FindNameRect(std::string("HomeCanvas/") + name + "Icon");
        const auto number = engine::UiQuery::FindNameRect(std::string("HomeCanvas/") + name);
        ASSERT_TRUE(icon && number);
        // Left-aligned digits begin where their rect does: a gap after the icon.
        EXPECT_GE(number->x - icon->xMax(), 16.0f);
    }
}

}  // namespace
