#pragma once
// A horizontal pager over an AssitanceScrollRect: lays the pages side by side,
// turns the page on a long or fast swipe and glides the content to the current
// page. A page index outside the page list is refused (logged), so a page list
// shorter than the content's children never turns to a page it lacks.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/AssitanceScrollRect.h"

// The base of a page: refreshes itself when it becomes current.
class Page : public engine::Component {
    GF_COMPONENT(Page, "Page")
public:
    virtual void Activate() {}
};

// The parts a pager template sets up; a clone copies them as one.
struct ContentSlideRegulatorParts {
    std::vector<engine::Handle<Page>> Pages;
    engine::Handle<engine::RectTransform> Content;
    engine::Handle<engine::Canvas> TargetCanvas;
    engine::Handle<AssitanceScrollRect> _assistanceScroll;
    float _sliderSpeed = 10.0f;
};

class ContentSlideRegulator : public engine::Component, public ContentSlideRegulatorParts {
    GF_COMPONENT(ContentSlideRegulator, "ContentSlideRegulator")
public:
    ContentSlideRegulator() { OnPageChange.Listen([](int) {}); }
    ContentSlideRegulator(const ContentSlideRegulator& other);

    // Raised when a swipe turns the page.
    engine::Event<int> OnPageChange;

    int CurrentPageIndex() const { return _currentPageIndex; }

    // Makes the page current and activates it (OnPageChange is not raised).
    // False (and an error) for an index outside Pages.
    bool ChangePage(int index);
    void UpdateContentPositionX();
    float GetContentPosition(int index) const;
    bool IsDisplayLastPage() const;
    bool IsDisplayFirstPage() const { return _currentPageIndex == 0; }
    void OnSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast);
    void OnTouch() {}
    void RefreshPages();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool TurnTo(int index);
    int _currentPageIndex = 2;
    float _contentTargetPositionX = 0.0f;
    engine::Subscription touchSub_, slideSub_;
};
