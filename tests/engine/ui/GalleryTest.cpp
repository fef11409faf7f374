/*
 * Loads the widget gallery scene, lets it run for three frames, then checks that it can be
 * captured, searched by text and dumped.
 */
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/WidgetGallery.h"

using namespace engine;

class Gallery : public ui_test::UiTest {};

TEST_F(Gallery, BuildsRendersAndAnswersQueries) {
    WidgetGallery::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow(WidgetGallery::kSceneName));
    Frame(3);
    const auto path = std::filesystem::temp_directory_path() / "gearfront-gallery.png";
    ASSERT_TRUE(RenderSystem::Screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    const auto press = UiQuery::FindText("Press me");
    ASSERT_TRUE(press.has_value());
    EXPECT_FALSE(UiQuery::FindText("no such text").has_value());
    EXPECT_GT(UiQuery::DumpTree().size(), 20u);
    // Checked last, so errors logged while loading, rendering or querying all count.
    EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}
