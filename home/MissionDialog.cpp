/*
 * Shows daily and weekly missions as strips and passes a claim on to MissionSystem. The dialog
 * fills its two panels from the system's slot lists, reusing strips copied from a template, and
 * each strip draws one slot and calls back when its claim button is clicked. The claim travels
 * from strip to dialog to system, and the strip is redrawn only when onDailyMissionClaimed comes
 * back. Strips keep plain pointers to slots the system owns, so a pointer is checked against the
 * current lists before a refresh or a click uses it.
 */
#include "home/MissionDialog.h"

#include <algorithm>
#include <utility>

#include "core/App.h"
#include "core/DataFormater.h"
#include "core/OnlineTimeManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/GoodsConfig.h"
#include "home/MissionSystem.h"
#include "ui/ItemFlyAnim.h"
#include "ui/LocalizationEvent.h"
#include "ui/LocalizationManager.h"
#include "ui/ToggleGroup.h"

namespace {

MissionSystem& Missions() { return App::Instance().GetSystem<MissionSystem>(); }

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

// A slot the mission lists still hold: a new draw replaces the slots, and a strip
// kept from before it must not read the old one.
bool IsLive(const DailyJobModel* model) {
    // Only addresses are compared and the model is never read, so a pointer to a slot that no
    // longer exists can be passed in.
    if (!model) return false;
    const MissionSystem& missions = Missions();
    for (const auto* list : {&missions.GetDailyJobModels(), &missions.GetWeeklyJobModels()})
        for (const auto& slot : *list)
            if (slot.get() == model) return true;
    return false;
}

}  // namespace

// ---- MissionStrip ----

void MissionStrip::Show(DailyJobModel& model, ClaimAction claim) {
    // The claim action is taken by value, so a strip's own onClaim can be passed back in, as
    // HandleDailyJobClaimed does.
    Model = &model;
    onClaim = std::move(claim);
    data = model.GetData();
    const int variant = model.RandomId.Value();
    // The variant is used as an index only after both bounds are checked. With three rewards,
    // variant 2 picks the last one, while -1 or 3 picks none: the count then reads "+0" and the
    // icons keep their earlier sprites.
    const RewardData* reward = data && variant >= 0 && variant < static_cast<int>(data->rewards.size())
                                   ? &data->rewards[static_cast<std::size_t>(variant)]
                                   : nullptr;
    if (reward)
        if (const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(reward->id)) {
            if (engine::Image* icon = Icon.get()) icon->SetSprite(goods->icon);
            if (engine::Image* bg = IconBg.get()) bg->SetSprite(goods->iconBG);
        }
    if (engine::Text* t = textTitle.get()) t->SetText(data ? data->GetDes(variant) : "");
    if (engine::Text* t = rewardCountText.get()) t->SetText(engine::StringFormat("+{0}", reward ? reward->value : 0));
    const MissionSystem& missions = Missions();
    if (engine::Text* t = textProgress.get()) t->SetText(missions.GetDailyJobProgressStr(model));
    if (engine::Image* fill = fillImage.get()) fill->SetFillAmount(missions.GetDailyJobProgressFillAmount(model));
    RefreshUI();
}

void MissionStrip::RefreshUI() {
    // IsLive has to come before the dereference. A strip whose slot is gone falls back to
    // Progress, so it offers no claim.
    state = IsLive(Model) ? Missions().GetDailyJobState(*Model) : DailyMissionState::Progress;
    SetShown(canClaimPanel, state == DailyMissionState::CanClaim);
    SetShown(progressPanel, state == DailyMissionState::Progress);
    SetShown(finishPanel, state == DailyMissionState::Claimed);
    SetShown(finishEffect, state == DailyMissionState::CanClaim);
}

void MissionStrip::ClickClaim() {
    // The claim panel goes away on the click itself, before the checks, and stays hidden until
    // RefreshUI runs again.
    SetShown(canClaimPanel, false);
    // The state is the one stored by the last RefreshUI, not a fresh reading from the system.
    if (state != DailyMissionState::CanClaim || !IsLive(Model) || !onClaim) return;
    // Through the canvas (and its camera) the dialog is drawn with.
    const engine::Text* text = rewardCountText.get();
    // The icons start at the reward count, or at the strip itself when that label is missing.
    const engine::Vector2 from = ItemFlyAnim::ScreenPointOf(text ? text->transform() : transform());
    onClaim(*Model, from);
}

