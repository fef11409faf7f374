/*
 * Keeps a small set of row objects in step with a long item list. Awake measures the template and
 * creates the rows. A change of the items goes through UpdateUI, which sizes the content and binds
 * the rows afresh, while LateUpdate compares the scroll offset with _currentIndex and moves just
 * the rows that fell out of range. MoveDown and MoveUp reorder _cellCaches so that Rebind can
 * derive a row's item from its slot. Until Awake succeeds, isInit_ keeps both paths from binding
 * rows.
 */
#include "core/RecycleScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Pellam::RecycleScroll {

void RecycleScrollRect::Awake() {
    RecycleCell* tmpl = CellTemplate.get();
    engine::RectTransform* content = ContentRect.get();
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    if (!tmpl || !content || !own || !tmpl->rectTransform()) {
        engine::Log::Error("RecycleScrollRect needs a cell template, a content rect and a rect of its own");
        return;
    }
    _cellSize = {tmpl->rectTransform()->width(), tmpl->rectTransform()->height()};
    _layoutSize = {own->width(), own->height()};
    if (_cellSize.y <= 0.0f) {
        engine::Log::Error("RecycleScrollRect cell template has no height");
        return;
    }
    // A viewport 250 high with cells of 100 displays ceil(2.5) = 3 and creates trunc(4.5) = 4
    // rows, the extra one for the partly scrolled edge. CellSpacing plays no part in either count.
    _displayContentCount = NeedFixDisplayCount ? FixDisplayContentCount
                                               : static_cast<int>(std::ceil(_layoutSize.y / _cellSize.y));
    const int rows = NeedFixDisplayCount ? FixDisplayContentCount
                                         : static_cast<int>(std::trunc(_layoutSize.y / _cellSize.y + 2.0f));
    for (int i = 0; i < rows; ++i) {
        RecycleCell* cell = engine::Object::Instantiate(tmpl, content->gameObject(), false);
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        Place(cell, i);
        _cellCaches.emplace_back(cell);
    }
    isInit_ = true;
}

// Destroyed rows are skipped, so an index here can differ from the slot in _cellCaches.
std::vector<RecycleCell*> RecycleScrollRect::Cells() const {
    std::vector<RecycleCell*> out;
    for (const auto& h : _cellCaches)
        if (RecycleCell* c = h.get()) out.push_back(c);
    return out;
}

void RecycleScrollRect::Place(RecycleCell* cell, int row) const {
    if (auto* rt = cell->rectTransform()) rt->SetAnchoredPosition({0.0f, -row * Pitch() - _cellSize.y / 2.0f});
}

// The row a row object sits at, |y| / pitch truncated: the same division the scroll
// offset goes through, so a pitch that is not a whole number (100.5, 64.25) still puts
// every row object at the row the scroll step expects.
int RecycleScrollRect::RowOf(RecycleCell* cell) const {
    const float pitch = Pitch();
    if (pitch <= 0.0f || !cell->rectTransform()) return 0;
    // With height 100 and spacing 5, Place puts row 2 at y = -260, and 260 / 105 = 2.47 truncates
    // back to 2; the half height keeps the value off the row boundary.
    return static_cast<int>(std::trunc(std::fabs(cell->rectTransform()->anchoredPosition().y) / pitch));
}

float RecycleScrollRect::ScrollOffset() const {
    engine::RectTransform* content = ContentRect.get();
    return content ? content->anchoredPosition().y : 0.0f;
}

void RecycleScrollRect::SetUIData(const std::vector<DataPtr>& newDatas) {
    _datas = newDatas;
    UpdateUI();
}

void RecycleScrollRect::AddUIData(DataPtr newData) {
    _datas.push_back(std::move(newData));
    UpdateUI();
}

void RecycleScrollRect::RemoveUIData(const DataPtr& data) {
    // Matches the shared pointer itself, not GetID(); without a match the rows are still rebuilt.
    auto it = std::find(_datas.begin(), _datas.end(), data);
    if (it != _datas.end()) _datas.erase(it);
    UpdateUI();
}

void RecycleScrollRect::CleanUIDatas() {
    _datas.clear();
    UpdateUI();
}

bool RecycleScrollRect::TryGetCell(const RecycleCellData& data, RecycleCell*& cell) const {
    cell = nullptr;
    // Hidden rows still hold the item they last showed, so the active check keeps them from
    // matching.
    for (RecycleCell* c : Cells())
        if (c->gameObject()->activeSelf() && c->Data() && c->Data()->GetID() == data.GetID()) {
            cell = c;
            return true;
        }
    return false;
}

