#pragma once
// Raised after every language switch with the new language code. The localised
// text components listen while they are enabled.
#include <string>

#include "engine/scene/Event.h"

class LocalizationEvent {
public:
    static inline engine::Event<const std::string&> OnLanguageChangedEvent;
};
