/*
 * Connects the dialog's two buttons to their click handlers while it is enabled; the handle lets a
 * late click find no dialog.
 */
#include "battle/ResultDialog.h"

#include "engine/ui/Button.h"

void ResultDialog::OnEnable() {
    engine::Handle<ResultDialog> self(this);
    if (engine::Button* b = SecondButton())
        secondListener_ = b->onClick.AddListener([self] {
            if (ResultDialog* d = self.get()) d->ClickSecond();
        });
    if (engine::Button* b = btnCollect.get())
        collectListener_ = b->onClick.AddListener([self] {
            if (ResultDialog* d = self.get()) d->ClickCollect();
        });
}

void ResultDialog::OnDisable() {
    // Removal needs SecondButton() to give the same button as in OnEnable.
    if (engine::Button* b = SecondButton()) b->onClick.RemoveListener(secondListener_);
    if (engine::Button* b = btnCollect.get()) b->onClick.RemoveListener(collectListener_);
    collectListener_ = secondListener_ = 0;
}