void RecycleScrollRect::UpdateUI() {
    try {
        const std::vector<RecycleCell*> cells = Cells();
        // Hides all rows first; just those bound below come back, so none left over from a longer
        // list stays visible.
        for (RecycleCell* c : cells) c->gameObject()->SetActive(false);
        const int count = static_cast<int>(_datas.size());
        const float pitch = Pitch();
        if (engine::RectTransform* content = ContentRect.get()) content->SetHeight(pitch * count);
        if (!isInit_ || pitch <= 0.0f) return;

        // A content pulled above its top (elastic edge) counts as the top.
        int first = std::min(static_cast<int>(std::trunc(ScrollOffset() / pitch)), count - 1);
        first = std::max(first, 0);

        // Fewer items than the display count start at row 0 whatever the offset. If too few rows
        // exist, at() throws and the catch below logs it.
        if (count < _displayContentCount) {
            for (int k = 0; k < count; ++k) {
                RecycleCell* cell = cells.at(static_cast<size_t>(k));
                cell->gameObject()->SetActive(true);
                cell->SetUIData(_datas.at(static_cast<size_t>(k)), k);
                Place(cell, k);
            }
            return;
        }
        // Near the end some rows stay hidden: with 10 items, 4 rows and first = 8, only items 8
        // and 9 are shown.
        for (int k = 0; k < static_cast<int>(cells.size()) && first + k < count; ++k) {
            RecycleCell* cell = cells[static_cast<size_t>(k)];
            cell->gameObject()->SetActive(true);
            Place(cell, first + k);
            cell->SetUIData(_datas.at(static_cast<size_t>(first + k)), first + k);
        }
        _currentIndex = first;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RecycleScrollRect UpdateUI ex:") + e.what());
    }
}

void RecycleScrollRect::LateUpdate() { UpdateScroll(); }

void RecycleScrollRect::UpdateScroll() {
    if (!isInit_ || _cellCaches.empty()) return;
    const float pitch = Pitch();
    if (pitch <= 0.0f) return;
    const int count = static_cast<int>(_datas.size());
    // With 10 items and 3 displayed the index stops at 7, which keeps items 7 to 9 in view; the
    // clamp below also absorbs overshoot at both ends.
    const int maxIndex = std::max(0, count - _displayContentCount);
    const int idx = std::clamp(static_cast<int>(std::trunc(ScrollOffset() / pitch)), 0, maxIndex);
    if (idx == _currentIndex) return;

    RecycleCell* firstCell = _cellCaches.front().get();
    if (firstCell && firstCell->rectTransform()) {
        const int r0 = RowOf(firstCell);
        if (r0 < idx)
            MoveDown(idx);
        else if (r0 > idx)
            MoveUp(idx);
    }
    _currentIndex = idx;
}

void RecycleScrollRect::MoveDown(int idx) {
    // Rows 0 to 3 with idx 2 move 0 and 1 to the back, and Rebind gives slots 2 and 3 the rows 4
    // and 5. The rows are collected first because erasing while walking _cellCaches would
    // invalidate the loop.
    _tmpRemoveds.clear();
    for (const auto& h : _cellCaches)
        if (RecycleCell* c = h.get(); c && RowOf(c) < idx) _tmpRemoveds.push_back(h);
    for (const auto& h : _tmpRemoveds) {
        _cellCaches.erase(std::find(_cellCaches.begin(), _cellCaches.end(), h));
        _cellCaches.push_back(h);
    }
    const int n = static_cast<int>(_cellCaches.size());
    Rebind(idx, n - static_cast<int>(_tmpRemoveds.size()), n);
    _tmpRemoveds.clear();
}

void RecycleScrollRect::MoveUp(int idx) {
    _tmpRemoveds.clear();
    // Walking from the back and inserting at the front keeps the moved rows in order: rows 5 to 8
    // with idx 3 and 3 displayed move 8, then 7, and slots 0 and 1 become rows 3 and 4.
    for (size_t i = _cellCaches.size(); i-- > 0;)
        if (RecycleCell* c = _cellCaches[i].get(); c && RowOf(c) > idx + _displayContentCount)
            _tmpRemoveds.push_back(_cellCaches[i]);
    for (const auto& h : _tmpRemoveds) {
        _cellCaches.erase(std::find(_cellCaches.begin(), _cellCaches.end(), h));
        _cellCaches.insert(_cellCaches.begin(), h);
    }
    Rebind(idx, 0, static_cast<int>(_tmpRemoveds.size()));
    _tmpRemoveds.clear();
}

// Cache slots [fromSlot, toSlot) show rows idx + slot (while there is data), in slot order.
void RecycleScrollRect::Rebind(int idx, int fromSlot, int toSlot) {
    const int count = static_cast<int>(_datas.size());
    for (int k = fromSlot; k < toSlot && idx + k < count; ++k) {
        RecycleCell* cell = _cellCaches[static_cast<size_t>(k)].get();
        if (!cell) continue;
        cell->SetUIData(_datas[static_cast<size_t>(idx + k)], idx + k);
        Place(cell, idx + k);
        cell->gameObject()->SetSiblingIndex(k);
    }
}

}  // namespace Pellam::RecycleScroll
