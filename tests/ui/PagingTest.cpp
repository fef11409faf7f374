/*
 * Tests a page-by-page scroller, a scroll view nested in another, a mover that swaps list entries,
 * and a sample of a recycling list. In the pager, a finished drag is judged by direction, length
 * and speed; the regulator then picks the page, reports the change and lets the content glide
 * there over the next frames. Some tests write the drag's values directly, one sends real pointer
 * input. Components that read their references on activation are built on inactive objects, wired,
 * and then switched on.
 */
#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "core/RecycleScrollRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/AssitanceScrollRect.h"
#include "ui/ContentSlideRegulator.h"
#include "ui/RecycleScrollSample.h"
#include "ui/SayChildScrollRect.h"
#include "ui/ScrollViewEntryMover.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;

namespace {

// Counts activations, so a test can tell that turning to a page also activated it.
class CountingPage final : public Page {
    GF_COMPONENT(CountingPage, "Test.CountingPage")
public:
    int activations = 0;
    void Activate() override { ++activations; }
};

// Stands in for the outer scroll view. The handlers do not call the base class, so it counts the
// drags passed on to it without scrolling.
class SpyScroll final : public engine::ScrollRect {
    GF_COMPONENT(SpyScroll, "Test.SpyScroll")
public:
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

// Five pages in a full-screen horizontal pager on a canvas that matches height.
class Pager : public uikit_test::UiKitTest {
protected:
    // The content gets one number of pages and the regulator's list may get fewer, which lets a
    // test make the two disagree. The object's activation comes last because the regulator sets
    // its page and lays out the pages at that point.
    void Build(int pageCount, int listedPages) {
        // Matching height alone keeps the canvas 1920 units high, so its width follows the
        // screen's shape.
        GameObject* canvasObj = UiFactory::CreateCanvas("Canvas", 0, 1.0f)->gameObject();
        canvas = canvasObj->GetComponent<engine::Canvas>();
        RectTransform* view = UiFactory::CreateStretched("Pager", canvasObj);
        view->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});  // takes the pointer
        scroll = view->gameObject()->AddComponent<AssitanceScrollRect>();
        RectTransform* viewport = UiFactory::CreateStretched("Viewport", view->gameObject());
        // The content hangs from the viewport's centre by its left edge, so page i
        // is centred when the content sits at -w * i - w / 2.
        content = UiFactory::CreateRect("Content", viewport->gameObject(), {0, 0}, {1080, 1920}, {0.5f, 0.5f});
        content->SetPivot({0, 0.5f});
        // Starts the content on page 2: -1080 * 2 - 540 = -2700.
        content->SetAnchoredPositionX(-1080.0f * 2 - 540.0f);
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        scroll->vertical = false;
        // Without limits the scroll view does not pull the content back on its own, which would
        // work against the regulator's glide.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        for (int i = 0; i < pageCount; ++i) {
            RectTransform* p = UiFactory::CreateRect("Page" + std::to_string(i), content->gameObject(), {0, 0}, {1080, 1920});
            pages.push_back(p->gameObject()->AddComponent<CountingPage>());
        }
        GameObject* holder = GameObject::Create("Regulator", canvasObj);
        holder->SetActive(false);
        regulator = holder->AddComponent<ContentSlideRegulator>();
        for (int i = 0; i < listedPages; ++i) regulator->Pages.emplace_back(pages[static_cast<size_t>(i)]);
        regulator->Content = content;
        regulator->TargetCanvas = canvas;
        regulator->_assistanceScroll = scroll;
        // Subscribed before activation, so a page change reported during start-up would be
        // recorded too.
        sub = regulator->OnPageChange.Add([this](int i) { changes.push_back(i); });
        holder->SetActive(true);
    }
    // One swipe of dx screen pixels held for `seconds`.
    void Swipe(float dx, float seconds) {
        // The start is arbitrary, since just the difference counts. A negative distance is a swipe
        // to the left, which leads to the next page.
        scroll->_startDragX = 500;
        scroll->_endDragX = 500 + dx;
        scroll->_holdTime = seconds;
        regulator->OnSlideEnd(scroll->CheckSlideDirctionIsLeft(), scroll->CheckDragLong(), scroll->IsFast());
    }

    engine::Canvas* canvas = nullptr;
    AssitanceScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ContentSlideRegulator* regulator = nullptr;
    std::vector<CountingPage*> pages;
    std::vector<int> changes;
    engine::Subscription sub;
};

