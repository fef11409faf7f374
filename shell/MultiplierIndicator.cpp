#include "shell/MultiplierIndicator.h"

#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quillet {

namespace {
engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
}  // namespace

// ---- definitions and extender ----

engine::SpritePtr ListValueSpritePair::GetSprite(int multiplier) const {
    for (const ValueSpritePair& pair : MultiplierViewDefines)
        if (pair.Value == multiplier) return pair.Sprite;
    return nullptr;
}

engine::Vector2 ChildHorizontalExtender::GetChildScale(int estimateChildCount) const {
    const engine::RectTransform* rect = _rectTransform ? _rectTransform.get() : RectOf(this);
    if (!rect || estimateChildCount <= 0) return {0, 0};
    const float n = static_cast<float>(estimateChildCount);
    return {rect->width() / n, rect->height() / n};
}

// ---- cell ----

void IndicatorInfo::Setup(int value, engine::SpritePtr sprite) {
    SetSprite(std::move(sprite));
    if (engine::Text* text = ValueText.get()) text->SetText(engine::StringFormat("x{0}", value));
    _value = value;
}

engine::SpritePtr IndicatorInfo::Sprite() const { return Image ? Image->sprite() : nullptr; }

void IndicatorInfo::SetSprite(engine::SpritePtr sprite) {
    if (engine::Image* image = Image.get()) image->SetSprite(std::move(sprite));
}

engine::RectTransform* IndicatorInfo::RectTransform() const { return RectOf(this); }

engine::Vector2 IndicatorInfo::AnchoredPositon() const {
    const engine::RectTransform* rect = RectTransform();
    return rect ? rect->anchoredPosition() : engine::Vector2{0, 0};
}

void IndicatorInfo::SetAnchoredPositon(engine::Vector2 position) {
    if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(position);
}

engine::Vector2 IndicatorInfo::SizeDelta() const {
    const engine::RectTransform* rect = RectTransform();
    return rect ? rect->sizeDelta() : engine::Vector2{0, 0};
}

void IndicatorInfo::SetSizeDelta(engine::Vector2 size) {
    if (engine::RectTransform* rect = RectTransform()) rect->SetSizeDelta(size);
}

engine::Vector2 IndicatorInfo::Position() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

bool IndicatorInfo::ActiveSelf() const { return gameObject()->activeSelf(); }
void IndicatorInfo::SetActive(bool active) { gameObject()->SetActive(active); }

// ---- row ----

void IndicatorLayout::Setup(const std::vector<int>& multipliers) {
    _rectTransform = RectOf(this);
    // Cells of an earlier set-up go first, so a second set-up shows one row.
    for (const auto& old : _listMultiplierObject)
        if (IndicatorInfo* cell = old.get()) engine::Object::Destroy(cell->gameObject());
    _listMultiplierObject.clear();

    const IndicatorInfo* cellTemplate = _multiplierTemplate.get();
    if (!cellTemplate) {
        engine::Log::Error("[Quillet.IndicatorLayout] no cell template");
        return;
    }
    const engine::Vector2 cellSize =
        _extender ? _extender->GetChildScale(static_cast<int>(multipliers.size())) : engine::Vector2{0, 0};
    const float rowWidth = _rectTransform ? _rectTransform->width() : 0.0f;
    for (size_t i = 0; i < multipliers.size(); ++i) {
        IndicatorInfo* cell = engine::Object::Instantiate(cellTemplate, gameObject());
        if (!cell) continue;
        cell->SetActive(true);
        _listMultiplierObject.emplace_back(cell);
        cell->Setup(multipliers[i], _listMultiplierDefines.GetSprite(multipliers[i]));
        engine::RectTransform* rect = cell->RectTransform();
        if (!rect) continue;
        rect->SetSizeDelta({cellSize.x, rect->sizeDelta().y});
        const float width = rect->width();
        rect->SetAnchoredPositionX(width / 2 - rowWidth / 2 + static_cast<float>(i) * width);
    }
}

IndicatorInfo* IndicatorLayout::Cell(int index) const {
    if (index < 0 || index >= CellCount()) return nullptr;
    return _listMultiplierObject[static_cast<size_t>(index)].get();
}

