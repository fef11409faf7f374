#pragma once
// The soft tracking-consent popup shown before the system's tracking prompt, with
// its texts. The game never shows it; a screen that embeds it wires the buttons
// and the description text.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ATT {

struct ATTSettings {
    static constexpr bool UseXcode12 = true;
    static constexpr const char* Description = "This only uses device info for more interesting and relevant ads";
    static constexpr const char* GameName = "Larkspire";
    static constexpr const char* PrivacyLink = "https://gearfront.example.com/privacy";
};

class PopupSoftATT final : public engine::Component {
    GF_COMPONENT(PopupSoftATT, "ATT.PopupSoftATT")

public:
    static constexpr const char* Description =
        "To use \"{0}\" you must agree to our <u>Privacy Policy</u>. We put a lot of love into this app and we hope "
        "you enjoy it!";

    engine::Handle<engine::Button> BtnPrivacy;
    engine::Handle<engine::Button> BtnContinue;
    engine::Handle<engine::Text> TxtDescription;

    // Keeps the callback run by Continue (it shows nothing by itself).
    void OpenSoftATTPopup(std::function<void()> cb) { callback = std::move(cb); }
    // Hides the popup, then runs the kept callback.
    void HandleBtnContinueClick();
    // Opens the privacy policy in the system browser.
    void HandleBtnPrivacyClick();

    std::function<void()> callback;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Holds where the popup would open; it has no behaviour in this build.
class AppTrackingManager final : public engine::Component {
    GF_COMPONENT(AppTrackingManager, "ATT.AppTrackingManager")

public:
    static constexpr const char* ATTResultKey = "ATTResultKey";
    engine::Handle<engine::Transform> ParentCanvas;
    engine::Handle<PopupSoftATT> PopupTemplate;
};

class AppTrackingTransparency {};

}  // namespace ATT