TEST_F(Pager, SwipesAreClassifiedByDistanceAndTime) {
    Build(5, 5);
    struct Case {
        float dx, seconds;
        bool left, isLong, fast;
    };
    // Long means more than half the 1080 viewport: 540 is not long, 541 is. Fast needs a minimum
    // distance as well as a short time: 60 pixels in 0.05 s pass, but 40 pixels in 0.01 s do not,
    // although they move quicker.
    for (const Case& c : {Case{-60, 0.05f, true, false, true}, Case{-60, 0.2f, true, false, false},
                          Case{600, 1.0f, false, true, false}, Case{-40, 0.01f, true, false, false},
                          Case{-540, 0.5f, true, false, false}, Case{-541, 0.5f, true, true, false}}) {
        scroll->_startDragX = 100;
        scroll->_endDragX = 100 + c.dx;
        scroll->_holdTime = c.seconds;
        EXPECT_EQ(scroll->CheckSlideDirctionIsLeft(), c.left) << c.dx;
        EXPECT_EQ(scroll->CheckDragLong(), c.isLong) << c.dx;
        EXPECT_EQ(scroll->IsFast(), c.fast) << c.dx << " " << c.seconds;
    }
}

TEST_F(Pager, SwipesTurnPagesWithinTheEnds) {
    Build(5, 5);
    // The page is already set without a frame having passed since activation.
    EXPECT_EQ(regulator->CurrentPageIndex(), 2);
    Swipe(-60, 0.05f);  // fast
    EXPECT_EQ(regulator->CurrentPageIndex(), 3);
    EXPECT_EQ(pages[3]->activations, 1);
    Swipe(-60, 0.2f);  // neither fast nor long
    EXPECT_EQ(regulator->CurrentPageIndex(), 3);
    Swipe(-600, 1.0f);
    EXPECT_EQ(regulator->CurrentPageIndex(), 4);
    Swipe(-600, 1.0f);  // index + 1 == the content's child count: the last page
    EXPECT_EQ(regulator->CurrentPageIndex(), 4);
    // Swipes that turned no page, whether too weak or against the end, are not reported.
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));

    // Turning the page by a direct call activates it but raises no change event: 0 is missing from
    // the list checked at the end.
    regulator->ChangePage(0);
    EXPECT_EQ(pages[0]->activations, 1);
    Swipe(600, 1.0f);
    EXPECT_EQ(regulator->CurrentPageIndex(), 0);
    Swipe(-600, 1.0f);
    EXPECT_EQ(regulator->CurrentPageIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{3, 4, 1}));
}

TEST_F(Pager, PagesAreLaidOutByTheScreenHeight) {
    // Set before building, because the canvas and the page layout take their size from the screen.
    SetDevice(1080, 2160, 480, "Phone");
    Build(5, 5);
    // A height of 2160 scaled to 1920 units makes the width 1080 * 1920 / 2160 = 960. Page i then
    // sits at (i - 2) * 960, and five pages make the content 4800 wide.
    const float expected[] = {-1920, -960, 0, 960, 1920};
    for (int i = 0; i < 5; ++i) {
        auto* rt = static_cast<RectTransform*>(pages[static_cast<size_t>(i)]->transform());
        EXPECT_FLOAT_EQ(rt->width(), 960.0f) << i;
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, expected[i]) << i;
    }
    EXPECT_FLOAT_EQ(content->width(), 4800.0f);
    EXPECT_TRUE(Logged("screen W:1080,H:2160"));
}

TEST_F(Pager, FourPagesStartTwoToTheLeft) {
    Build(4, 4);
    auto* first = static_cast<RectTransform*>(pages[0]->transform());
    auto* last = static_cast<RectTransform*>(pages[3]->transform());
    // Half the page count is the middle index, so four pages run from (0 - 2) * 1080 to (3 - 2) *
    // 1080, with more room on the left.
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, -2160.0f);
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, 1080.0f);
}

TEST_F(Pager, TheContentGlidesToTheCurrentPage) {
    Build(5, 5);
    Swipe(-60, 0.05f);
    const float target = regulator->GetContentPosition(3);
    EXPECT_FLOAT_EQ(target, -1080.0f * 3 - 540.0f);
    const float start = content->anchoredPosition().x;
    // The first frame covers a sixth of the 1080 units, moving the content from -2700 to about
    // -2880.
    Frame();
    const float one = content->anchoredPosition().x;
    // One step covers speed x frame time of the remaining distance.
    EXPECT_NEAR(one - start, (target - start) * (10.0f / 60.0f), 1.0f);
    Seconds(3);
    // Compared with a tolerance, because each step covers a share of what remains and so gets
    // smaller towards the target.
    EXPECT_NEAR(content->anchoredPosition().x, target, 0.5f);
}

