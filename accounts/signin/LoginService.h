#pragma once
// What the sign-in flows share: the account service and completions bound to
// a manager that may be gone by the time they arrive. Internal to the module.
#include <functional>

#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginManager.h"
#include "engine/scene/Handle.h"
#include "engine/sdk/AccountsStandIn.h"

namespace VantID::detail {

inline engine::AccountsStandIn& Service() { return engine::AccountsStandIn::Instance(); }

// A completion that calls `fn` on the manager while it lives.
template <class T>
std::function<void(const T&)> Bind(LoginManager* manager, void (LoginManager::*fn)(const T&)) {
    engine::Handle<LoginManager> self(manager);
    return [self, fn](const T& value) {
        if (LoginManager* live = self.get()) (live->*fn)(value);
    };
}

inline std::function<void()> Bind(LoginManager* manager, std::function<void(LoginManager&)> fn) {
    engine::Handle<LoginManager> self(manager);
    return [self, fn = std::move(fn)] {
        if (LoginManager* live = self.get()) fn(*live);
    };
}

template <class T>
std::function<void(const T&)> BindValue(LoginManager* manager, std::function<void(LoginManager&, const T&)> fn) {
    engine::Handle<LoginManager> self(manager);
    return [self, fn = std::move(fn)](const T& value) {
        if (LoginManager* live = self.get()) fn(*live, value);
    };
}

}  // namespace VantID::detail