engine::Vector2 IndicatorLayout::GetMultiplierPositionByIndex(int index) const {
    const IndicatorInfo* cell = Cell(index);
    return cell ? cell->AnchoredPositon() : engine::Vector2{0, 0};
}

engine::Vector2 IndicatorLayout::GetMultiplierSizeDeltaByIndex(int index) const {
    const IndicatorInfo* cell = Cell(index);
    return cell ? cell->SizeDelta() : engine::Vector2{0, 0};
}

IndicatorInfo* IndicatorLayout::GetIndicatorInfoByPosition(engine::Vector2 position) const {
    for (const auto& handle : _listMultiplierObject) {
        IndicatorInfo* cell = handle.get();
        const engine::RectTransform* rect = cell ? cell->RectTransform() : nullptr;
        if (!rect) continue;
        const float x = rect->anchoredPosition().x, half = rect->width() / 2;
        if (position.x >= x - half && position.x <= x + half) return cell;
    }
    return nullptr;
}

// ---- pointer ----

void IndicatorAnimator::Awake() {
    if (!_rectTransform) _rectTransform = RectOf(this);
    if (engine::RectTransform* main = _mainRectTransform.get()) _startY = main->anchoredPosition().y;
}

void IndicatorAnimator::OnDestroy() {
    if (_sequence.IsPlaying()) _sequence.Kill();
    if (_highLightSequence.IsPlaying()) _highLightSequence.Kill();
}

bool IndicatorAnimator::IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

void IndicatorAnimator::DoPatrolAnimation(engine::Vector2 min, engine::Vector2 max, float duration) {
    engine::RectTransform* pointer = _rectTransform.get();
    if (!pointer) return;
    _sequence.Kill();  // one sweep at a time
    _sequence = engine::Tweens::NewSequence();
    const engine::Vector2 nearPoint{min.x, min.y + _startY}, farPoint{max.x, max.y};
    if (IsZero(_lastPosition)) pointer->SetAnchoredPosition(nearPoint);
    const float half = duration / 2;
    engine::Handle<IndicatorAnimator> self(this);
    _sequence.Append(engine::Tweens::AnchorPos(pointer, farPoint, half).SetEase(PatrolEaseCurve))
        .Append(engine::Tweens::AnchorPos(pointer, nearPoint, half).SetEase(PatrolEaseCurve))
        .AppendCallback([self] {
            if (IndicatorAnimator* a = self.get(); a && a->_rectTransform)
                a->_lastPosition = a->_rectTransform->anchoredPosition();
        })
        .SetLoops(-1)
        .SetLink(gameObject())
        .OnUpdate([self] {
            if (IndicatorAnimator* a = self.get()) a->onPatrolling();
        });
    OnIndicatorStartPatrol.Invoke(half);
}

void IndicatorAnimator::onPatrolling() {
    const engine::Vector2 position = AnchoredPosition();
    OnIndicatorPatrolling.Invoke(position);
    _moveDirection = {position.x - _lastPosition.x, position.y - _lastPosition.y};
    _lastPosition = position;
}

void IndicatorAnimator::StopPatrol() {
    if (_sequence.IsPlaying()) _sequence.Pause();
}

void IndicatorAnimator::ContinuePatrol() { _sequence.Play(); }

