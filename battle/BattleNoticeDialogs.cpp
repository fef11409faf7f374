/*
 * Builds the layouts of three battle dialogs in code and handles the button clicks of two of them.
 * Register stores one builder per dialog path; a builder makes the frame, adds texts and buttons
 * and puts the buttons into the dialog's fields. OnEnable then adds click listeners to the buttons
 * those fields hold, and OnDisable removes them by the ids it kept. So a field has to be filled
 * before its dialog is enabled, or that button gets no listener. The click handlers check that the
 * dialog is still listed and close it before they do anything else.
 */
#include "battle/BattleNoticeDialogs.h"

#include <utility>

#include "battle/BossInfoDialog.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AudioComponents.h"
#include "ui/DialogTemplates.h"

using engine::Vector2;

// ---- NoAttackerGearNoticeDialog ----

void NoAttackerGearNoticeDialog::Show(std::function<void()> onContinueCall) {
    // Replaces the callback of an earlier Show, so a callback left behind by a cancelled notice
    // cannot run for this one.
    onContinue = std::move(onContinueCall);
    Activate();
}

void NoAttackerGearNoticeDialog::ClickContinue() {
    // Closing takes an animation, during which the button can still be tapped; the check lets the
    // first tap alone count.
    if (IsClosing() || !IsListed()) return;
    Deactivate();
    if (onContinue) {
        // The callback is moved to a local and the field emptied before the call. It may therefore
        // call Show again and set a new callback without destroying the function that is running,
        // and it cannot run twice.
        std::function<void()> run = std::move(onContinue);
        onContinue = nullptr;
        run();
    }
}

void NoAttackerGearNoticeDialog::OnEnable() {
    // The listener holds a handle, not a bare this, so a click that arrives after the dialog is
    // gone finds null and does nothing.
    engine::Handle<NoAttackerGearNoticeDialog> self(this);
    if (engine::Button* button = btnContinue.get())
        continueListener_ = button->onClick.AddListener([self] {
            if (auto* d = self.get()) d->ClickContinue();
        });
}

void NoAttackerGearNoticeDialog::OnDisable() {
    // The button may have been destroyed before the dialog, so the handle is checked again here.
    if (engine::Button* button = btnContinue.get()) button->onClick.RemoveListener(continueListener_);
    continueListener_ = 0;
}

// ---- ExitGameDialog ----

void ExitGameDialog::ClickCancel() {
    if (!IsListed()) return;
    // Closes without the hide animation, unlike the continue button of the other notice.
    DeactivateDirectly();
}

void ExitGameDialog::ClickExitGame() {
    if (!IsListed()) return;
    DeactivateDirectly();
    App& app = App::Instance();
    InGameSystem& game = app.GetSystem<InGameSystem>();
    // Reports the abandoned run and stops its tracking. This comes before either way out, while
    // the level's round and progress are still those of the run being left.
    game.HandGameBackToHome();
    if (app.GetSystem<InGameGuideSystem>().IsFinishGuide()) {
        game.HandleExitGame();
    } else {
        // This branch has to hide the dialogs itself, since only HandleExitGame does so for the
        // other one. The quitting flag is tested before Instance is touched.
        if (!Pellam::Dialog::DialogManager::IsQuiting) Pellam::Dialog::DialogManager::Instance()->HideAllDialog();
        app.EnterGame();
    }
    // Comes last, so it overrides whatever time scale the pause or the steps above left.
    engine::Time::SetTimeScale(1.0f);
}

void ExitGameDialog::OnEnable() {
    engine::Handle<ExitGameDialog> self(this);
    if (engine::Button* button = btCancel.get())
        cancelListener_ = button->onClick.AddListener([self] {
            if (auto* d = self.get()) d->ClickCancel();
        });
    if (engine::Button* button = btnExitGame.get())
        exitListener_ = button->onClick.AddListener([self] {
            if (auto* d = self.get()) d->ClickExitGame();
        });
}

void ExitGameDialog::OnDisable() {
    if (engine::Button* button = btCancel.get()) button->onClick.RemoveListener(cancelListener_);
    if (engine::Button* button = btnExitGame.get()) button->onClick.RemoveListener(exitListener_);
    cancelListener_ = exitListener_ = 0;
}

// ---- templates ----

