#pragma once
// Registers the device with the operator's user service: one JSON POST with Basic
// authorisation carrying the advertising id and the back end's project id, its own
// 30 s time-out (real time; a timed-out request is aborted), a retry 3 s after a
// failure up to MaxRetryCount times, and the user id and time of the last success
// kept so that it registers at most once per TimeToNextRegister seconds.
//
// The credentials go out only over https, or plain http to a loopback host (the
// local operator service); they are never logged.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "services/IMainAppService.h"

namespace Orvane::GameOps {

class OrvaneGameService {
public:
    enum class ErrorCode {
        BodyEmpty = 1,
        PlatformNotSupport = 2,
        iOSMissingIDFAorIDFV = 3,
        AndroidMissingAID = 4,
        EmailInvalid = 5,
        MissingAnalyticsBackendId = 6,
        MissingSomeFields = 9999,
        ParseJsonException = 50,
        NoInternet = 51,
        RequestTimeOut = 52,
        NetworkError = 53,
        HttpError = 54,
        UnknownError = 99,
    };
    static const char* ErrorCodeName(ErrorCode code);

    static constexpr const char* kOVGLastSuccessTime = "OVGLastSuccessTime";
    static constexpr const char* kOVGUserId = "OVGUserId";
    static constexpr float kTimeOutSeconds = 30;
    static constexpr float kRetryWaitSeconds = 3;

    OrvaneGameService(std::string projectId, std::string rootApi, std::string usersApi, std::string userName,
                      std::string password, int maxRetryCount, int timeToNextRegister, IMainAppService* appService);
    ~OrvaneGameService();
    OrvaneGameService(const OrvaneGameService&) = delete;
    OrvaneGameService& operator=(const OrvaneGameService&) = delete;

    void RegisterUser();
    // Raises OnRegisterFailedEvent (nothing in the kit calls it).
    void onRegisterFailed(ErrorCode code, const std::string& message);

    engine::Event<const std::string&> OnRegisterSuccessEvent;
    engine::Event<const std::string&> OnRegisterIgnoreByCache;
    engine::Event<ErrorCode, const std::string&> OnRegisterFailedEvent;

    // The registration end point: root and path joined with one "/".
    std::string RegisterUrl() const;
    bool IsRegistering() const { return registerRoutine.IsRunning(); }
    int CurrentRetryCount() const { return currentRetryCount; }
    // Unix seconds of the last success; 0 when none is stored.
    static int64_t LastSuccessTime();

    std::string AnalyticsBackendProjectId;
    std::string OVGRootAPI;
    std::string OVGUsersAPI;
    int MaxRetryCount = 0;
    int TimeToNextRegister = 0;

private:
    engine::Routine registerUserRoutine();
    engine::Routine waitForResponse();
    engine::Routine waitForTimeOut();
    engine::Routine retryRegisterUser();
    void onResponseSuccess(const engine::WebRequest& request);
    void onResponseFailed(const engine::WebRequest* request);
    void onRegisterSuccess(const std::string& userId);
    void StopRoutines();

    std::string OVGUsername;
    std::string OVGPassword;
    int currentRetryCount = 0;
    engine::RoutineHandle registerRoutine;
    engine::RoutineHandle timeoutRoutine;
    engine::RoutineHandle retryRoutine;
    std::unique_ptr<engine::WebRequest> request_;  // the request in flight
    bool timedOut_ = false;
    IMainAppService* _appService = nullptr;
};

}  // namespace Orvane::GameOps