void MissionStrip::OnEnable() { claim_.Bind(btnClaim.get(), [this] { ClickClaim(); }); }
void MissionStrip::OnDisable() { claim_.Reset(); }

// ---- MissionDialog ----

std::string MissionDialog::RemainTimeText(int64_t seconds) {
    return LocalizationManager::Instance().GetTextByTag("tag_remaining_time", DataFormater::ToTimeString(seconds));
}

// The templates are switched off because only their copies show missions, and both panels are
// filled before the dialog is activated.
void MissionDialog::Show() {
    InitToggle(DayPanel);
    for (MissionStrip* tpl : {missionStrip.get(), weeklyMissionStrip.get()})
        if (tpl) tpl->gameObject()->SetActive(false);
    RefreshDayPanel();
    RefreshWeekPanel();
    Activate();
}

void MissionDialog::InitToggle(int showIndex) {
    if (ToggleGroup* group = toggleGroup.get()) group->Init(showIndex);
    // The group's event is subscribed only between OnEnable and OnDisable, so the opening page is
    // switched directly here.
    OnToggleChange(showIndex);
}

void MissionDialog::OnToggleChange(int index) {
    // An index that matches no panel hides all of them.
    for (std::size_t i = 0; i < panelObjs.size(); ++i) SetShown(panelObjs[i], static_cast<int>(i) == index);
}

// Strips are reused between refreshes. With three strips and five drawable slots, three are
// refilled and two are copied; if the next refresh has two slots, the first two are shown and the
// other three stay hidden.
void MissionDialog::RefreshPanel(const std::vector<std::unique_ptr<DailyJobModel>>& slots, engine::Text* progress,
                                 engine::Image* fill, MissionStrip* stripTemplate,
                                 std::vector<engine::Handle<MissionStrip>>& strips) {
    const MissionSystem& missions = Missions();
    // The list is recognised by its address, so callers must pass the system's own list; a copy of
    // the daily one would be given the weekly totals.
    const bool daily = &slots == &missions.GetDailyJobModels();
    if (progress)
        progress->SetText(daily ? missions.GetTotalDailyJobProgressString() : missions.GetTotalWeeklyJobProgressString());
    if (fill)
        fill->SetFillAmount(daily ? missions.GetTotalDailyJobProgressFillAmount()
                                  : missions.GetTotalWeeklyJobProgressFillAmount());
    // Destroyed strips are dropped first, because the code below uses the remaining handles
    // without a null check.
    std::erase_if(strips, [](const engine::Handle<MissionStrip>& s) { return s.get() == nullptr; });
    for (const auto& strip : strips) strip->gameObject()->SetActive(false);
    if (!stripTemplate) return;
    // The strips' claim actions hold a handle instead of this, so a click after the dialog is gone
    // does nothing.
    engine::Handle<MissionDialog> self(this);
    std::size_t shown = 0;
    for (DailyJobModel* slot : missions.GetJobModelsInStripOrder(slots)) {
        if (!slot->GetData()) continue;  // a mission no longer in the table: no strip
        // shown moves on only for slots that get a strip, so it equals the size exactly when the
        // strips have run out. The new copy then lands at index shown, where the lookup below
        // finds it.
        if (shown == strips.size()) {
            engine::GameObject* parent = stripTemplate->transform()->parent()
                                             ? stripTemplate->transform()->parent()->gameObject()
                                             : nullptr;
            MissionStrip* copy = engine::Object::Instantiate(stripTemplate, parent);
            if (!copy) break;
            // Names count from 1, so the copy made while shown is 0 gets the template's name
            // followed by "1".
            copy->gameObject()->SetName(stripTemplate->gameObject()->name() + std::to_string(shown + 1));
            strips.emplace_back(copy);
        }
        MissionStrip* strip = strips[shown++].get();
        strip->gameObject()->SetActive(true);
        strip->Show(*slot, [self](DailyJobModel& model, engine::Vector2 at) {
            if (MissionDialog* dialog = self.get()) dialog->HandleDailyJobClaim(model, at);
        });
    }
}

