#pragma once
// Marks a pooled copy: free (inactive) or handed out (active). Every hand-out gets
// a new serial number, so a timed free can tell whether the copy it was armed for
// is still the same hand-out.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class RecyclableObject final : public engine::Component {
    GF_COMPONENT(RecyclableObject, "RecyclableObject")

public:
    bool IsAvailabe() const { return _isAvailable; }
    // Stores the value and sets the object's active state to its opposite.
    void SetIsAvailabe(bool value) {
        _isAvailable = value;
        if (engine::GameObject* go = gameObject()) go->SetActive(!value);
    }
    // How many times this copy was handed out; changes with every hand-out.
    uint64_t HandOutSerial() const { return handOutSerial_; }

private:
    friend class ObjectRecycler;
    void HandOut() {
        ++handOutSerial_;
        SetIsAvailabe(false);
    }

    bool _isAvailable = false;
    uint64_t handOutSerial_ = 0;
};
