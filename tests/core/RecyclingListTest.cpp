/*
 * Checks RecycleScrollRect, which shows a long list with a small fixed set of row objects that are
 * moved and bound again as the content scrolls. The fixture builds a viewport, a content rect and
 * a row template, and the tests fill the list, move the content and compare where the active rows
 * sit with the item each one holds. Positions are worked back into row numbers, so a row in the
 * wrong place and a row with the wrong item both show up.
 */
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <memory>
#include <set>
#include <vector>

#include "CoreTestSupport.h"
#include "core/RecycleScrollRect.h"
#include "engine/ui/RectTransform.h"

using namespace Pellam::RecycleScroll;
using engine::GameObject;
using engine::RectTransform;

namespace {

class Item final : public RecycleCellData {
public:
    explicit Item(int id) : id_(id) {}
    int GetID() const override { return id_; }

private:
    int id_;
};

// A row that counts how often it is given data, so that a test can tell a moved row from one left
// alone.
class Row final : public RecycleCell {
    GF_COMPONENT(Row, "Test.Row")
public:
    int binds = 0;
    void SetUIData(std::shared_ptr<RecycleCellData> data, int index) override {
        // The base call comes first because the tests read the index back through Index().
        RecycleCell::SetUIData(std::move(data), index);
        ++binds;
    }
};

// The cast is unchecked, so this is only for objects created with a RectTransform.
RectTransform* RectOf(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

// A 600 x 500 viewport over rows 95 high with 5 of spacing: pitch 100.
class RecyclingList : public core_test::SceneTest {
protected:
    float rowHeight = 95.0f;
    float spacing = 5.0f;

    void SetUp() override {
        SceneTest::SetUp();
        GameObject* view = GameObject::CreateWith<RectTransform>("List");
        // The view stays inactive until the spacing, template and content are assigned, so the
        // list does not start up without them. Activating it at the end of SetUp() lets it build
        // its rows.
        view->SetActive(false);
        RectOf(view)->SetSizeDelta({600, 500});
        GameObject* contentObj = GameObject::CreateWith<RectTransform>("Content", view);
        content = RectOf(contentObj);
        // Content is stretched along the top edge with its pivot there, so a positive anchored y
        // is the distance scrolled down.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        GameObject* tmplObj = GameObject::CreateWith<RectTransform>("RowTemplate");
        tmplObj->SetActive(false);
        RectOf(tmplObj)->SetAnchors({0.5f, 1}, {0.5f, 1});
        RectOf(tmplObj)->SetSizeDelta({600, rowHeight});
        Row* tmpl = tmplObj->AddComponent<Row>();
        list = view->AddComponent<RecycleScrollRect>();
        list->CellSpacing = spacing;
        list->CellTemplate = tmpl;
        list->ContentRect = content;
        view->SetActive(true);
    }
    void Fill(int n) {
        std::vector<RecycleScrollRect::DataPtr> items;
        for (int i = 0; i < n; ++i) items.push_back(std::make_shared<Item>(i));
        list->SetUIData(items);
    }
    // Moves the content and then runs a frame, in which the list notices the new position. Tests
    // that call UpdateUI() instead skip the frame.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        Step();
    }
    // The item shown at each row position by an active row.
    std::vector<std::pair<int, int>> Shown() const {
        std::vector<std::pair<int, int>> out;
        for (RecycleCell* c : list->Cells())
            if (c->gameObject()->activeSelf()) {
                const float y = c->rectTransform()->anchoredPosition().y;
                // Row centres lie half a row below their top edge. With the default sizes a y of
                // -247.5 gives (247.5 - 47.5) / 100, row 2. Rounding absorbs float error from
                // fractional pitches.
                out.push_back({static_cast<int>(std::lround((-y - rowHeight / 2) / (rowHeight + spacing))), c->Index()});
            }
        // Sorted by row, so the result does not depend on the order in which the row objects were
        // recycled.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Scrolls to y and checks that every row in view is shown, by the row placed there.
    void CheckScrolledTo(float y) {
        ScrollTo(y);
        // The number of row objects must stay what it was at the start: 500 / 95 + 2 is 7.26, cut
        // to 7.
        EXPECT_EQ(content->gameObject()->childCount(), static_cast<int>(500 / rowHeight + 2)) << y;  // none made
        const int idx = list->CurrentIndex();
        std::set<int> rows;
        for (const auto& [row, index] : Shown()) {
            // Row n has to hold item n; a row moved but not bound again would differ here.
            EXPECT_EQ(row, index) << y;
            rows.insert(row);
        }
        // Spare rows may sit on either side, so only the displayed range is required.
        for (int r = idx; r < idx + list->DisplayContentCount(); ++r) EXPECT_TRUE(rows.count(r)) << y << " row " << r;
    }
    RectTransform* content = nullptr;
    RecycleScrollRect* list = nullptr;
};

TEST_F(RecyclingList, RowsAreMadeOnceForTheViewportPlusTwo) {
    EXPECT_TRUE(list->IsInit());
    EXPECT_EQ(list->DisplayContentCount(), 6);
    EXPECT_EQ(content->gameObject()->childCount(), 7);
    EXPECT_FLOAT_EQ(list->Pitch(), 100.0f);
    Fill(100);
    // 100 rows at a pitch of 100, so the spacing after the last row is counted too.
    EXPECT_FLOAT_EQ(content->height(), 10000.0f);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
}

TEST_F(RecyclingList, ScrollingMovesTheRowsThatLeftTheViewToTheEnd) {
    Fill(100);
    // A copy of the row order, to compare with the order after recycling.
    std::vector<RecycleCell*> before = list->Cells();
    ScrollTo(250);
    // 250 / 100 is 2.5, so row 2 is the first in view. The objects of rows 0 and 1 go to the end
    // of the list and take items 7 and 8.
    EXPECT_EQ(list->CurrentIndex(), 2);
    const std::vector<RecycleCell*> after = list->Cells();
    EXPECT_EQ(after[5], before[0]);
    EXPECT_EQ(after[6], before[1]);
    EXPECT_EQ(before[0]->Index(), 7);
    EXPECT_EQ(before[1]->Index(), 8);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}));
    EXPECT_EQ(static_cast<Row*>(before[2])->binds, 1);  // rows that stayed are not bound again
}