void IndicatorAnimator::DoIdleAnimation() {
    engine::RectTransform* main = _mainRectTransform.get();
    if (!main) return;
    _sequence.Kill();
    main->SetAnchoredPositionY(_startY);
    _sequence = engine::Tweens::NewSequence();
    _sequence.Append(engine::Tweens::AnchorPosY(main, _startY + _height, _duration))
        .Append(engine::Tweens::AnchorPosY(main, _startY, _duration).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetLink(gameObject());
}

void IndicatorAnimator::DoGlowAnimation() {
    engine::Image* glow = _highLightImage.get();
    if (!glow) return;
    _highLightSequence.Kill();
    glow->SetColor({1, 1, 1, 0});
    _highLightSequence = engine::Tweens::NewSequence();
    _highLightSequence.Append(engine::Tweens::Fade(glow, _maxHighLightValue, _duration))
        .Append(engine::Tweens::Fade(glow, 0, _duration).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetLink(gameObject());
}

void IndicatorAnimator::SetIndicatorPositionX(float x) {
    if (engine::RectTransform* pointer = _rectTransform.get()) pointer->SetAnchoredPositionX(x);
}

engine::Vector2 IndicatorAnimator::SizeDelta() const {
    return _rectTransform ? _rectTransform->sizeDelta() : engine::Vector2{0, 0};
}
void IndicatorAnimator::SetSizeDelta(engine::Vector2 size) {
    if (engine::RectTransform* pointer = _rectTransform.get()) pointer->SetSizeDelta(size);
}
engine::Vector2 IndicatorAnimator::AnchoredPosition() const {
    return _rectTransform ? _rectTransform->anchoredPosition() : engine::Vector2{0, 0};
}
void IndicatorAnimator::SetAnchoredPosition(engine::Vector2 position) {
    if (engine::RectTransform* pointer = _rectTransform.get()) pointer->SetAnchoredPosition(position);
}

// ---- meter ----

void MultiplierIndicator::Setup(const std::vector<int>* multipliers) {
    if (!multipliers) {
        engine::Log::Error("multipliers is Null!!");
        return;
    }
    IndicatorLayout* layout = _indicatorLayout.get();
    IndicatorAnimator* pointer = _indicator.get();
    if (multipliers->empty() || !layout || !pointer) {
        engine::Log::Error("[Quillet.MultiplierIndicator] nothing to show: the meter needs multipliers, a row and a pointer");
        return;
    }
    _multipliers = *multipliers;
    layout->Setup(_multipliers);
    if (layout->CellCount() == 0) return;
    engine::Handle<MultiplierIndicator> self(this);
    patrolling_ = pointer->OnIndicatorPatrolling.Add([self](engine::Vector2 position) {
        if (MultiplierIndicator* m = self.get()) m->updateOnPatrol(position);
    });
    const float h = getIndicatorHeight();
    const engine::Vector2 first = layout->GetMultiplierPositionByIndex(0);
    const engine::Vector2 last = layout->GetMultiplierPositionByIndex(layout->CellCount() - 1);
    const engine::Vector2 min{first.x, first.y + h}, max{last.x, last.y + h};
    pointer->DoPatrolAnimation({min.x - h / 2, min.y}, {max.x + h / 2, max.y}, _patrolDuration);
}

float MultiplierIndicator::getIndicatorHeight() const {
    const IndicatorLayout* layout = _indicatorLayout.get();
    const IndicatorAnimator* pointer = _indicator.get();
    const float cell = layout ? layout->GetMultiplierSizeDeltaByIndex(0).y : 0.0f;
    const float own = pointer ? pointer->SizeDelta().y : 0.0f;
    return cell / 2 + own / 2;
}

void MultiplierIndicator::updateOnPatrol(engine::Vector2 position) {
    const IndicatorLayout* layout = _indicatorLayout.get();
    const IndicatorInfo* cell = layout ? layout->GetIndicatorInfoByPosition(position) : nullptr;
    if (!cell) return;
    _patrolValue = cell->Value();
    OnPatrollingAtMultiplier.Invoke();
}

void MultiplierIndicator::Stop() {
    if (IndicatorAnimator* pointer = _indicator.get()) pointer->StopPatrol();
}

void MultiplierIndicator::ContinuePatrol() {
    if (IndicatorAnimator* pointer = _indicator.get()) pointer->ContinuePatrol();
}

void MultiplierIndicator::setIndicatorAtMiddlePosition() {
    IndicatorAnimator* pointer = _indicator.get();
    const IndicatorLayout* layout = _indicatorLayout.get();
    if (!pointer || !layout) return;
    if (const IndicatorInfo* cell = layout->GetIndicatorInfoByPosition(pointer->AnchoredPosition()))
        pointer->SetIndicatorPositionX(cell->AnchoredPositon().x);
}

void MultiplierIndicator::OnDestroy() {
    if (_sequence.IsPlaying()) _sequence.Kill();
    patrolling_.Reset();
}

}  // namespace Quillet
