/*
 * Builds the ad loading dialog in code and runs it frame by frame. WaitForAd stores three
 * callbacks on the dialog, hooks its close and activates it; Update then polls those callbacks and
 * drives the dots and the bar. Every end of a wait, whether ready, given up or closed, goes
 * through FinishWait. The animation and the wait are separate states: showAnim governs the first,
 * a non-empty waitDone_ the second.
 */
#include "services/ADLoadingDialog.h"

#include <algorithm>
#include <utility>

#include "core/DialogManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/DialogTemplates.h"
#include "ui/ProgressBarFilled.h"

namespace {

// Layout of the template (reference pixels).
constexpr engine::Vector2 kPanelSize{760, 420};
constexpr engine::Vector2 kTextPosition{0, 40};
constexpr engine::Vector2 kTextBox{680, 90};
constexpr int kTextSize = 52;
constexpr engine::Vector2 kBarPosition{0, -90};
constexpr engine::Vector2 kBarSize{620, 56};
// Taken off on all four sides, which leaves a fill of 606 by 42 inside the 620 by 56 bar.
constexpr float kBarInset = 7;

constexpr const char* kLoadingTag = "tag_loading";
constexpr const char* kLoadingFallback = "Loading";

engine::GameObject* BuildADLoadingDialog() {
    DialogFrame f = DialogTemplates::BuildFrame<ADLoadingDialog>(kPanelSize, "");
    auto* dialog = static_cast<ADLoadingDialog*>(f.dialog);
    DialogTemplates::Localize(f.title, "tag_tips", "Notice");
    engine::Text* text = DialogTemplates::AddText(f.panel, "LoadingText", kLoadingFallback, kTextSize, kTextPosition,
                                                  kTextBox);
    // Best fit with the normal size as its maximum lets a long translation or a row of dots shrink
    // the text, never enlarge it.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMaxSize(kTextSize);
    dialog->loadingText = text;

    engine::Image* back = engine::UiFactory::CreateImage("ProgressBar", f.panel, "bar_bg", kBarPosition, kBarSize);
    back->raycastTarget = false;
    engine::RectTransform* fillRect =
        engine::UiFactory::CreateStretched("Fill", back->gameObject(), kBarInset, kBarInset, kBarInset, kBarInset);
    engine::Image* fill = fillRect->gameObject()->AddComponent<engine::Image>();
    fill->SetSprite("bar_fill_green");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    auto* bar = back->gameObject()->AddComponent<ProgressBarFilled>();
    bar->_rectBar = fill;
    dialog->progressBar = bar;
    return f.root;
}

}  // namespace

// The bar gains 4 * 0.17 = 0.68, then 3 * 0.07 = 0.21, and the missing 0.11 takes 0.11 / 0.04 =
// 2.75 s more.
float ADLoadingDialog::GetProgressSpeed(float t) {
    if (t <= 4.0f) return 0.17f;
    if (t <= 7.0f) return 0.07f;
    if (t <= 10.0f) return 0.04f;
    return 0.01f;
}

void ADLoadingDialog::SetBarFillAll() {
    if (ProgressBarFilled* bar = progressBar.get()) bar->Reset(1.0f);
}

void ADLoadingDialog::RegisterTemplate() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<ADLoadingDialog>(), BuildADLoadingDialog);
}

void ADLoadingDialog::OnEnable() {
    timeSum = 0;
    progressValue = 0;
    if (ProgressBarFilled* bar = progressBar.get()) bar->Reset(0.0f);
    // Each showing starts from the bare text, so the dots do not pile up.
    if (engine::Text* text = loadingText.get()) text->SetText(DialogTemplates::LabelText(kLoadingTag, kLoadingFallback));
    showAnim = true;
}

void ADLoadingDialog::OnDisable() { showAnim = false; }

void ADLoadingDialog::Update() {
    // Polled ahead of the showAnim test, so a wait goes on after the animation has stopped. Ready
    // is asked before loading, so an ad that has just arrived wins over a load that has just
    // ended.
    if (waitDone_) {
        if (waitReady_ && waitReady_()) {
            SetBarFillAll();
            FinishWait(true);
            return;
        }
        if (waitLoading_ && !waitLoading_()) {
            FinishWait(false);
            return;
        }
    }
    if (!showAnim) return;
    if (engine::Time::frameCount() % DotEveryFrames == 0)
        if (engine::Text* text = loadingText.get()) text->SetText(text->text() + ".");
    // Tested before this frame's step, so the full bar is set one frame before the dialog goes.
    // Clearing showAnim keeps later frames from asking again.
    if (progressValue >= 1.0f) {
        showAnim = false;
        if (IsListed()) Deactivate();
        return;
    }
    const float dt = engine::Time::deltaTime();
    timeSum += dt;
    // The clamp makes the bar land on exactly 1. timeSum has already advanced, so the frame that
    // crosses a threshold uses the slower rate for its whole length.
    progressValue = std::min(1.0f, progressValue + GetProgressSpeed(timeSum) * dt);
    if (ProgressBarFilled* bar = progressBar.get()) bar->UpdateProgress(progressValue);
}

void ADLoadingDialog::FinishWait(bool loaded) {
    // The callback is taken out first: if Deactivate leads to OnClose, that handler finds
    // waitDone_ empty and cannot finish the wait twice. It is called last, when IsWaiting is
    // already false.
    std::function<void(bool)> done = std::exchange(waitDone_, nullptr);
    waitReady_ = nullptr;
    waitLoading_ = nullptr;
    showAnim = false;
    if (IsListed() && !IsClosing()) Deactivate();
    if (done) done(loaded);
}

bool ADLoadingDialog::WaitForAd(std::function<bool()> ready, std::function<bool()> loading,
                                std::function<void(bool)> done) {
    RegisterTemplate();
    Pellam::Dialog::DialogManager* manager = Pellam::Dialog::DialogManager::Instance();
    ADLoadingDialog* dialog = manager ? manager->GetDialog<ADLoadingDialog>() : nullptr;
    // One dialog serves one wait at a time. On refusal the callbacks are dropped uncalled, so the
    // caller must handle the false result itself.
    if (!dialog || dialog->IsListed() || dialog->IsWaiting()) return false;
    dialog->waitReady_ = std::move(ready);
    dialog->waitLoading_ = std::move(loading);
    dialog->waitDone_ = std::move(done);
    engine::Handle<ADLoadingDialog> self(dialog);
    // However the dialog closes (by itself when the bar is full, or by a scene
    // change), a wait still open ends without an ad.
    dialog->OnClose = [self] {
        if (ADLoadingDialog* d = self.get(); d && d->waitDone_) d->FinishWait(false);
    };
    // Activated last, so the callbacks and the close hook are in place before the first Update.
    dialog->Activate();
    return true;
}
