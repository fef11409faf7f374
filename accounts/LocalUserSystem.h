#pragma once
// The registered user-service system; in the running game it only exists.
#include "core/PelSystem.h"
#include "engine/scene/Event.h"

class LocalUserSystem final : public PelSystem {
public:
    engine::Event<> OnUserNameChange;
    engine::Event<> OnUserHeadIconChange;

    void Init() override {}
    void Destroy() override {}
};