TEST_F(Pager, APageListShorterThanTheContentNeverTurnsPastItsEnd) {
    Build(5, 2);
    EXPECT_EQ(regulator->CurrentPageIndex(), 1);  // the starting page 2 is not listed
    // Page 2 exists in the content but not in the list, so the turn has to be refused by the
    // list's length and not by the child count.
    Swipe(-60, 0.05f);
    EXPECT_EQ(regulator->CurrentPageIndex(), 1);
    EXPECT_TRUE(changes.empty());
    // Start and swipe together log exactly one error; it is checked before the call below can add
    // another.
    EXPECT_EQ(errors_.size(), 1u);
    // An index outside the list is turned down through the return value and leaves the current
    // page alone.
    EXPECT_FALSE(regulator->ChangePage(7));
    EXPECT_EQ(regulator->CurrentPageIndex(), 1);
}

TEST_F(Pager, ARealDragReachesThePager) {
    Build(5, 5);
    std::vector<bool> lefts;
    // This subscription and the one below are declared after the variables their handlers write
    // to, so they are released first when the test ends.
    auto s = scroll->OnSlideEnd.Add([&](bool left, bool, bool) { lefts.push_back(left); });
    int touches = 0;
    auto t = scroll->OnTouch.Add([&] { ++touches; });
    engine::Input::QueuePointerDown(0, {800, 960});
    // A frame follows each queued event, so press, moves and release arrive as separate steps of
    // one drag. Four moves of 150 pixels go from 800 to 200.
    Frame();
    for (int i = 1; i <= 4; ++i) {
        engine::Input::QueuePointerMove(0, {800.0f - 150.0f * i, 960});
        Frame();
    }
    engine::Input::QueuePointerUp(0, {200, 960});
    Frame();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(lefts, (std::vector<bool>{true}));
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(regulator->CurrentPageIndex(), 3);  // 600 px of a 1080 viewport: long
}

TEST_F(Pager, ANestedViewKeepsOnlyDragsAlongItsAxis) {
    GameObject* canvasObj = UiFactory::CreateCanvas("Canvas")->gameObject();
    RectTransform* outerRect = UiFactory::CreateStretched("Outer", canvasObj);
    auto* outer = outerRect->gameObject()->AddComponent<SpyScroll>();
    RectTransform* innerRect = UiFactory::CreateRect("Inner", outerRect->gameObject(), {0, 0}, {600, 600});
    // Inactive until axes and parent are set, since the nested view works out its own direction on
    // activation.
    innerRect->gameObject()->SetActive(false);
    auto* inner = innerRect->gameObject()->AddComponent<SayChildScrollRect>();
    inner->vertical = true;
    inner->horizontal = false;
    inner->_parentScroll = outer;
    innerRect->gameObject()->SetActive(true);
    Frame();
    ASSERT_TRUE(inner->IsVertical);
    struct Case {
        engine::Vector2 delta;
        bool self;
    };
    // The inner view is vertical and keeps a drag only if it moves more vertically than
    // horizontally. A tie such as 5 and 5 goes to the outer view.
    for (const Case& c : {Case{{10, 3}, false}, Case{{3, 10}, true}, Case{{5, 5}, false}}) {
        // The outer view's counters add up over the cases, so each case looks at the difference.
        const int before = outer->begins;
        engine::PointerEventData e;
        e.delta = c.delta;
        e.position = {540, 960};
        inner->OnBeginDrag(e);
        inner->OnDrag(e);
        inner->OnEndDrag(e);
        EXPECT_EQ(inner->IsSelf(), c.self) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(outer->begins - before, c.self ? 0 : 1);
    }
    // The choice made at the beginning holds for the rest of the drag: the two cases handed over
    // also deliver their moves and ends to the outer view.
    EXPECT_EQ(outer->drags, 2);
    EXPECT_EQ(outer->ends, 2);
}

