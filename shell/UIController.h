#pragma once
// The base of every screen the shell's screen manager shows. The manager drives
// its life cycle: on its first show a screen hears OnUIActive, then OnUIStart;
// covering it by an overlapping screen gives OnUIDeactive, uncovering OnUIActive
// again; OnUIRefresh comes once a frame while it sits in a top frame; OnUIRemoved
// when it is released.
#include <vector>

#include "engine/scene/Component.h"

namespace Quillet {

class UIController;

// Extension points: whoever registers one unregisters it before it goes away.
struct IActiveUIListener {
    virtual ~IActiveUIListener() = default;
    virtual void OnStartUI(UIController* controller) = 0;
    virtual void OnActiveUI(UIController* controller) = 0;
    virtual void OnDeactiveUI(UIController* controller) = 0;
    virtual void OnRemoveUI(UIController* controller) = 0;
};

struct IRefreshUIListener {
    virtual ~IRefreshUIListener() = default;
    virtual void OnRefreshUI(UIController* controller) = 0;
};

class UIController : public engine::Component {
    GF_COMPONENT(UIController, "Quillet.UIController")
public:
    UIController() = default;
    // A copy (a clone of a template) takes the template's settings, not the life-cycle state.
    UIController(const UIController& other) : engine::Component(other), _ignoredBackKey(other._ignoredBackKey) {}

    // Set on the template; screens test it in their own OnBack.
    bool _ignoredBackKey = false;
    bool IgnoredBackKey() const { return _ignoredBackKey; }

    // The layer the screen was last activated in.
    int UILayer() const { return uiLayer_; }
    bool IsActive() const { return isActive_; }
    bool IsStarted() const { return isStarted_; }

    // ---- called by the screen manager ----
    void UIStart();
    void UIActive(int layer);
    void UIDeactive();
    void UIRefresh();
    void Back();
    void UIRemoved();

    // Appends the listener; an active screen tells it OnActiveUI at once.
    void RegisterActiveListener(IActiveUIListener* listener);
    void RegisterRefreshListener(IRefreshUIListener* listener);
    void UnregisterActiveListener(IActiveUIListener* listener);
    void UnregisterRefreshListener(IRefreshUIListener* listener);

    // Hooks for the screens, all empty here.
    virtual void OnUIStart() {}
    virtual void OnUIActive() {}
    virtual void OnUIDeactive() {}
    virtual void OnUIRefresh() {}
    virtual void OnBack() {}
    virtual void OnUIRemoved() {}

private:
    int uiLayer_ = 0;
    bool isActive_ = false;
    bool isStarted_ = false;
    std::vector<IActiveUIListener*> activeListeners_;
    std::vector<IRefreshUIListener*> refreshListeners_;
};

}  // namespace Quillet
