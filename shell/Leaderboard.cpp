/*
 * Shows a ranking fetched from the accounts service and submits the player's score. The manager's
 * Setup opens the screen and has to come before GetLeaderboard, whose answer is dropped when no
 * screen is open. GetLeaderboard asks for the player's own entry and, from inside that answer, for
 * the top list, then passes both to the screen's Setup. Taps go the other way, from a button to a
 * screen event to the listener the manager set. Callbacks hold handles and check them, since the
 * object may be gone when they run.
 */
#include "shell/Leaderboard.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AccountsStandIn.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/FeatureTemplates.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

namespace {
LeaderboardItemData ItemOf(const engine::LeaderboardEntry& entry) {
    return LeaderboardItemData{entry.position, entry.value, entry.displayName};
}
}  // namespace

// Widened to 64 bits before adding 1, so the largest int gives 2147483648 instead of overflowing;
// position 0 gives 1.
std::string RankText(int rank) { return std::to_string(static_cast<int64_t>(rank) + 1); }

// ---- rows ----

void LeaderboardItemPanel::Setup(int rank, int crowns, const std::string& name) {
    SetText(Rank, RankText(rank));
    SetText(StatValue, std::to_string(crowns));
    SetText(Name, name);
}

void UserPanel::OnEnable() { wiring_.Add(_renameButton, this, &UserPanel::onRenameClicked); }
void UserPanel::OnDisable() { wiring_.Clear(); }

void UserPanel::Setup(int rank, int crowns, const std::string& name) {
    SetText(Rank, RankText(rank));
    SetText(StatValue, std::to_string(crowns));
    SetText(Name, name);
}

void UserPanel::SetupPlaceholder(const std::string& name) {
    SetText(Rank, kNoScoreRank);
    SetText(StatValue, "0");
    SetText(Name, name);
}

void UserPanel::onRenameClicked() {
    AudioManager::TapButton();
    OnRename.Invoke();
}

// ---- screen ----

void LeaderboardUI::OnEnable() {
    wiring_.Add(_closeButton, this, &LeaderboardUI::onCloseClicked);
    wiring_.Add(_infoButton, this, &LeaderboardUI::onInfoClicked);
    wiring_.Add(_playButton, this, &LeaderboardUI::onPlayClicked);
    // The panel's rename event is passed on as the screen's own. The subscription is kept in
    // rename_ so that OnDisable can end it.
    engine::Handle<LeaderboardUI> self(this);
    if (::Quillet::UserPanel* panel = UserPanel.get())
        rename_ = panel->OnRename.Add([self] {
            if (LeaderboardUI* screen = self.get()) screen->OnRename.Invoke();
        });
}

void LeaderboardUI::OnDisable() {
    wiring_.Clear();
    rename_.Reset();
}

std::vector<LeaderboardItemPanel*> LeaderboardUI::Rows() const {
    std::vector<LeaderboardItemPanel*> rows;
    if (const engine::RectTransform* content = Content.get())
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            // A row marked for destruction can still be among the children, so it is skipped and
            // not returned as a live row.
            if (child->IsDestroyed()) continue;
            if (auto* row = child->GetComponent<LeaderboardItemPanel>()) rows.push_back(row);
        }
    return rows;
}

void LeaderboardUI::Setup(const std::string& userName, const LeaderboardItemData* user, int64_t /*remainSeconds*/,
                          const std::vector<LeaderboardItemData>& itemsData) {
    // Rows returns a separate list, so destroying objects here does not disturb the loop. The
    // template lies outside Content and is therefore not destroyed with the old rows.
    for (LeaderboardItemPanel* old : Rows()) engine::Object::Destroy(old->gameObject());
    const LeaderboardItemPanel* rowTemplate = itemTemplate.get();
    engine::RectTransform* content = Content.get();
    if (rowTemplate && content)
        for (const LeaderboardItemData& item : itemsData) {
            LeaderboardItemPanel* row = engine::Object::Instantiate(rowTemplate, content->gameObject());
            if (!row) continue;
            row->gameObject()->SetActive(true);
            row->Setup(item.Rank, item.StatValue, item.Name);
        }
    if (::Quillet::UserPanel* panel = UserPanel.get()) {
        // The entry's own name wins; with an empty one the row shows userName, which is "You" when
        // the call comes from GetLeaderboard.
        if (user)
            panel->Setup(user->Rank, user->StatValue, user->Name.empty() ? userName : user->Name);
        else
            panel->SetupPlaceholder(userName);
    }
}