TEST_F(RecyclingList, ScrollingDownAndBackKeepsEveryVisibleRowBoundAndCreatesNone) {
    Fill(100);
    // Steps of 37 and 41 do not divide the pitch of 100, so the stops fall at many different
    // offsets within a row. The limit of 9500 is the content height less the viewport.
    for (float y = 0; y <= 9500; y += 37) CheckScrolledTo(y);
    for (float y = 9500; y >= 0; y -= 41) CheckScrolledTo(y);
    CheckScrolledTo(5000);  // a jump far away
    CheckScrolledTo(0);
}

// Row heights and spacings whose pitch is not a whole number (100.5, 64.25).
class RecyclingListPitch : public RecyclingList, public ::testing::WithParamInterface<std::pair<float, float>> {
protected:
    void SetUp() override {
        // Set before the base SetUp(), which sizes the template and the spacing from these two
        // fields.
        std::tie(rowHeight, spacing) = GetParam();
        RecyclingList::SetUp();
    }
};

TEST_P(RecyclingListPitch, EveryVisibleRowIsShownWhateverThePitch) {
    Fill(400);
    // The furthest scroll: for a pitch of 100.5 it is 40200 - 500 = 39700.
    const float end = 400 * list->Pitch() - 500;
    for (float y = 0; y <= end; y += 29.5f) CheckScrolledTo(y);
    for (float y = end; y >= 0; y -= 43.25f) CheckScrolledTo(y);
    CheckScrolledTo(end / 2);
    CheckScrolledTo(end);
}

// The last two cases share the pitch 64.25 but differ in row height, which gives 9 and 10 row
// objects.
INSTANTIATE_TEST_SUITE_P(FractionalPitches, RecyclingListPitch,
                         ::testing::Values(std::pair{95.5f, 5.0f}, std::pair{64.25f, 0.0f}, std::pair{59.25f, 5.0f}));

TEST_F(RecyclingList, ShortAndEmptyLists) {
    Fill(100);
    ScrollTo(250);
    // The list shrinks to 3 items while scrolled down, so the rows left over from the longer list
    // must be switched off.
    Fill(3);
    content->SetAnchoredPosition({0, 0});
    list->UpdateUI();
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));

    list->CleanUIDatas();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(list->HasUIDatas());
    EXPECT_EQ(list->CurrentIndex(), 2);  // an empty list leaves the index as it was
}

TEST_F(RecyclingList, FindsTheRowOfAnItemOnScreenOnly) {
    Fill(100);
    RecycleCell* cell = nullptr;
    // A new Item with the same id is enough, so the match goes by GetID() and not by pointer.
    EXPECT_TRUE(list->TryGetCell(Item(3), cell));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Index(), 3);
    // Item 50 exists in the data but has no row at this position. The miss also resets the pointer
    // found by the earlier call.
    EXPECT_FALSE(list->TryGetCell(Item(50), cell));
    EXPECT_EQ(cell, nullptr);
}

TEST_F(RecyclingList, APullAboveTheTopRebuildsFromTheFirstItem) {
    Fill(100);
    // A negative y is a pull past the top, where a plain division by the pitch would give a row
    // before item 0.
    content->SetAnchoredPosition({0, -150});
    list->UpdateUI();
    EXPECT_EQ(Shown().front(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RecyclingList, DataEditsRebuild) {
    // Kept in a variable because RemoveUIData() is later given this same pointer.
    auto keep = std::make_shared<Item>(0);
    list->SetUIData({keep});
    list->AddUIData(std::make_shared<Item>(1));
    EXPECT_EQ(Shown().size(), 2u);
    list->RemoveUIData(keep);
    EXPECT_EQ(list->Datas().size(), 1u);
    EXPECT_EQ(list->Datas()[0]->GetID(), 1);
}

}  // namespace
