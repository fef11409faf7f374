#pragma once
// The "Home" scene between battles, in its first form: the next level, the three
// balances, the play button into the battle and the settings. Troop upgrades,
// talents, missions and the shop join it as their screens are built.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Event.h"

namespace engine {
class Text;
}

class HomeScreen final : public engine::Component {
    GF_COMPONENT(HomeScreen, "HomeScreen")

public:
    static constexpr const char* SceneName = "Home";
    // Registers the "Home" scene builder.
    static void Register();

    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> silverText;
    engine::Handle<engine::Text> greenText;
    engine::Handle<engine::Text> diamondText;

    void Refresh();
    void OnClickPlay();
    void OnClickSetting();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription silverSub_, greenSub_, diamondSub_, languageSub_;
};
