/*
 * Gathers the shell's fixed names, times and keys as compile-time values, so they can be used
 * during static initialisation without any ordering concern. The structs hold no data and act as
 * nested scopes, read as Global::UIConfig::POPUP_TIME. The store address is the exception: it is a
 * function, because it comes from a setting.
 */
#pragma once
// The shell's named constants. Groups that nothing in the shell reads are
// carried only where a screen name or a key is likely to be asked for.
#include <string>

namespace Quillet {

struct Global {
    struct UIConfig {
        static constexpr float FADING_TIME = 0.5f;  // fade of the store's waiting overlay
        static constexpr float POPUP_TIME = 0.3f;   // popup pop animation
        static constexpr float DELAY_BLOCK_BREAK_TIME = 0.0f;
        static constexpr float DELAY_BLOCK_REMOVE_TIME = 0.0f;
    };
    struct UserDataConfig {
        // 1800 / 60 = 30 minutes.
        static constexpr int HEART_REFILL_TIME = 1800;  // seconds
    };
    struct GameScene {
        // The spelling is part of the value; a lookup by this name must match it letter for
        // letter.
        static constexpr const char* BOOSTRAP = "Boostrap";
    };
    struct GameConfig {
        static constexpr int REFERENCED_BOARD_SIZE = 10;
        static constexpr const char* IAP_LAYOUT_KEY_PACK_ICON = "CoinIcon";
    };
    // Layers by name, as text, unlike the integer layers of C::CanvasLayer; the two kinds are not
    // interchangeable.
    struct GameLayer {
        static constexpr const char* ScreenOverlay = "ScreenOverlay";
        static constexpr const char* UIParticle = "UIParticle";
        static constexpr const char* UI = "UI";
        static constexpr const char* Particle = "Particle";
        static constexpr const char* Block = "Block";
        static constexpr const char* Tile = "Tile";
        static constexpr const char* Board = "Board";
        static constexpr const char* Background = "Background";
    };
    // Event names are plain text to whatever receives them, so a renamed event counts as a new one
    // and no longer joins up with data recorded before.
    struct TrackingEventName {
        static constexpr const char* RESOURCE = "bi_resource_event";
        static constexpr const char* PROGRESSION = "bi_progression_event";
        static constexpr const char* NORMAL_GAME_START_DETAIL = "bi_normal_game_start_detail";
        static constexpr const char* NORMAL_GAME_OVER_DETAIL = "bi_normal_game_over_detail";
        static constexpr const char* DC_GAME_START_DETAIL = "bi_dc_game_start_detail";
        static constexpr const char* DC_GAME_OVER_DETAIL = "bi_dc_game_over_detail";
        static constexpr const char* DECOR_GAME_START_DETAIL = "bi_decor_game_start_detail";
        static constexpr const char* DECOR_GAME_OVER_DETAIL = "bi_decor_game_over_detail";
        static constexpr const char* BUTTON_TAP = "button_tap";
        static constexpr const char* TUTORIAL = "tutorial";
        static constexpr const char* GAME_START = "game_start";
        static constexpr const char* GAME_OVER = "game_over";
    };
    struct TrackingScreenName {
        static constexpr const char* MENU_HOME = "Menu_Home";
    };
    // Changing a key's text leaves values already saved on a device under the old key, where they
    // are no longer found.
    struct LocalDatabaseKey {
        static constexpr const char* BEST_SCORE = "BestScore";
        static constexpr const char* IAPS_BUNDLE_EVENT_DATA = "IAPSBundleEventData";
    };
    // The address of the game's store page (a shell setting).
    static std::string STORE_URL();
    // Declared here without a body; code that uses its members must include the header named
    // beside it.
    struct RemoteConfigGetter;  // StoreData.h
};

struct C {
    // The screen manager's layers.
    struct CanvasLayer {
        // Plain integers, not an enum, so they pass to int parameters without a cast. They run
        // from 0 to 3 without gaps.
        static constexpr int Default = 0;
        static constexpr int Mid = 1;
        static constexpr int Top = 2;
        static constexpr int Overlay = 3;
    };
    // Screen template names, under the shell's folder.
    struct Layer {
        static constexpr const char* PiggyBankLevelUpUI = "PiggyBankLevelUpUI";
        // The folder is part of the value, so callers pass it on as it is and add no prefix.
        static constexpr const char* ConfirmUI = "Quillet/ConfirmUI";
        static constexpr const char* IAPCompletedUI = "Quillet/IAPCompletedUI";
        static constexpr const char* IAPLoadingUI = "Quillet/IAPLoadingUI";
    };
    // Ids are matched as text, so case and the underscore in "extra_moves" count.
    struct ItemId {
        static constexpr const char* Coin = "coin";
        static constexpr const char* Bomb = "bomb";
        static constexpr const char* Lightning = "lightning";
        static constexpr const char* Rocket = "rocket";
        static constexpr const char* Rainbow = "rainbow";
        static constexpr const char* ExtraMoves = "extra_moves";
    };
};

}  // namespace Quillet
