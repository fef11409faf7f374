/*
 * Methods that take a callback call it before they return, so a test needs neither a network nor a
 * wait. Names and profiles are kept in call order for the test to inspect. An empty callback is
 * allowed and skipped.
 */
#pragma once
// A user service that records what it is asked and answers as told.
#include <string>
#include <vector>

#include "accounts/UserService.h"

class RecordingUserService final : public AbstractUserService {
public:
    bool loginSucceeds = true;
    std::vector<std::string> profiles;
    std::vector<std::pair<std::string, std::string>> infos;  // user name, avatar

    void GuestLogin(UserCompletion onCompleted) override {
        Models::User user;
        user.username = "Server Rook";
        user.user_id = 77;
        // The record is a local, so its pointer ends with this call and a receiver must copy what
        // it keeps. A refused login passes null.
        if (onCompleted) onCompleted(loginSucceeds ? &user : nullptr, loginSucceeds);
    }
    void FetchGameConfig(GameConfigCompletion onCompleted) override {
        Models::GameConfigs config;
        config.canRedeem = true;
        if (onCompleted) onCompleted(&config, true);
    }
    void FetchIPInfo1(IPInfoCompletion onCompleted) override {
        Models::IPInfo info;
        info.city = "Lyon";
        if (onCompleted) onCompleted(&info, true);
    }
    void FetchIPInfo2(IPInfoCompletion onCompleted) override {
        // Fails each time with a null record, so receivers also meet the failure case.
        if (onCompleted) onCompleted(nullptr, false);
    }
    void UpdateUserInfo(std::function<void(bool)> onCompleted, const std::string& name,
                        const std::string& avatar) override {
        infos.emplace_back(name, avatar);
        if (onCompleted) onCompleted(true);
    }
    void UpdateUserProfile(const std::string& profile) override { profiles.push_back(profile); }
};
