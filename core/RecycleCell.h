#pragma once
// One row of a RecycleScrollRect and the item it shows. Screens derive their own
// cell (what a row draws) and data (what identifies an item).
#include <memory>

#include "core/DelayGetComponent.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Pellam::RecycleScroll {

class RecycleCellData {
public:
    virtual ~RecycleCellData() = default;
    virtual int GetID() const = 0;
};

class RecycleCell : public engine::Component {
    GF_COMPONENT(RecycleCell, "Pellam.RecycleScroll.RecycleCell")
public:
    const std::shared_ptr<RecycleCellData>& Data() const { return data_; }
    int Index() const { return index_; }
    engine::RectTransform* rectTransform() { return _rectTransform.Get(gameObject()); }

    // The base stores the item and its position; a derived cell also draws it.
    virtual void SetUIData(std::shared_ptr<RecycleCellData> data, int index) {
        data_ = std::move(data);
        index_ = index;
    }

private:
    std::shared_ptr<RecycleCellData> data_;
    int index_ = 0;
    DelayGetComponent<engine::RectTransform> _rectTransform;
};

}  // namespace Pellam::RecycleScroll
