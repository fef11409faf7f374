/*
 * Keeps a number display in step with one stored currency. OnEnable shows the balance and
 * subscribes to its changes, HandleValueChange either sets the number or sends icons along the
 * route first, and OnDisable drops both subscriptions. Callbacks hold handles rather than raw
 * pointers, so one that arrives after its object is gone does nothing.
 */
#include "ui/ItemDisplayBar.h"

#include <algorithm>

#include "core/App.h"
#include "core/AppCurrencyModel.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "ui/AudioClipHelper.h"
#include "ui/ItemFlyAnim.h"
#include "ui/NumberDisplayer.h"

// A gain of 5 flies 5 icons, a gain of 300 flies 20.
int ItemDisplayBar::FlyIconCount(int gain) { return std::clamp(gain, 1, MaxFlyIcons); }

PersistenceData<int>* ItemDisplayBar::Balance() const {
    return App::Instance().CurrencyModel().GetCurrencyData(static_cast<int>(goodsID));
}

void ItemDisplayBar::OnEnable() {
    PersistenceData<int>* balance = Balance();
    if (!balance) {
        engine::Log::Error("ItemDisplayBar: goods id " + std::to_string(static_cast<int>(goodsID)) +
                           " is not a stored currency");
        return;
    }
    if (IntNumberDisplayer* d = displayer.get()) d->ResetNumber(balance->Value());
    engine::Handle<ItemDisplayBar> self(this);
    balanceSub_ = balance->OnValueChange.Add([self](int oldValue, int newValue) {
        if (ItemDisplayBar* bar = self.get()) bar->HandleValueChange(oldValue, newValue);
    });
    if (engine::Button* add = btnAdd.get())
        addListener_ = add->onClick.AddListener([self] {
            if (ItemDisplayBar* bar = self.get()) bar->OnClickAdd();
        });
}

void ItemDisplayBar::OnDisable() {
    balanceSub_.Reset();
    if (engine::Button* add = btnAdd.get()) add->onClick.RemoveListener(addListener_);
    addListener_ = 0;
}

void ItemDisplayBar::HandleValueChange(int oldValue, int newValue) {
    ItemFlyUnit* route = unit.get();
    // A spend, or a bar without a route, has nothing to fly, so the number changes at once.
    if (!route || newValue <= oldValue) {
        if (IntNumberDisplayer* d = displayer.get()) d->SetNumber(newValue);
        return;
    }
    // The flight may outlast this bar, so its callback takes copies of the display handle and the
    // id instead of the bar.
    engine::Handle<IntNumberDisplayer> shown = displayer;
    const int id = static_cast<int>(goodsID);
    route->Play(FlyIconCount(newValue - oldValue), [shown, id] {
        IntNumberDisplayer* d = shown.get();
        if (!d) return;
        // The balance now, not the one the flight began with.
        if (PersistenceData<int>* balance = App::Instance().CurrencyModel().GetCurrencyData(id))
            d->SetNumber(balance->Value());
        AudioClipHelper::Try(&AudioClipHelper::PlayGetCoin);
    });
}
