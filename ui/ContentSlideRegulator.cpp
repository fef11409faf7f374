/*
 * Turns the swipe verdicts of the scroll view into page changes and eases the content towards the
 * current page. Enabling subscribes to the view, lays out the pages and bounds the starting index;
 * a finished swipe moves the index through OnSlideEnd and TurnTo. Those methods never move the
 * content themselves: LateUpdate reads the index and does so while no drag is running.
 */
#include "ui/ContentSlideRegulator.h"

#include <algorithm>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

ContentSlideRegulator::ContentSlideRegulator(const ContentSlideRegulator& other)
    : engine::Component(other),
      ContentSlideRegulatorParts(other),
      _currentPageIndex(other._currentPageIndex) {
    // The event is not copied, so a clone starts without the original's subscribers.
    OnPageChange.Listen([](int) {});
}

bool ContentSlideRegulator::ChangePage(int index) {
    if (index < 0 || index >= static_cast<int>(Pages.size())) {
        engine::Log::Error("ContentSlideRegulator: no page " + std::to_string(index) + " among " +
                           std::to_string(Pages.size()));
        return false;
    }
    _currentPageIndex = index;
    if (Page* p = Pages[static_cast<size_t>(index)].get()) p->Activate();
    return true;
}

float ContentSlideRegulator::GetContentPosition(int index) const {
    AssitanceScrollRect* view = _assistanceScroll.get();
    engine::RectTransform* viewport = view ? view->viewport() : nullptr;
    const float w = viewport ? viewport->width() : 0.0f;
    // With a 1000 wide viewport, page 0 gives -500 and page 2 gives -2500. Without a view or
    // viewport the width is 0, and so is the target.
    return -w * static_cast<float>(index) - w * 0.5f;
}

bool ContentSlideRegulator::IsDisplayLastPage() const {
    AssitanceScrollRect* view = _assistanceScroll.get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    // Counts the content's children, not Pages. When Pages is shorter, this can still be false on
    // its last entry, and TurnTo then refuses the next index.
    return content && content->gameObject()->childCount() == _currentPageIndex + 1;
}

bool ContentSlideRegulator::TurnTo(int index) {
    if (index < 0 || index >= static_cast<int>(Pages.size())) {
        engine::Log::Error("ContentSlideRegulator: the page list does not hold page " + std::to_string(index) +
                           " that the content shows");
        return false;
    }
    _currentPageIndex = index;
    // Listeners run before the page's Activate, and already see the new index.
    OnPageChange.Invoke(index);
    if (Page* p = Pages[static_cast<size_t>(index)].get()) p->Activate();
    return true;
}

void ContentSlideRegulator::OnSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast) {
    // A short, slow swipe leaves the index alone, so LateUpdate glides the content back to the
    // current page.
    if (!(isFast || isDragLong)) return;
    if (isSlideLeft && !IsDisplayLastPage())
        TurnTo(_currentPageIndex + 1);
    else if (!isSlideLeft && _currentPageIndex != 0)
        TurnTo(_currentPageIndex - 1);
}

void ContentSlideRegulator::UpdateContentPositionX() {
    _contentTargetPositionX = GetContentPosition(_currentPageIndex);
    engine::RectTransform* content = Content.get();
    if (!content) return;
    const float x = content->anchoredPosition().x;
    // At speed 10 and a frame of 0.02 s, t is 0.2: from 0 towards -1000 the content goes to -200,
    // then -360. The upper clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(_sliderSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    content->SetAnchoredPositionX(x + (_contentTargetPositionX - x) * t);
}

void ContentSlideRegulator::RefreshPages() {
    engine::Canvas* canvas = TargetCanvas.get();
    if (!canvas) return;
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    // The width below is derived from a fixed height, so the layout is done only when the scaler's
    // match value is exactly 1; otherwise the pages stay as they were set.
    if (!scaler || scaler->matchWidthOrHeight() != 1.0f) return;
    const int screenW = engine::DeviceProfile::ScreenWidth();
    const int screenH = engine::DeviceProfile::ScreenHeight();
    const engine::Vector2 size = canvas->size();
    engine::Log::Debug(engine::StringFormat("TargetCanvas sizeDelta :({0:0.0}, {1:0.0}),", size.x, size.y) +
                       engine::StringFormat("screen W:{0},H:{1}", screenW, screenH));
    if (screenH <= 0) return;
    // The width that keeps the screen's proportions at a height of 1920: a 1080 by 2160 screen
    // gives 960.
    const float w = 1920.0f / static_cast<float>(screenH) * static_cast<float>(screenW);
    const int n = static_cast<int>(Pages.size());
    // Division truncates towards zero, so both 4 and 5 pages give -2. Page n / 2 therefore sits at
    // x 0: five pages span -2w to 2w, four span -2w to w.
    const int q = n / -2;
    for (int i = 0; i < n; ++i) {
        Page* page = Pages[static_cast<size_t>(i)].get();
        auto* rt = page ? dynamic_cast<engine::RectTransform*>(page->transform()) : nullptr;
        if (!rt) continue;
        rt->SetWidth(w);
        rt->SetAnchoredPositionX(w * static_cast<float>(q + i));
    }
    if (engine::RectTransform* content = Content.get()) content->SetWidth(w * static_cast<float>(n));
}

void ContentSlideRegulator::OnEnable() {
    if (AssitanceScrollRect* view = _assistanceScroll.get()) {
        touchSub_ = view->OnTouch.Add([this] { OnTouch(); });
        slideSub_ = view->OnSlideEnd.Add([this](bool l, bool g, bool f) { OnSlideEnd(l, g, f); });
    }
    RefreshPages();
    // A page list shorter than the starting page: start on its last page.
    if (!Pages.empty() && _currentPageIndex >= static_cast<int>(Pages.size()))
        _currentPageIndex = static_cast<int>(Pages.size()) - 1;
}

void ContentSlideRegulator::OnDisable() {
    touchSub_.Reset();
    slideSub_.Reset();
}

void ContentSlideRegulator::LateUpdate() {
    AssitanceScrollRect* view = _assistanceScroll.get();
    if (!view) return;
    // During a drag the scroll view moves the content; easing at the same time would pull against
    // the finger.
    if (!view->IsDragging()) UpdateContentPositionX();
    const float p = view->horizontalNormalizedPosition();
    // CanDrag refuses movement outside [0, 1], so a position left beyond the edge would block
    // further dragging.
    if (p < 0.0f || p > 1.0f) view->SetHorizontalNormalizedPosition(std::clamp(p, 0.0f, 1.0f));
}