void MissionDialog::RefreshDayPanel() {
    RefreshPanel(Missions().GetDailyJobModels(), dailyProgress.get(), dailyProgressfillImage.get(), missionStrip.get(),
                 allDailyMissionStrips);
}

void MissionDialog::RefreshWeekPanel() {
    RefreshPanel(Missions().GetWeeklyJobModels(), weeklyProgress.get(), weeklyProgressfillImage.get(),
                 weeklyMissionStrip.get(), allWeeklyMissionStrips);
}

void MissionDialog::RefreshTime() {
    const MissionSystem& missions = Missions();
    const int64_t day = missions.GetDailyMissionRemainTime();
    const int64_t week = missions.GetWeeklyMissionRemainTime();
    // At zero or less the label keeps its last text instead of showing an expired countdown.
    if (engine::Text* t = textRemainTime1.get(); t && day > 0) t->SetText(RemainTimeText(day));
    if (engine::Text* t = textRemainTime2.get(); t && week > 0) t->SetText(RemainTimeText(week));
}

// Nothing is redrawn here; HandleDailyJobClaimed does that once the system reports the claim.
void MissionDialog::HandleDailyJobClaim(DailyJobModel& model, engine::Vector2 screenPos) {
    Missions().ClaimDailyJobReward(model, screenPos);
}

void MissionDialog::HandleDailyJobClaimed(DailyJobModel& model) {
    for (auto* strips : {&allDailyMissionStrips, &allWeeklyMissionStrips})
        for (const auto& handle : *strips) {
            MissionStrip* strip = handle.get();
            // Hidden strips keep the Model of an earlier refresh, so the active check keeps them
            // out of the match.
            if (strip && strip->gameObject()->activeSelf() && strip->Model == &model) {
                strip->Show(model, strip->onClaim);
                // This leaves the inner loop only, so the weekly strips are still searched after a
                // daily match.
                break;
            }
        }
}

void MissionDialog::OnEnable() {
    claimedSub_ = Missions().onDailyMissionClaimed.Add([this](DailyJobModel& model) { HandleDailyJobClaimed(model); });
    RefreshTime();
    if (OnlineTimeManager* time = OnlineTimeManager::Instance()) {
        // The time action is a single function and not an event, so the one already there is saved
        // and called first from the replacement; without that call it would stop running while the
        // dialog is open.
        previousTimeAction_ = time->OnlineTimeChangeAction;
        time->OnlineTimeChangeAction = [this, previous = previousTimeAction_] {
            if (previous) previous();
            HandleTimeChange();
        };
        // The saved action may itself be empty, so a separate flag records that the replacement
        // was installed.
        timeActionSet_ = true;
        dailySub_ = time->OnDailyRefresh.Add([this] { RefreshPanels(); });
        weeklySub_ = time->OnWeeklyRefresh.Add([this] { RefreshPanels(); });
    }
    if (ToggleGroup* group = toggleGroup.get())
        toggleSub_ = group->OnToggleChange.Add([this](int index) { OnToggleChange(index); });
    // Texts made from tags (descriptions, countdowns) follow a language switch.
    languageSub_ = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) {
        RefreshPanels();
        RefreshTime();
    });
}

void MissionDialog::OnDisable() {
    for (engine::Subscription* sub : {&claimedSub_, &dailySub_, &weeklySub_, &toggleSub_, &languageSub_}) sub->Reset();
    // The manager's own once-a-second action is given back, unless the application is going down.
    if (timeActionSet_ && !OnlineTimeManager::IsQuiting && OnlineTimeManager::IsInited())
        if (OnlineTimeManager* time = OnlineTimeManager::Instance())
            time->OnlineTimeChangeAction = std::move(previousTimeAction_);
    // A moved-from function has no guaranteed content, and the move may have been skipped, so the
    // saved action is cleared either way before the next OnEnable.
    previousTimeAction_ = nullptr;
    timeActionSet_ = false;
}
