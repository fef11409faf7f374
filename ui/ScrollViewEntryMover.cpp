/*
 * Animates a list entry past its upper neighbour by using two placeholder rects, the locators, in
 * the list's content. MoveTargetUp puts the placeholders in the list and lifts the entry out to
 * the viewport; from the next frame on, Update grows one placeholder, shrinks the other and raises
 * the entry. RecoverReady puts the entry into the upper slot and takes the placeholders out, both
 * at the normal end and when a move is stopped. The remaining methods only position the scroll
 * content around the move target.
 */
#include "ui/ScrollViewEntryMover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/JobUtils.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
bool Approximately(float a, float b) {
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
}
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
engine::RectTransform* MakeLocator(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    return static_cast<engine::RectTransform*>(o->transform());
}
}  // namespace

// Copies only the component base and the template parts. Listeners, locators and move state are
// not taken over, so a clone starts idle and creates its own locators on its first move.
ScrollViewEntryMover::ScrollViewEntryMover(const ScrollViewEntryMover& other)
    : engine::Component(other),
      ScrollViewEntryMoverParts(other) {
    OnUp.Listen([](engine::RectTransform*, engine::RectTransform*) {});
}

// Can be called repeatedly: a locator is created only when its handle is empty, so later moves
// reuse the same pair.
void ScrollViewEntryMover::InitLocator() {
    engine::RectTransform* viewport = _viewPort.get();
    if (!viewport) return;
    if (!_rectOriginLocator.get()) _rectOriginLocator = MakeLocator("Origin", viewport->gameObject());
    if (!_rectTargetLocator.get()) _rectTargetLocator = MakeLocator("Target", viewport->gameObject());
}

// The group places the children before the fitter sizes the content, and the content's own layout
// is applied last.
void ScrollViewEntryMover::Relayout() {
    if (engine::RectTransform* content = _content.get()) {
        if (engine::VerticalLayoutGroup* g = _group.get()) g->Arrange();
        if (engine::ContentSizeFitter* f = _fitter.get()) f->Apply();
        content->ApplyLayout();
    }
}

void ScrollViewEntryMover::MoveTargetUp() {
    engine::RectTransform* entry = _moveTarget.get();
    engine::RectTransform* content = _content.get();
    engine::RectTransform* viewport = _viewPort.get();
    // pending_ covers the frame between the set-up and the first animation step, when _isScaling
    // is still false; without it a second call could insert the locators twice.
    if (!entry || !content || !viewport || _isScaling || pending_) return;
    engine::GameObject* entryObj = entry->gameObject();
    if (entryObj->parent() != content->gameObject()) return;
    const int k = entryObj->GetSiblingIndex();
    if (k <= 0) return;

    InitLocator();
    engine::RectTransform* origin = _rectOriginLocator.get();
    engine::RectTransform* target = _rectTargetLocator.get();
    origin->SetSizeDelta({entry->width(), entry->height()});
    // With k = 3 the neighbour is at 2. Origin goes in at 3 and pushes the entry to 4; target then
    // goes in at 2, giving target 2, neighbour 3, origin 4, entry 5.
    content->gameObject()->InsertChild(origin->gameObject(), k);  // the entry moves to k + 1
    target->SetSizeDelta({entry->width(), 0.0f});
    content->gameObject()->InsertChild(target->gameObject(), (k + 1) - 2);  // directly above the neighbour
    Relayout();

    entryObj->SetParent(viewport->gameObject(), true);
    _targetHeight = entry->height();
    // Read after the reparenting, because Update sets the position relative to the viewport, not
    // the content.
    _originY = entry->anchoredPosition().y;

    pending_ = true;
    engine::Handle<ScrollViewEntryMover> self(this);
    // The handle covers a mover destroyed before the next frame, and the pending_ test covers a
    // StopMove in between; in both cases no animation starts.
    JobUtils::DelayNextFrame([self] {
        if (ScrollViewEntryMover* m = self.get(); m && m->pending_) {
            m->pending_ = false;
            m->_isScaling = true;
        }
    });
}

