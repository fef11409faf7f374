#pragma once
// Moves one entry of a vertical list one place up in an animation: a gap opens
// above its upper neighbour while the entry's old slot closes and the entry
// rises; then the two have swapped places and OnUp reports (passed, moved).
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// The parts a mover template sets up; a clone copies them as one.
struct ScrollViewEntryMoverParts {
    float _moveSpeed = 300.0f;  // height units per second of scaled time
    engine::Handle<engine::RectTransform> _moveTarget;
    engine::Handle<engine::RectTransform> _viewPort;
    engine::Handle<engine::RectTransform> _content;
    engine::Handle<engine::ContentSizeFitter> _fitter;
    engine::Handle<engine::VerticalLayoutGroup> _group;
    engine::Handle<engine::ScrollRect> _rect;
};

class ScrollViewEntryMover : public engine::Component, public ScrollViewEntryMoverParts {
    GF_COMPONENT(ScrollViewEntryMover, "ScrollViewEntryMover")
public:
    ScrollViewEntryMover() { OnUp.Listen([](engine::RectTransform*, engine::RectTransform*) {}); }
    ScrollViewEntryMover(const ScrollViewEntryMover& other);

    engine::Event<engine::RectTransform*, engine::RectTransform*> OnUp;  // (passed, moved)

    bool IsScaling() const { return _isScaling; }
    void SetMoveTarget(engine::RectTransform* target) { _moveTarget = target; }
    // Does nothing for the first entry (or while a move runs).
    void MoveTargetUp();
    void StopMove() { RecoverReady(); }
    void RecoverReady();
    void InitLocator();
    void UpAnimCompleted();
    void ScrollUp();
    void SetTargetUpToCenter();
    void SetTargetToBottom();

protected:
    void Update() override;

private:
    void Relayout();
    bool _isScaling = false;
    bool pending_ = false;
    float _targetHeight = 0.0f;
    float _originY = 0.0f;
    engine::Handle<engine::RectTransform> _rectTargetLocator, _rectOriginLocator;
};
