/*
 * Fills the reward cells and the progress bar of a result dialog. Rewards go through
 * ShowRewardCells, which gives each cell its record or hides it, then has the row laid out;
 * LayOutShownCells goes by the active flags, so they must be set first. Progress becomes one
 * fraction that drives the percentage, the bar's fill and the x of the figures, so the three
 * agree. The progress panel keeps a single animation sequence, killed before the next is built and
 * when the panel is destroyed.
 */
#include "battle/ResultPanels.h"

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/GoodsConfig.h"
#include "ui/LocalizationManager.h"

std::string BattleLabel(const char* tag, const char* fallback) {
    std::string text = LocalizationManager::Instance().GetTextByTag(tag);
    // An empty string and the table's placeholder both count as a missing tag, so neither reaches
    // the screen.
    return (text.empty() || text == "(unset tag)") ? std::string(fallback) : text;
}

void RewardItem::Show(const RewardData& data) {
    if (data.type == RewardType::Goods) {
        if (const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(data.id)) {
            if (engine::Image* bg = imgBG.get()) bg->SetSprite(goods->iconBG);
            if (engine::Image* icon = imgIcon.get()) icon->SetSprite(goods->icon);
        } else {
            engine::Log::Error("RewardItem: no goods row " + std::to_string(data.id));
        }
    }
    if (engine::Text* count = textCount.get()) count->SetText(engine::StringFormat("x{0}", data.value));
}

void ResultRewardPanel::Show(const std::vector<RewardData>& rewardDatas) {
    // This only reports the excess: ShowRewardCells walks the cells, not the rewards, so a longer
    // list is never indexed past the last cell.
    if (rewardDatas.size() > rewardItems.size())
        engine::Log::Error(engine::StringFormat("ResultRewardPanel: {0} rewards for {1} cells; the rest are not shown",
                                                rewardDatas.size(), rewardItems.size()));
    ShowRewardCells(rewardItems, rewardDatas, cellSpacing);
}

float ResultProgressPanel::Fraction(bool isWin, int nowWave, int maxWave) {
    // A win is answered before the round count is looked at, so it gives a full bar even when
    // maxWave is 0.
    if (isWin) return 1.0f;
    if (maxWave <= 0) {
        engine::Log::Error("ResultProgressPanel: a level of no rounds");
        return 0.0f;
    }
    // The casts keep the division from being done in integers: a loss at 3 of 4 rounds gives 0.75,
    // shown as 75%, where integer division would give 0.
    return static_cast<float>(nowWave) / static_cast<float>(maxWave);
}

void ResultProgressPanel::Show(bool isWin, int nowWave, int maxWave) {
    const float fraction = Fraction(isWin, nowWave, maxWave);
    if (engine::Text* t = textProgress.get()) t->SetText(engine::StringFormat("{0:0}%", fraction * 100.0f));
    if (engine::GameObject* win = winActorObj.get()) win->SetActive(isWin);
    if (engine::GameObject* fail = failActorObj.get()) fail->SetActive(!isWin);
    if (engine::Text* wave = textWave.get()) {
        wave->gameObject()->SetActive(!isWin);
        if (!isWin) wave->SetText(engine::StringFormat("{0}/{1}", nowWave, maxWave));
    }
    // The figures and the bar's ends share the panel: positions are along its x.
    engine::Transform* left = imgProgressLeftPoint.get();
    engine::Transform* right = imgProgressRightPoint.get();
    const float leftX = left ? left->localPosition().x : 0.0f;
    const float rightX = right ? right->localPosition().x : 0.0f;
    // Linear between the two ends: with ends at -200 and 200, a fraction of 0.75 gives x = 100. A
    // missing end point counts as x = 0.
    const float targetX = leftX + fraction * (rightX - leftX);
    if (!isWin)
        if (engine::GameObject* fail = failActorObj.get()) {
            const engine::Vector3 p = fail->transform()->localPosition();
            fail->transform()->SetLocalPosition({targetX, p.y, p.z});
        }

    // A sequence left from an earlier showing would go on driving the same bar and figures.
    sequence_.Kill(false);
    engine::Image* bar = imgProgress.get();
    if (bar) bar->SetFillAmount(0.0f);
    std::vector<engine::Handle<engine::Transform>> figures;
    for (const auto& go : {winActorObj, failActorObj})
        if (engine::GameObject* g = go.get()) figures.emplace_back(g->transform());
    sequence_ = engine::Tweens::NewSequence();
    sequence_.AppendInterval(0.4f);
    // After the pause the figures go back to the left end, to start level with the emptied bar.
    // Handles are captured and resolved again here because a figure may be gone by the time this
    // runs.
    sequence_.AppendCallback([figures, leftX] {
        for (const auto& f : figures)
            if (engine::Transform* t = f.get()) {
                const engine::Vector3 p = t->localPosition();
                t->SetLocalPosition({leftX, p.y, p.z});
            }
    });
    // The first tween is appended after the pause and the later ones join it, so bar and figures
    // move over the same second. Without a bar, the first figure takes the appended place.
    bool first = true;
    if (bar) {
        sequence_.Append(engine::Tweens::FillAmount(bar, fraction, 1.0f));
        first = false;
    }
    for (const auto& f : figures)
        if (engine::Transform* t = f.get()) {
            engine::Tween move = engine::Tweens::LocalMoveX(t, targetX, 1.0f);
            if (first)
                sequence_.Append(move);
            else
                sequence_.Join(move);
            first = false;
        }
    sequence_.SetLink(gameObject());
}

void ShowRewardCells(const std::vector<engine::Handle<RewardItem>>& cells, const std::vector<RewardData>& rewardDatas,
                     float spacing) {
    for (size_t i = 0; i < cells.size(); ++i) {
        RewardItem* cell = cells[i].get();
        if (!cell) continue;
        const bool shown = i < rewardDatas.size();
        cell->gameObject()->SetActive(shown);
        if (shown) cell->Show(rewardDatas[i]);
    }
    if (spacing > 0.0f) LayOutShownCells(cells, spacing);
}

void LayOutShownCells(const std::vector<engine::Handle<RewardItem>>& cells, float spacing) {
    std::vector<engine::Transform*> shown;
    for (const auto& h : cells)
        if (RewardItem* cell = h.get(); cell && cell->gameObject()->activeSelf()) shown.push_back(cell->transform());
    // Half the row's width to the left of centre: three cells 100 apart start at -100 and stand at
    // -100, 0 and 100. The empty case is separate because size() is unsigned and 0 - 1 would wrap
    // to a huge number.
    const float x0 = -0.5f * spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        const engine::Vector3 p = shown[i]->localPosition();
        shown[i]->SetLocalPosition({x0 + spacing * static_cast<float>(i), p.y, p.z});
    }
}

void ResultProgressPanel::OnDestroy() { sequence_.Kill(false); }
