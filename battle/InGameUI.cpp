/*
 * Draws the battle HUD by pulling: an event from the battle or guide system only says that
 * something changed, and the refresh methods then read the current value from the level model and
 * write it to the widgets. OnEnable draws everything once before it subscribes, and OnDisable
 * drops the subscriptions again. The sell zone is a separate view that switches between three
 * looks and answers whether a world point lies over it; the HUD decides when it is visible. Widget
 * handles are checked at each use, so a template may leave some of them unset.
 */
#include "battle/InGameUI.h"

#include <algorithm>

#include "battle/InGameGuideSystem.h"
#include "battle/InGameSystem.h"
#include "battle/LevelConfig.h"
#include "battle/ResultPanels.h"
#include "core/App.h"
#include "core/CameraHolders.h"
#include "core/DialogManager.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "home/SettingDialog.h"
#include "ui/LocalizationEvent.h"

namespace {
InGameSystem& Game() { return App::Instance().GetSystem<InGameSystem>(); }
}  // namespace

// ---- InGameRecyclePanelView ----

void InGameRecyclePanelView::Awake() {
    // A transform assigned beforehand is kept. If the object's own transform is no RectTransform
    // the cast gives null, and IsWorldPositionInPanel then answers false.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

// The HUD shows and hides this panel by phase, so a highlight left from the last time is reset on
// each showing.
void InGameRecyclePanelView::OnEnable() { RefreshPanel(RecycleType::Normal); }

void InGameRecyclePanelView::RefreshPanel(RecycleType type) {
    recycleType = type;
    if (engine::GameObject* g = normalPanel.get()) g->SetActive(type == RecycleType::Normal);
    if (engine::GameObject* g = highLightPanel.get()) g->SetActive(type == RecycleType::HighLight);
    if (engine::GameObject* g = canSellPanel.get()) g->SetActive(type == RecycleType::CanSell);
}

void InGameRecyclePanelView::SetRecyclePrice(int price) {
    shownPrice = price;
    for (const auto& h : textRecyclePrices)
        if (engine::Text* t = h.get()) t->SetText(std::to_string(price));
}

void InGameRecyclePanelView::Refresh(RecycleType type, int price) {
    RefreshPanel(type);
    // In the normal look the price texts and shownPrice keep their former value.
    if (type != RecycleType::Normal) SetRecyclePrice(price);
}

bool InGameRecyclePanelView::IsWorldPositionInPanel(engine::Vector3 worldPosition) const {
    const engine::RectTransform* rect = rectTransform.get();
    if (!rect) return false;
    const engine::Camera* camera = nullptr;
    // The battle camera comes first; the main camera stands in while GameCamera is not set up or
    // holds no camera. The point must go through the camera that draws the lane, or it lands
    // elsewhere on the screen.
    if (GameCamera::IsInited()) camera = GameCamera::Instance()->Camera.get();
    if (!camera) camera = engine::Camera::main();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    return engine::RectTransformUtility::ScreenRect(rect).Contains(screen);
}

// ---- InGameUI ----

int InGameUI::EnemiesLeft(int normal, int elite, bool boss, int dead) {
    // 5 normal, 2 elite and a boss with 3 dead leave 5 + 2 + 1 - 3 = 5. More deaths than the row
    // lists give 0.
    return std::max(0, normal + elite + (boss ? 1 : 0) - dead);
}

void InGameUI::Awake() {
    if (engine::Transform* h = hand.get()) h->gameObject()->SetActive(false);
    // Puts the sell zone into the level model, where code that knows the model but not the HUD can
    // reach it.
    Game().NowLevelModel().gearRecyclePanel = recyclePanel.get();
    RefreshProgressSprite();
}

void InGameUI::OnEnable() {
    // Events report changes only, so the present values have to be drawn first.
    RefreshInGameMoney();
    RefreshPlayerBaseHP();
    RefreshRound();
    RefreshGearRecycleItem();
    ResetEnemyCount();
    InGameSystem& game = Game();
    // Callbacks hold a handle instead of this, so one that runs after the HUD is destroyed does
    // nothing.
    engine::Handle<InGameUI> self(this);
    auto bind = [self](void (InGameUI::*fn)()) {
        return [self, fn] {
            if (InGameUI* ui = self.get()) (ui->*fn)();
        };
    };
    // Starts from an empty list, so that enabling again does not leave two subscriptions for one
    // event.
    subs_.clear();
    subs_.push_back(game.onPlayerBaseHPChange.Add(bind(&InGameUI::RefreshPlayerBaseHP)));
    subs_.push_back(game.onEnemyDie.Add(bind(&InGameUI::RefreshEnemyCount)));
    subs_.push_back(game.onGameFail.Add(bind(&InGameUI::HandleGameFail)));
    subs_.push_back(game.onRoundBegin.Add(bind(&InGameUI::HandleRoundBegin)));
    subs_.push_back(game.onInGameMoneyChange.Add(bind(&InGameUI::RefreshInGameMoney)));
    subs_.push_back(game.onRoundWin.Add(bind(&InGameUI::HandleRoundWin)));
    subs_.push_back(game.onStateChange.Add([self](GameLevelState o, GameLevelState n) {
        if (InGameUI* ui = self.get()) ui->HandleStateChange(o, n);
    }));
    InGameGuideSystem& guide = App::Instance().GetSystem<InGameGuideSystem>();
    subs_.push_back(guide.onGuideChange.Add(bind(&InGameUI::HandleGuideChange)));
    // The sell zone depends on two things, the tutorial's end and the store phase. This covers the
    // first, HandleStateChange the second.
    subs_.push_back(guide.firstLevelGuideFinish.OnValueChange.Add([self](bool, bool) {
        if (InGameUI* ui = self.get()) ui->RefreshGearRecycleItem();
    }));
    // The wave text is formatted here, so it follows a language switch from here too.
    subs_.push_back(LocalizationEvent::OnLanguageChangedEvent.Add([self](const std::string&) {
        if (InGameUI* ui = self.get()) ui->RefreshRound();
    }));
    if (engine::Button* b = btnSetting.get()) settingListener_ = b->onClick.AddListener(bind(&InGameUI::ClickSetting));
}

void InGameUI::OnDisable() {
    subs_.clear();
    if (engine::Button* b = btnSetting.get()) b->onClick.RemoveListener(settingListener_);
    settingListener_ = 0;
}

void InGameUI::RefreshProgressSprite() {
    const int k = Game().GetNowLevelRoundImportantNodeCount();
    if (k < 1) return;  // a level without boss or base rounds keeps the template's plain bar
    // Both lists are checked before either image is touched, so bar and background change
    // together. The lists start at one node: k = 3 takes index 2.
    if (k > static_cast<int>(progressSprites.size()) || k > static_cast<int>(progressBGSprites.size())) {
        // Content error: the bar keeps the pictures of its template.
        engine::Log::Error(engine::StringFormat("InGameUI: no wave bar picture for {0} boss or base rounds", k));
        return;
    }
    if (engine::Image* img = imgProgress.get()) img->SetSprite(progressSprites[static_cast<size_t>(k - 1)]);
    if (engine::Image* img = imgProgressBG.get()) img->SetSprite(progressBGSprites[static_cast<size_t>(k - 1)]);
}

void InGameUI::RefreshInGameMoney() {
    if (engine::Text* t = textInGameMoney.get())
        t->SetText(engine::StringFormat("{0}", Game().NowLevelModel().ingameMoney));
}

void InGameUI::RefreshPlayerBaseHP() {
    if (engine::Text* t = textPlayerBaseHP.get())
        t->SetText(engine::StringFormat("{0}", Game().NowLevelModel().playerBaseHP));
}

void InGameUI::RefreshRound() {
    InGameSystem& game = Game();
    const int round = game.NowLevelModel().round;
    const int max = game.GetNowLevelRoundMax();
    if (engine::Text* t = textRound.get())
        t->SetText(engine::StringFormat("{0} {1}/{2}", BattleLabel("tag_wave", "Wave"), round, max));
    // Round 3 of 12 fills 0.25 of the bar. A level without rows has max 0 and shows an empty bar
    // instead of dividing by zero.
    if (engine::Image* img = imgProgress.get())
        img->SetFillAmount(max > 0 ? static_cast<float>(round) / static_cast<float>(max) : 0.0f);
}

void InGameUI::RefreshGearRecycleItem() {
    InGameRecyclePanelView* panel = recyclePanel.get();
    if (!panel) return;
    const bool shown = App::Instance().GetSystem<InGameGuideSystem>().firstLevelGuideFinish.Value() &&
                       Game().GameState == GameLevelState::ShowStore;
    panel->gameObject()->SetActive(shown);
}

void InGameUI::ResetEnemyCount() {
    if (engine::Text* t = textEnemyCount.get()) t->SetText("0");
    if (engine::GameObject* g = enemyCountPanel.get()) g->SetActive(false);
}

void InGameUI::RefreshEnemyCount() {
    if (engine::GameObject* g = enemyCountPanel.get()) g->SetActive(true);
    InGameSystem& game = Game();
    // Without a level row the count shows 0. A bossID above 0 adds one enemy, the same rule as in
    // LevelData::GetEnemyCountSum.
    const LevelData* row = game.GetNowLevelData();
    const int n = row ? EnemiesLeft(row->normalEnemyCount, row->eliteEnemyCount, row->bossID > 0,
                                    game.NowLevelModel().dieEnemyCount)
                      : 0;
    if (engine::Text* t = textEnemyCount.get()) t->SetText(engine::StringFormat("{0}", n));
}

void InGameUI::HandleStateChange(GameLevelState, GameLevelState newState) {
    // This reads GameState from the battle system and not newState, so it relies on the state
    // being set before the event is raised.
    RefreshGearRecycleItem();
    if (newState == GameLevelState::ShowStore) {
        RefreshRound();
        // A new level's model may have been reset after the HUD was shown.
        RefreshInGameMoney();
        RefreshPlayerBaseHP();
    }
}

void InGameUI::HandleRoundBegin() {
    RefreshRound();
    // Also brings back the count panel that ResetEnemyCount hid when the last round was won or
    // lost.
    RefreshEnemyCount();
}

void InGameUI::ClickSetting() {
    SettingDialog* dialog = Pellam::Dialog::DialogManager::Instance()->GetDialog<SettingDialog>();
    if (!dialog) return;
    // Time stops only once a dialog is at hand, because the callback given to Show is what starts
    // it again.
    engine::Time::SetTimeScale(0.0f);
    dialog->Show(true, [] { engine::Time::SetTimeScale(1.0f); });
}

void InGameUI::HandleGuideChange() {
    // Any guide change hides the hand, as Awake does at the start.
    if (engine::Transform* h = hand.get()) h->gameObject()->SetActive(false);
    // The in-board move step of the first-level tutorial is shown by the tutorial's views.
}
