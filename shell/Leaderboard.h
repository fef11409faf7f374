#pragma once
// The leaderboard over the statistic "Points" of the hosted player-account
// service: the player's own row above the top ten, and the submission of the
// player's points. The host signs the player in and calls Setup, GetLeaderboard
// and UpdateLeaderboard. Each fill replaces the rows of the one before; a player
// without a score gets a placeholder row.
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/UIController.h"

namespace engine {
struct AccountError;
}

namespace Quillet {

struct LeaderboardItemData {
    int Rank = 0;  // the position as the service reports it (0 first)
    int StatValue = 0;
    std::string Name;
};

// The rank as a player reads it: the service's position counted from 1.
std::string RankText(int rank);

class LeaderboardItemPanel : public engine::Component {
    GF_COMPONENT(LeaderboardItemPanel, "Quillet.LeaderboardItemPanel")
public:
    engine::Handle<engine::Text> Rank, StatValue, Name;
    void Setup(int rank, int crowns, const std::string& name);
};

class UserPanel : public engine::Component {
    GF_COMPONENT(UserPanel, "Quillet.UserPanel")
public:
    UserPanel() = default;
    UserPanel(const UserPanel& o)
        : engine::Component(o), Rank(o.Rank), StatValue(o.StatValue), Name(o.Name), _bgRank(o._bgRank),
          _bgRankSprites(o._bgRankSprites), _rankBgObj(o._rankBgObj), _renameButton(o._renameButton) {}

    static constexpr const char* kNoScoreRank = "-";

    engine::Event<> OnRename;
    engine::Handle<engine::Text> Rank, StatValue, Name;
    engine::Handle<engine::Image> _bgRank;               // template values, not used by code
    std::vector<engine::SpritePtr> _bgRankSprites;
    engine::Handle<engine::GameObject> _rankBgObj;
    engine::Handle<engine::Button> _renameButton;

    void Setup(int rank, int crowns, const std::string& name);
    // A player without a score: no rank, no points.
    void SetupPlaceholder(const std::string& name);
    void onRenameClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class LeaderboardUI : public UIController {
    GF_COMPONENT(LeaderboardUI, "Quillet.LeaderboardUI")
public:
    LeaderboardUI() = default;
    LeaderboardUI(const LeaderboardUI& o)
        : UIController(o), itemTemplate(o.itemTemplate), Content(o.Content), UserPanel(o.UserPanel),
          _closeButton(o._closeButton), _infoButton(o._infoButton), _playButton(o._playButton) {}

    engine::Event<> OnCloseClicked, OnInfoClicked, OnPlayClicked, OnRename;
    engine::Handle<LeaderboardItemPanel> itemTemplate;  // inactive, outside Content
    engine::Handle<engine::RectTransform> Content;
    engine::Handle<::Quillet::UserPanel> UserPanel;
    engine::Handle<engine::Button> _closeButton, _infoButton, _playButton;

    // Replaces the rows with one per item; without a player row the player's panel
    // shows the placeholder.
    void Setup(const std::string& userName, const LeaderboardItemData* user, int64_t remainSeconds,
               const std::vector<LeaderboardItemData>& itemsData);
    std::vector<LeaderboardItemPanel*> Rows() const;

    void onCloseClicked();
    void onInfoClicked();
    void onPlayClicked();
    void onRenameClicked();
    void OnBack() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription rename_;
    ButtonWiring wiring_;
};

class LeaderboardManager : public CustomUtils::SingletonMono<LeaderboardManager> {
    GF_COMPONENT(LeaderboardManager, "Quillet.LeaderboardManager")
public:
    LeaderboardManager() = default;
    LeaderboardManager(const LeaderboardManager& o) : CustomUtils::SingletonMono<LeaderboardManager>(o) {}

    static constexpr const char* StatisticName = "Points";
    static constexpr int TopCount = 10;
    static constexpr const char* PlaceholderName = "You";

    // Opens the screen and wires its buttons.
    ::Quillet::LeaderboardUI* Setup();
    ::Quillet::LeaderboardUI* LeaderboardUI() const { return _royalLeagueLeaderboardUI.get(); }
    // Fetches the player's row, then the top ten, and fills the screen.
    void GetLeaderboard();
    // Submits the player's points; the service refuses values outside its range.
    void UpdateLeaderboard(int statValue);
    // Whether the last submission was taken (none yet: false).
    bool LastSubmitSucceeded() const { return lastSubmitOk_; }

private:
    static void OnFailure(const engine::AccountError& error);

    engine::Handle<::Quillet::LeaderboardUI> _royalLeagueLeaderboardUI;
    bool lastSubmitOk_ = false;
};

}  // namespace Quillet