// Five entries 100 high in a vertical layout.
class EntryMover : public uikit_test::UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        GameObject* canvasObj = UiFactory::CreateCanvas("Canvas")->gameObject();
        engine::ScrollRect* view = UiFactory::CreateScrollView("List", canvasObj, {0, 0}, {600, 400});
        content = view->content();
        auto* group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // The layout leaves heights alone, so entries stay 100 high and the fitter makes the
        // content as high as their sum.
        group->childControlHeight = false;
        auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 5; ++i)
            entries.push_back(UiFactory::CreateRect("Entry" + std::to_string(i), content->gameObject(), {0, 0}, {600, 100},
                                                    {0.5f, 1}));
        // Lays the entries out now, so their positions are valid before the mover is activated.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        GameObject* holder = GameObject::Create("Mover", canvasObj);
        holder->SetActive(false);
        mover = holder->AddComponent<ScrollViewEntryMover>();
        mover->_viewPort = view->viewport();
        mover->_content = content;
        mover->_group = group;
        mover->_fitter = fitter;
        mover->_rect = view;
        holder->SetActive(true);
        // The first argument is the entry that was passed, the second the one that moved up.
        sub = mover->OnUp.Add([this](RectTransform* passed, RectTransform* moved) {
            ups.push_back({passed, moved});
        });
    }
    std::vector<std::string> Order() const {
        // Reads the order of the child objects, which is what the vertical layout arranges by.
        std::vector<std::string> out;
        for (const auto& c : content->gameObject()->children()) out.push_back(c->name());
        return out;
    }
    RectTransform* content = nullptr;
    std::vector<RectTransform*> entries;
    ScrollViewEntryMover* mover = nullptr;
    std::vector<std::pair<RectTransform*, RectTransform*>> ups;
    engine::Subscription sub;
};

TEST_F(EntryMover, TheFirstEntryStaysWhereItIs) {
    mover->SetMoveTarget(entries[0]);
    mover->MoveTargetUp();
    // Longer than a move would take, so a late swap or report would have shown up by now.
    Seconds(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Entry0", "Entry1", "Entry2", "Entry3", "Entry4"}));
    EXPECT_TRUE(ups.empty());
}

TEST_F(EntryMover, AnEntrySwapsWithItsUpperNeighbourThenReports) {
    mover->SetMoveTarget(entries[2]);
    mover->MoveTargetUp();
    // The call merely requests the move; it is seen running two frames later.
    EXPECT_FALSE(mover->IsScaling());
    Frame(2);
    EXPECT_TRUE(mover->IsScaling());
    // 100 / 300 is about 0.33 s, so half a second leaves room for the start and the finish.
    Seconds(0.5);  // 100 units at 300 a second
    EXPECT_FALSE(mover->IsScaling());
    EXPECT_EQ(Order(), (std::vector<std::string>{"Entry0", "Entry2", "Entry1", "Entry3", "Entry4"}));
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].first, entries[1]);
    EXPECT_EQ(ups[0].second, entries[2]);
}

TEST_F(EntryMover, StoppingAMoveRestoresTheList) {
    mover->SetMoveTarget(entries[3]);
    mover->MoveTargetUp();
    // Five frames are about 0.08 s, so the move is cut off well before its end.
    Frame(5);
    mover->StopMove();
    // The target ends up above its neighbour although the move was interrupted: stopping keeps the
    // swapped order and does not return to the old one.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Entry0", "Entry1", "Entry3", "Entry2", "Entry4"}));
    EXPECT_FALSE(mover->IsScaling());
}

TEST_F(EntryMover, TheRecyclingSampleShowsTenRowsThatRead999) {
    GameObject* canvasObj = UiFactory::CreateCanvas("Sample")->gameObject();
    RectTransform* view = UiFactory::CreateRect("List", canvasObj, {0, 0}, {600, 2000});
    // The list and the sample read their references when activated, so the view stays off until
    // template, content and list are connected.
    view->gameObject()->SetActive(false);
    RectTransform* listContent = UiFactory::CreateRect("Content", view->gameObject(), {0, 0}, {600, 0}, {0.5f, 1});
    listContent->SetPivot({0.5f, 1});
    engine::Text* label = UiFactory::CreateText("Row", canvasObj, "", 30, {0, 0}, {600, 95}, engine::TextAnchor::MiddleCenter);
    // The template serves only for making rows and must not appear as one itself.
    label->gameObject()->SetActive(false);
    auto* entry = label->gameObject()->AddComponent<SampleEntry>();
    entry->_text = label;
    auto* list = view->gameObject()->AddComponent<Pellam::RecycleScroll::RecycleScrollRect>();
    list->CellTemplate = entry;
    list->ContentRect = listContent;
    view->gameObject()->AddComponent<Demo>()->_scrollRect = list;
    view->gameObject()->SetActive(true);
    Frame();
    int shown = 0;
    // Inactive cells are skipped, so just the rows in use are counted.
    for (auto* cell : list->Cells())
        if (cell->gameObject()->activeSelf()) {
            ++shown;
            EXPECT_EQ(cell->GetComponent<engine::Text>()->text(), "999");
        }
    // A view 2000 high has room for about 21 rows of 95, so the number of rows is set by the
    // sample's data and not by the space.
    EXPECT_EQ(shown, 10);
}

}  // namespace
