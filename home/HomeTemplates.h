#pragma once
// The builders of the home screen's templates (used by HomeScreen::Register).
namespace engine {
class GameObject;
}
class HomeShopPanel;
class HomeTalentPanel;
class HomeStrengthenPanel;

namespace home_ui {

// The whole "Home" scene: canvas, safe area, currency bar, tab pages, tab bar and
// the flight layer. Returns the root.
engine::GameObject* BuildHomeViews();
// The shop tab's page content under `page`.
HomeShopPanel* BuildShopPanel(engine::GameObject* page);
// The talent tab's page content under `page`.
HomeTalentPanel* BuildTalentPanel(engine::GameObject* page);
// The strengthen tab's page content under `page`.
HomeStrengthenPanel* BuildStrengthenPanel(engine::GameObject* page);

}  // namespace home_ui
