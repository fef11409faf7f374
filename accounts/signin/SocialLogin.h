#pragma once
// The social-network and Apple sign-in providers. No provider ships: the
// social sign-in never finishes its start-up, so nothing reaches its Login.
#include <functional>
#include <string>

namespace DriftmoorFramework::SaveProgress {

enum class LoginType { Social = 0, Apple = 1 };

class SocialLogin {
public:
    std::function<void(bool isSuccess, const std::string& accessToken)> callBackLogin;
    std::function<void()> callBackInitDone;

    void Init(std::function<void()> initDone) { callBackInitDone = std::move(initDone); }
    void InitCallback() {}
    void GetProfileInfo() {}
    void Logout() {}
    void Login(std::function<void(bool isSuccess, const std::string& accessToken)>) {}
    // Stops the game's clock while the provider's screen covers it.
    void OnHideGame(bool isGameShown);
    bool IsLogin() const { return false; }
    bool IsInitialized() const { return false; }
    std::string GetAccessToken() const { return {}; }
};

class AppleLogin {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";
};

}  // namespace DriftmoorFramework::SaveProgress
