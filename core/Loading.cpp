/*
 * Two tracks run side by side and meet in _timer. One is a chain of callbacks and routines: the
 * network check, retries until a network is reachable, then two waits, the last of which sets
 * _timer above zero. The other is Update, which creeps the bar while _timer is not positive, then
 * fills it, completes and hands over to the first scene.
 */
#include "core/Loading.h"

#include <algorithm>

#include "battle/InGameGuideSystem.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "core/JobUtils.h"
#include "core/LDebug.h"
#include "engine/device/Device.h"
#include "engine/formats/StringFormat.h"
#include "engine/runtime/Time.h"
#include "engine/scene/OwnedWork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StaticModule.h"
#include "ui/LocalizationManager.h"
#include "ui/TransitionManager.h"
#include "ui/YesNoDialog.h"

using Pellam::Dialog::DialogManager;

bool Loading::IsNetworkReachability() {
    const engine::Reachability r = engine::Device::InternetReachability();
    return r == engine::Reachability::ViaCarrierData || r == engine::Reachability::ViaLocalNetwork;
}

std::string Loading::ProgressText(float progress) {
    if (progress >= 1.0f) return "100%";
    return engine::StringFormat("{0:0}%", progress * 100.0f);
}

void Loading::Start() {
    _timer = -1.0f;
    CheckNetwork();
    progressValue = 0.0f;
    ShowProgress(progressValue);
}

void Loading::CheckNetwork() {
    if (IsNetworkReachability())
        StartWaits();
    else
        ShowNetworkDialog();
}

void Loading::ShowNetworkDialog() {
    DialogManager* manager = DialogManager::Instance();
    YesNoDialog* dialog = manager ? manager->GetDialog<YesNoDialog>() : nullptr;
    if (!dialog) {
        // Without the dialog nobody could retry: check again on our own.
        engine::Log::Error("The network dialog is missing; checking the network again in 1 s");
        StartRoutine(RetryLater());
        return;
    }
    // The dialog's callback can fire after this component is destroyed, so it holds a handle that
    // then reads null instead of a raw pointer.
    engine::Handle<Loading> self(this);
    dialog->Show(
        LocalizationManager::Instance().GetTextByTag("network_error_des"),
        [self] {
            if (Loading* loading = self.get()) loading->StartRoutine(loading->RetryLater());
        },
        [] { engine::Device::Quit(); });
}

// CheckNetwork either moves on to the waits or leads back to the dialog, so this cycle repeats
// until a network is found.
engine::Routine Loading::RetryLater() {
    co_await Yielders::Get(RetryDelay);
    CheckNetwork();
}

void Loading::StartWaits() {
    engine::Handle<Loading> self(this);
    engine::DelayReal(this, FirstWaitMs, [self] {
        Loading* loading = self.get();
        if (loading && loading->gameObject()->activeInHierarchy())
            loading->StartRoutine(loading->WaitBeforeFinalFill());
    });
}

engine::Routine Loading::WaitBeforeFinalFill() {
    co_await Yielders::Get(SecondWait);
    // This switches Update from creeping to the final fill, so _waitDuration must be positive;
    // with zero the bar would stay in its creep phase.
    _timer = _waitDuration;
}

void Loading::Update() {
    if (completed_) return;
    if (!(_timer > 0.0f)) {
        // The creep also runs while the network dialog is open, so the cap keeps a long wait from
        // showing a full bar. A 20 ms frame adds 0.008.
        progressValue = std::min(progressValue + CreepSpeed * engine::Time::deltaTime(), CreepCap);
        ShowProgress(progressValue);
        return;
    }
    // Once _timer is below 1 the quotient exceeds the gap that is left, hence the limit: 0.9 with
    // 0.5 remaining would give 1.1 and becomes 1.
    progressValue = std::min(progressValue + (1.0f - progressValue) / _timer, 1.0f);
    ShowProgress(progressValue);
    _timer -= engine::Time::deltaTime();
    if (_timer <= 0.0f) {
        completed_ = true;
        SetEnabled(false);
        CompleteLoading();
    }
}

void Loading::ShowProgress(float progress) {
    if (engine::Image* bar = imgProgress.get()) bar->SetFillAmount(progress);
    if (engine::Text* text = textProgress.get()) text->SetText(ProgressText(progress));
}

void Loading::CompleteLoading() {
    StaticModule::GameFlow_LoadingCompleted();
    TransitionManager* transition = TransitionManager::Instance();
    if (!transition) {
        EnterFirstScene();
        return;
    }
    // EnterFirstScene is static and the lambda captures nothing, so the call does not depend on
    // this component still existing.
    transition->Transition(0.5f, [] { EnterFirstScene(); }, 0.5f, nullptr, true);
}

void Loading::EnterFirstScene() {
    App& app = App::Instance();
    InGameGuideSystem& guide = app.GetSystem<InGameGuideSystem>();
    if (guide.IsFinishGuide()) {
        app.EnterHome();
    } else {
        guide.CheckGuideFinish();  // the tutorial starts again from its first step
        app.EnterGame();
    }
}
