#pragma once
// Small popups of the home screen: the description a locked tab shows when it is
// tapped, and the component that plays its own animator's "Show" when enabled.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "home/HomeBottomPanel.h"

namespace engine {
class Text;
}

class FunctionUnlockDescDialog : public Pellam::Dialog::Dialog {
    GF_COMPONENT(FunctionUnlockDescDialog, "FunctionUnlockDescDialog")

public:
    // Registers the dialog's template under its path unless one is registered.
    static void RegisterTemplate();

    engine::Handle<engine::Text> contentText;
    engine::Handle<engine::Text> titleText;
    std::function<void()> callBack;  // stored, never run

    // SHOP and SKILL fill the title and the content; other types leave them.
    void RefreshText(FunctionUnlockType type);
    void Show(FunctionUnlockType type, std::function<void()> callBack);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool hasType_ = false;
    FunctionUnlockType type_ = FunctionUnlockType::SHOP;
    engine::Subscription languageSub_;
};

class AutoShowPopup : public engine::Component {
    GF_COMPONENT(AutoShowPopup, "AutoShowPopup")

protected:
    void OnEnable() override;
};
