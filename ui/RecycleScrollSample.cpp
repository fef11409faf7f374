/*
 * Fills a recycling list with ten rows, each cell writing its row's number as text.
 */
#include "ui/RecycleScrollSample.h"

#include <string>
#include <vector>

void SampleEntry::SetUIData(std::shared_ptr<Pellam::RecycleScroll::RecycleCellData> data, int index) {
    RecycleCell::SetUIData(data, index);
    // Row data of another type gives null here, and the cell then keeps its previous text.
    auto* entry = dynamic_cast<SampleEntryData*>(data.get());
    if (engine::Text* t = _text.get(); t && entry) t->SetText(std::to_string(entry->Index));
}

void Demo::Start() {
    std::vector<Pellam::RecycleScroll::RecycleScrollRect::DataPtr> rows;
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_shared<SampleEntryData>();
        // The same Index in each row means GetID returns 999 for all ten.
        row->Index = 999;
        rows.push_back(std::move(row));
    }
    if (auto* list = _scrollRect.get()) list->SetUIData(rows);
}
