#pragma once
// The "Home" scene between battles: the tab bar with the shop, strengthen, battle
// and talent tabs, the currency bar, the flight layer, and the home dialogs
// (settings, missions, lock descriptions). Register() registers the scene builder
// and the dialog templates once at start-up.
class HomeScreen {
public:
    static constexpr const char* SceneName = "Home";
    // Template path of the scene's views.
    static constexpr const char* ViewsTemplate = "UIPrefabs/HomeUI";

    static void Register();
};
