#pragma once
// The developer screens of the shell's scene (--scene Shell): a gallery that
// opens each shell screen so a person can see and use it, a store that lists
// the bundle cards and plays a purchase through the waiting overlay and the
// contents popup, a payout bench and a bench of the smaller widgets.
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/CanvasFitting.h"
#include "shell/FlexibleUIController.h"
#include "shell/PayoutFly.h"
#include "shell/ShellWidgets.h"
#include "shell/StoreCards.h"

namespace Quillet {

struct ShellDemoNames {
    static constexpr const char* Gallery = "Quillet/Dev/ShellGalleryUI";
    static constexpr const char* Store = "Quillet/Dev/ShellStoreUI";
    static constexpr const char* Payout = "Quillet/Dev/ShellPayoutUI";
    static constexpr const char* Widgets = "Quillet/Dev/ShellWidgetsUI";
    // The demo's coin balance, kept as an encrypted saved text.
    static constexpr const char* CoinsKey = "ShellDemo_Coins";
};

// A developer screen with a close button; the back key closes it while it is on top.
class ShellDemoScreen : public FlexibleUIController {
public:
    ShellDemoScreen() = default;
    ShellDemoScreen(const ShellDemoScreen& o) : FlexibleUIController(o), _closeButton(o._closeButton) {}

    engine::Handle<engine::Button> _closeButton;
    void OnBack() override;
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Wire(ButtonWiring&) {}

private:
    ButtonWiring wiring_;
};

class ShellGalleryUI : public ShellDemoScreen {
    GF_COMPONENT(ShellGalleryUI, "Quillet.ShellGalleryUI")
public:
    engine::Handle<engine::Button> _confirmButton, _storeButton, _payoutButton, _widgetsButton;
    engine::Handle<engine::Text> _status;

    void OpenConfirm();
    void OpenStore();
    void OpenPayout();
    void OpenWidgets();
    void SetStatus(const std::string& text);

protected:
    void Wire(ButtonWiring& wiring) override;
};

class ShellStoreUI : public ShellDemoScreen {
    GF_COMPONENT(ShellStoreUI, "Quillet.ShellStoreUI")
public:
    engine::Handle<engine::ScrollRect> _scroll;
    engine::Handle<engine::Text> _coinText;

    void OnUIStart() override;
    void OnUIRefresh() override;
    // Plays a purchase: the waiting overlay, then the bundle's contents.
    void Buy(const IAPBundle& bundle);
    static int Coins();

private:
    void Fill();
    void ShowContents(const IAPBundle& bundle);
    void RefreshCoins();
    std::vector<engine::Handle<IAPItemBundleUI>> countdowns_;
    bool filled_ = false;
};

class ShellPayoutUI : public ShellDemoScreen {
    GF_COMPONENT(ShellPayoutUI, "Quillet.ShellPayoutUI")
public:
    engine::Handle<PayoutItemDirectorUI> _director;
    engine::Handle<engine::Text> _coinText, _status;
    engine::Handle<engine::Button> _payFive, _paySeven, _payHundred;

    void Pay(int amount);
    int Counted() const { return counted_; }

protected:
    void Wire(ButtonWiring& wiring) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshCoins();
    engine::Subscription each_, done_;
    int counted_ = 0;
};

class ShellWidgetsUI : public ShellDemoScreen {
    GF_COMPONENT(ShellWidgetsUI, "Quillet.ShellWidgetsUI")
public:
    engine::Handle<SwitchUI> _soundSwitch, _musicSwitch, _vibrateSwitch;
    engine::Handle<engine::Button> _soundButton, _musicButton, _vibrateButton, _floatButton, _flyButton;
    engine::Handle<FloatingTextUI> _floating;
    engine::Handle<engine::RectTransform> _flyTarget, _flyStart;
    engine::Handle<SliderDrag> _slider;
    engine::Handle<engine::Text> _sliderText;

    void OnUIActive() override;
    void FlyItem();

protected:
    void Wire(ButtonWiring& wiring) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshSwitches();
    engine::Subscription released_;
};

class ShellDemoTemplates {
public:
    static void Register();
};

}  // namespace Quillet