namespace {

// A label that follows the language (the fallback while the table lacks the tag).
template <class T>
T* Localize(T* label, const char* tag, const char* fallback) {
    return DialogTemplates::Localize(label, tag, fallback);
}

struct NoticeButton {
    const char* name;
    const char* sprite;
    const char* tag;
    const char* fallback;
};

// What a builder needs to finish a notice: the root to return, and the dialog whose fields take
// the two buttons.
template <class T>
struct Notice {
    engine::GameObject* root;
    T* dialog;
    engine::Button* left;
    engine::Button* right;
};

// The layout both notices share: a title, a text and two buttons side by side under it.
template <class T>
Notice<T> BuildNotice(const char* titleTag, const char* title, const char* textTag, const char* text,
                      const NoticeButton& left, const NoticeButton& right) {
    const Vector2 size{880, 640};
    DialogFrame f = DialogTemplates::BuildFrame<T>(size, "");
    Localize(f.title, titleTag, title);
    Localize(DialogTemplates::AddText(f.panel, "Text", "", 46, {0, 40}, {size.x - 120, 300}), textTag, text);
    auto button = [&f](const NoticeButton& b, float x) {
        return Localize(DialogTemplates::AddButton(f.panel, b.name, "", {x, -225}, b.sprite), b.tag, b.fallback);
    };
    engine::Button* l = button(left, -200);
    engine::Button* r = button(right, 200);
    // The cast holds because BuildFrame was called with the same T.
    return {f.root, static_cast<T*>(f.dialog), l, r};
}

engine::GameObject* BuildNoAttackerGearNotice() {
    const auto n = BuildNotice<NoAttackerGearNoticeDialog>(
        "tag_tips", "Notice", "tag_no_attacker_notice", "None of your attacking gears is powered. Fight anyway?",
        {"BtnClose", "button_red", "tag_cancel", "Cancel"}, {"BtnContinue", "button_green", "tag_continue", "Continue"});
    // The cancel button goes into the dialog's close list and has no listener in this class; only
    // the continue button gets one, in OnEnable.
    n.dialog->_closeButtons.push_back(n.left);
    n.dialog->btnContinue = n.right;
    return n.root;
}

engine::GameObject* BuildExitGame() {
    const auto n = BuildNotice<ExitGameDialog>(
        "tag_end_run", "End run", "tag_run_will_over", "Your run will be over. Leave anyway?",
        {"BtnCancel", "button_green", "tag_cancel", "Cancel"}, {"BtnExitGame", "button_red", "tag_exit_game", "Exit game"});
    n.dialog->btCancel = n.left;
    n.dialog->btnExitGame = n.right;
    return n.root;
}

engine::GameObject* BuildBossInfo() {
    const Vector2 size{900, 420};
    DialogFrame f = DialogTemplates::BuildFrame<BossInfoDialog>(size, "");
    Localize(f.title, "tag_boss_coming", "Boss incoming!");
    auto* dialog = static_cast<BossInfoDialog*>(f.dialog);
    dialog->_quickHide = true;
    // The label starts empty and reaches the dialog through textName. Its width follows the panel:
    // 900 - 100 = 800.
    engine::Text* name = DialogTemplates::AddText(f.panel, "TextName", "", 72, {0, -50}, {size.x - 100, 180});
    name->SetBold(true);
    dialog->textName = name;
    return f.root;
}

// Every button of these dialogs taps with a sound and a light impact.
engine::GameObject* WithTapSounds(engine::GameObject* root) {
    // The argument true takes in inactive buttons as well. Buttons that already carry the
    // component are skipped, so a tap does not sound twice.
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
        if (!button->gameObject()->GetComponent<ButtonTapAuido>()) button->gameObject()->AddComponent<ButtonTapAuido>();
    return root;
}

}  // namespace

void BattleNoticeDialogs::Register() {
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<NoAttackerGearNoticeDialog>(),
                      [] { return WithTapSounds(BuildNoAttackerGearNotice()); });
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<ExitGameDialog>(), [] { return WithTapSounds(BuildExitGame()); });
    // Registered without the tap sounds, as its builder adds no button.
    engine::Templates::RegisterIfMissing(DialogTemplates::PathOf<BossInfoDialog>(), BuildBossInfo);
}