void LeaderboardUI::onCloseClicked() {
    AudioManager::TapButton();
    OnCloseClicked.Invoke();
}
void LeaderboardUI::onInfoClicked() {
    AudioManager::TapButton();
    OnInfoClicked.Invoke();
}
void LeaderboardUI::onPlayClicked() {
    AudioManager::TapButton();
    OnPlayClicked.Invoke();
}
void LeaderboardUI::onRenameClicked() { OnRename.Invoke(); }

void LeaderboardUI::OnBack() {
    if (TakesBackKey(this)) onCloseClicked();
}

// ---- manager ----

::Quillet::LeaderboardUI* LeaderboardManager::Setup() {
    auto* screen = AppManager::ShowSafeTopUI<::Quillet::LeaderboardUI>(FeatureTemplateNames::LeaderboardUI);
    _royalLeagueLeaderboardUI = screen;
    if (!screen) return nullptr;
    engine::Handle<::Quillet::LeaderboardUI> handle(screen);
    screen->OnCloseClicked.Listen([handle] {
        if (::Quillet::LeaderboardUI* s = handle.get()) AppManager::CloseUI(s);
    });
    screen->OnInfoClicked.Listen([] {});
    screen->OnPlayClicked.Listen([] {});
    screen->OnRename.Listen([] {});
    return screen;
}

void LeaderboardManager::OnFailure(const engine::AccountError& error) {
    engine::Log::Warning("Something went wrong with your API call. Here's some debug information:");
    engine::Log::Error(error.Report());
}

// Asking for one entry around the player makes the first entry the player's own; an empty answer
// leads to the placeholder row. That entry is copied into the second callback, which may run after
// the first answer's list is gone. If either request fails, the error is logged and the rows stay
// as they were.
void LeaderboardManager::GetLeaderboard() {
    engine::Handle<LeaderboardManager> self(this);
    engine::AccountsStandIn::Instance().GetLeaderboardAroundPlayer(
        StatisticName, 1,
        [self](const std::vector<engine::LeaderboardEntry>& around) {
            if (!self.get()) return;
            std::optional<LeaderboardItemData> user;
            if (!around.empty()) user = ItemOf(around.front());
            engine::AccountsStandIn::Instance().GetLeaderboard(
                StatisticName, TopCount, 0,
                [self, user](const std::vector<engine::LeaderboardEntry>& top) {
                    // The screen is looked up only now, because it may have been closed or
                    // replaced during the two requests.
                    LeaderboardManager* m = self.get();
                    ::Quillet::LeaderboardUI* screen = m ? m->_royalLeagueLeaderboardUI.get() : nullptr;
                    if (!screen) return;
                    std::vector<LeaderboardItemData> rows;
                    for (const engine::LeaderboardEntry& entry : top) rows.push_back(ItemOf(entry));
                    screen->Setup(PlaceholderName, user ? &*user : nullptr, 0, rows);
                },
                &LeaderboardManager::OnFailure);
        },
        &LeaderboardManager::OnFailure);
}

void LeaderboardManager::UpdateLeaderboard(int statValue) {
    engine::Handle<LeaderboardManager> self(this);
    // Cleared before the request, so that a success arriving at once is not overwritten. It stays
    // false while the request runs and after a failure.
    lastSubmitOk_ = false;
    engine::AccountsStandIn::Instance().UpdatePlayerStatistics(
        {engine::StatisticUpdate{StatisticName, statValue}},
        [self] {
            engine::Log::Info("Successfully submitted high score");
            if (LeaderboardManager* m = self.get()) m->lastSubmitOk_ = true;
        },
        &LeaderboardManager::OnFailure);
}

}  // namespace Quillet