void ScrollViewEntryMover::Update() {
    if (!_isScaling) return;
    engine::RectTransform* target = _rectTargetLocator.get();
    engine::RectTransform* origin = _rectOriginLocator.get();
    engine::RectTransform* entry = _moveTarget.get();
    if (!target || !origin || !entry) {
        RecoverReady();
        return;
    }
    // At 300 units per second and a frame of 0.02 s the gap grows by 6, so an entry 90 high needs
    // 15 frames.
    const float h = MoveTowards(target->height(), _targetHeight, _moveSpeed * engine::Time::deltaTime());
    target->SetSizeDelta({target->width(), h});
    // The two placeholder heights add up to _targetHeight in each step, so what the gap gains the
    // old slot loses.
    origin->SetSizeDelta({target->width(), _targetHeight - h});
    entry->SetAnchoredPositionY(h + _originY);
    Relayout();
    // MoveTowards returns the target itself on the last step, so this test is sure to succeed
    // then.
    if (Approximately(h, _targetHeight)) UpAnimCompleted();
}

void ScrollViewEntryMover::UpAnimCompleted() {
    // Has to come first: only once the entry is back in the content and the locators are out is
    // the next sibling the neighbour that was passed.
    RecoverReady();
    engine::RectTransform* entry = _moveTarget.get();
    engine::RectTransform* content = _content.get();
    if (!entry || !content) return;
    const int at = entry->gameObject()->GetSiblingIndex() + 1;
    engine::GameObject* after = at < content->gameObject()->childCount() ? content->gameObject()->GetChild(at) : nullptr;
    OnUp.Invoke(after ? dynamic_cast<engine::RectTransform*>(after->transform()) : nullptr, entry);
}

void ScrollViewEntryMover::RecoverReady() {
    _isScaling = false;
    pending_ = false;
    engine::RectTransform* entry = _moveTarget.get();
    engine::RectTransform* target = _rectTargetLocator.get();
    engine::RectTransform* content = _content.get();
    engine::RectTransform* viewport = _viewPort.get();
    if (!entry || !target || !content || !viewport) return;
    // The target locator is a child of the content only during a move, which makes a repeated call
    // harmless to the order of the list.
    if (target->gameObject()->parent() != content->gameObject()) return;  // no move to undo
    // Continuing the example with k = 3, the entry takes index 2 from the target locator; with
    // both locators gone the neighbour is at 3, so the two have swapped.
    content->gameObject()->InsertChild(entry->gameObject(), target->gameObject()->GetSiblingIndex());
    target->gameObject()->SetParent(viewport->gameObject(), false);
    if (engine::RectTransform* origin = _rectOriginLocator.get()) origin->gameObject()->SetParent(viewport->gameObject(), false);
    Relayout();
}

void ScrollViewEntryMover::ScrollUp() {
    engine::RectTransform* content = _content.get();
    engine::RectTransform* entry = _moveTarget.get();
    if (!content || !entry) return;
    engine::Tweens::AnchorPosY(content, content->anchoredPosition().y - entry->height(), 0.5f);
}

void ScrollViewEntryMover::SetTargetUpToCenter() {
    engine::RectTransform* content = _content.get();
    engine::RectTransform* entry = _moveTarget.get();
    engine::ScrollRect* rect = _rect.get();
    if (!content || !entry || !rect) return;
    const int children = content->gameObject()->childCount();
    if (children <= 0) return;
    // Index 4 of 10 children gives 1 - 7 / 10 = 0.3. The scroll position is only ever raised to
    // this value; if it is already there or higher, nothing moves.
    const float e = 1.0f - static_cast<float>(entry->gameObject()->GetSiblingIndex() + 3) / static_cast<float>(children);
    if (rect->verticalNormalizedPosition() < e) engine::Tweens::VerticalNormalizedPos(rect, e, 0.3f);
}

void ScrollViewEntryMover::SetTargetToBottom() {
    engine::RectTransform* content = _content.get();
    engine::RectTransform* entry = _moveTarget.get();
    if (!content || !entry) return;
    // A content height of 1000 and an entry at y = -300 give a content position of -(1000 - 300) =
    // -700.
    content->SetAnchoredPosition({0.0f, -(content->height() - std::fabs(entry->anchoredPosition().y))});
}
