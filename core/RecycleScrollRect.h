#pragma once
// A vertical list that shows many items with a few rows: it creates slightly more
// rows than fit into its own rect (the viewport) and, as the scroll view's content
// moves, moves the rows that left the view to the other end and binds them to the
// items coming into view.
//
// Geometry: pitch p = row height + CellSpacing; row r (0 at the top) sits at the
// anchored position (0, -r * p - row height / 2); the content is p * item count
// high; the scroll offset is the content's anchored y.
//
// Set CellTemplate and ContentRect before the object wakes (build it inactive).
#include <memory>
#include <vector>

#include "core/RecycleCell.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace Pellam::RecycleScroll {

class RecycleScrollRect : public engine::Component {
    GF_COMPONENT(RecycleScrollRect, "Pellam.RecycleScroll.RecycleScrollRect")
public:
    using DataPtr = std::shared_ptr<RecycleCellData>;

    bool IsInit() const { return isInit_; }
    engine::Handle<RecycleCell> CellTemplate;
    engine::Handle<engine::RectTransform> ContentRect;
    float CellSpacing = 5.0f;
    bool NeedFixDisplayCount = false;
    int FixDisplayContentCount = 0;

    // Replace the items by a copy of the list and rebuild.
    void SetUIData(const std::vector<DataPtr>& newDatas);
    void AddUIData(DataPtr newData);
    // Removes the first occurrence.
    void RemoveUIData(const DataPtr& data);
    void CleanUIDatas();
    bool HasUIDatas() const { return !_datas.empty(); }
    // The first shown row (in cache order) whose item has data's id.
    bool TryGetCell(const RecycleCellData& data, RecycleCell*& cell) const;
    void UpdateUI();

    // Scrolling step (run every frame): rebinds the rows that crossed an edge.
    void UpdateScroll();

    int CurrentIndex() const { return _currentIndex; }
    int DisplayContentCount() const { return _displayContentCount; }
    float Pitch() const { return _cellSize.y + CellSpacing; }
    std::vector<RecycleCell*> Cells() const;
    const std::vector<DataPtr>& Datas() const { return _datas; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place(RecycleCell* cell, int row) const;
    int RowOf(RecycleCell* cell) const;
    float ScrollOffset() const;
    void MoveDown(int idx);
    void MoveUp(int idx);
    void Rebind(int idx, int fromSlot, int toSlot);

    bool isInit_ = false;
    engine::Vector2 _layoutSize{};
    engine::Vector2 _cellSize{};
    int _displayContentCount = 0;
    std::vector<DataPtr> _datas;
    std::vector<engine::Handle<RecycleCell>> _cellCaches;
    std::vector<engine::Handle<RecycleCell>> _tmpRemoveds;
    int _currentIndex = 0;
};

}  // namespace Pellam::RecycleScroll
