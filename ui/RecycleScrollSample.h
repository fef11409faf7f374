#pragma once
// The sample of the recycling list view: ten rows that each read 999.
#include <memory>

#include "core/RecycleScrollRect.h"
#include "engine/ui/Text.h"

class SampleEntryData final : public Pellam::RecycleScroll::RecycleCellData {
public:
    int Index = 0;
    int GetID() const override { return Index; }
};

class SampleEntry : public Pellam::RecycleScroll::RecycleCell {
    GF_COMPONENT(SampleEntry, "SampleEntry")
public:
    engine::Handle<engine::Text> _text;
    // Writes the row's Index in plain digits (the index argument is not shown).
    void SetUIData(std::shared_ptr<Pellam::RecycleScroll::RecycleCellData> data, int index) override;
};

class Demo : public engine::Component {
    GF_COMPONENT(Demo, "Demo")
public:
    engine::Handle<Pellam::RecycleScroll::RecycleScrollRect> _scrollRect;

protected:
    void Start() override;
};
