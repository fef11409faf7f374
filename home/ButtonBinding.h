#pragma once
// One runtime listener on a button that takes itself off again: a view binds its
// buttons when it is enabled and resets the bindings when it is disabled.
//
//   play_.Bind(btnPlay.get(), [this] { ClickPlay(); });   // OnEnable
//   play_.Reset();                                          // OnDisable
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

class ButtonBinding {
public:
    ButtonBinding() = default;
    // A copied view binds nothing until it binds itself.
    ButtonBinding(const ButtonBinding&) {}
    ButtonBinding& operator=(const ButtonBinding& other) {
        if (this != &other) Reset();
        return *this;
    }
    ~ButtonBinding() { Reset(); }

    // Replaces an earlier binding; a missing button binds nothing.
    void Bind(engine::Button* button, std::function<void()> onClick) {
        Reset();
        if (!button) return;
        button_ = button;
        id_ = button->onClick.AddListener(std::move(onClick));
    }
    void Reset() {
        if (engine::Button* button = button_.get()) button->onClick.RemoveListener(id_);
        button_.Reset();
        id_ = 0;
    }
    bool IsBound() const { return id_ != 0 && button_.get() != nullptr; }

private:
    engine::Handle<engine::Button> button_;
    int id_ = 0;
};
