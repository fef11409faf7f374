#pragma once
// The battle's two small dialogs: the warning that no attacker gear on the board
// is powered (its continue button starts the round anyway), and the leave dialog
// opened from the settings during a battle.
#include <functional>

#include "core/Dialog.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class NoAttackerGearNoticeDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(NoAttackerGearNoticeDialog, "NoAttackerGearNoticeDialog")

public:
    engine::Handle<engine::Button> btnContinue;
    std::function<void()> onContinue;

    // The round shop passes its close-and-begin-round operation.
    void Show(std::function<void()> onContinue);
    // Closes with the hide animation, then runs onContinue.
    void ClickContinue();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int continueListener_ = 0;
};

class ExitGameDialog final : public Pellam::Dialog::Dialog {
    GF_COMPONENT(ExitGameDialog, "ExitGameDialog")

public:
    engine::Handle<engine::Button> btCancel;
    engine::Handle<engine::Button> btnExitGame;

    void Show() { Activate(); }
    // Closes at once; the settings below stay open and the game stays paused.
    void ClickCancel();
    // Ends the level without rewards: home once the first-level tutorial is
    // finished, else the battle again (the tutorial restarts). The time scale is 1
    // afterwards either way.
    void ClickExitGame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int cancelListener_ = 0;
    int exitListener_ = 0;
};

class BattleNoticeDialogs {
public:
    // Registers the templates of NoAttackerGearNoticeDialog, ExitGameDialog and
    // BossInfoDialog under "Dialogs/..." unless one is registered already.
    static void Register();
};
