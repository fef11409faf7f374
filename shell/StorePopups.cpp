/*
 * Lays out a bundle's contents in a centred grid and runs the waiting overlay's time-out and
 * fades. The overlay is driven by callbacks: Setup sets the time-out, Show starts the Loading
 * routine that counts it down, and Hide stops that routine and fades out. Running out of time only
 * raises onTimeOut; hiding the overlay is left to whoever listens.
 */
#include "shell/StorePopups.h"

#include <algorithm>

#include "core/JobUtils.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "shell/Constants.h"

namespace Quillet {

// ---- bundle contents ----

void IAPCompletedUI::SetupItems(const IAPBundle& bundle) {
    _bundle = bundle;
    if (bundle.Payout.empty()) return;
    // Payout entries beyond the number of slots are not shown.
    const int n = static_cast<int>(std::min(bundle.Payout.size(), _items.size()));
    if (n <= 0) return;
    const int rows = std::min((n - 1) / kColumns, kMaxRows - 1) + 1;
    engine::Log::Info("rowCount = " + std::to_string(rows));
    // The incomplete row comes first, at the top. With 4 items it holds 1 and the next row 3; with
    // 6 it is 0 and both rows are full.
    const int shortRow = n % kColumns;
    engine::RectTransform* grid = _itemContent.get();
    const float width = grid ? grid->rect().width : 0.0f, height = grid ? grid->rect().height : 0.0f;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        ItemUI* slot = _items[i].get();
        if (!slot) continue;
        if (i >= n) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        int column = 0, row = 0;
        if (i < shortRow) {
            column = i;
        } else {
            const int j = i - shortRow;
            column = j % kColumns;
            row = j / kColumns + (shortRow > 0 ? 1 : 0);
        }
        engine::Log::Info("x = " + std::to_string(column));
        engine::Log::Info("y = " + std::to_string(row));
        // The centre is the middle column of the item's own row, which centres a short row. Two
        // items have centre 0.5 and sit at -width/6 and +width/6; a full row has centre 1 and sits
        // at -width/3, 0 and +width/3.
        const float centre = i < shortRow ? (shortRow - 1) * 0.5f : 1.0f;
        const float x = width / kColumns * (column - centre);
        // Rows spread evenly around 0: two rows lie at +height/4 and -height/4, and a single row
        // at 0.
        const float y = (rows < 2 ? 0.0f : height / rows) * ((rows - 1) * 0.5f - row);
        engine::Log::Info("posX = " + engine::StringFormat("{0}", x));
        engine::Log::Info("posY = " + engine::StringFormat("{0}", y));
        slot->gameObject()->SetActive(true);
        slot->SetupSmallIcon(bundle.Payout[i], "x{0:N0}");
        if (auto* rect = dynamic_cast<engine::RectTransform*>(slot->transform())) rect->SetAnchoredPosition({x, y});
    }
}

// ---- waiting overlay ----

void IAPLoadingUI::Setup(bool autoHide, float timeOut) {
    _autoHide = autoHide;
    _timeOut = timeOut;
}

void IAPLoadingUI::SetLayer(const std::string& sortingLayerName) {
    if (engine::Canvas* canvas = Canvas()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(sortingLayerName);
    }
}

void IAPLoadingUI::Show() {
    // Both routines would count down the same _timeOut, so an earlier one must stop before a new
    // one starts.
    loading_.Stop();
    loading_ = StartRoutine(Loading());
    Raise(onShowFinished());
}

engine::Routine IAPLoadingUI::Loading() {
    co_await Yielders::Get(kShowDelay);
    Raise(onLoadingShowed);
    // Time is used up in whole steps: 1.2 seconds takes three steps, 1.5 seconds in all. The
    // countdown eats _timeOut itself, so call Setup again before a Show that needs the full time.
    while (_timeOut > 0) {
        _timeOut -= kStep;
        co_await Yielders::Get(kStep);
    }
    // The flag is read only now, so DisableAutoHide still works during the countdown.
    if (_autoHide) Raise(onTimeOut);
}

void IAPLoadingUI::Hide() {
    loading_.Stop();
    Raise(onHideStarted());
    engine::Handle<IAPLoadingUI> self(this);
    // Must be set before FadeOut, because without a canvas group FadeTo raises it at once. It
    // replaces a callback the host had put there.
    onFadeOutFinished() = [self] {
        if (IAPLoadingUI* overlay = self.get()) Raise(overlay->onHideFinished());
    };
    FadeOut();
}

void IAPLoadingUI::FadeIn() { FadeTo(true); }

void IAPLoadingUI::FadeOut() { FadeTo(false); }

void IAPLoadingUI::FadeTo(bool in) {
    Raise(in ? onFadeInStarted() : onFadeOutStarted());
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) {
        Raise(in ? onFadeInFinished() : onFadeOutFinished());
        return;
    }
    // A fade still running the other way would compete for the same alpha.
    engine::Tweens::Kill(group);
    engine::Handle<IAPLoadingUI> self(this);
    engine::Tweens::Fade(group, in ? 1.0f : 0.0f, Global::UIConfig::FADING_TIME)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self, in] {
            if (IAPLoadingUI* overlay = self.get()) Raise(in ? overlay->onFadeInFinished() : overlay->onFadeOutFinished());
        });
}

}  // namespace Quillet
