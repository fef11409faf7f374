#include "services/OrvaneGameService.h"

#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Json.h"
#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "services/NativeHelper.h"

namespace Orvane::GameOps {

namespace {

constexpr size_t kLoggedReplyChars = 200;

// The host part of an http(s) URL, lower-cased, without brackets or port.
std::string HostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        return engine::ToLowerAscii(authority.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    }
    return engine::ToLowerAscii(authority.substr(0, authority.find(':')));
}

bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Credentials may travel over https, or over plain http to this machine only.
bool MaySendCredentials(const std::string& url) {
    if (engine::StartsWithIgnoreCase(url, "https://")) return true;
    return engine::StartsWithIgnoreCase(url, "http://") && IsLoopbackHost(HostOf(url));
}

// A reply is logged cut short: it may be long, and is the server's text, not ours.
std::string ReplyExcerpt(const std::string& text) {
    if (text.size() <= kLoggedReplyChars) return text;
    return text.substr(0, kLoggedReplyChars) + "... (" + std::to_string(text.size()) + " bytes)";
}

struct Reply {
    bool success = false;
    std::string orvaneId;
    int64_t errCode = 0;
    std::string message;
};

// Members that are missing keep their defaults; a member of another type is a failure.
engine::Result<Reply> ParseReply(const std::string& text) {
    auto parsed = engine::JsonParse(text);
    if (!parsed) return engine::Result<Reply>::Fail(parsed.error());
    const engine::Json& j = *parsed;
    if (j.is_null()) return engine::Result<Reply>::Fail("the reply is empty");
    if (!j.is_object()) return engine::Result<Reply>::Fail("the reply is not a JSON object");
    Reply reply;
    try {
        if (auto it = j.find("success"); it != j.end() && !it->is_null()) reply.success = it->get<bool>();
        if (auto r = j.find("result"); r != j.end() && r->is_object())
            if (auto id = r->find("orvane_id"); id != r->end() && !id->is_null()) reply.orvaneId = id->get<std::string>();
        if (auto e = j.find("err"); e != j.end() && e->is_object()) {
            if (auto c = e->find("err_code"); c != e->end() && !c->is_null()) reply.errCode = c->get<int64_t>();
            if (auto m = e->find("message"); m != e->end() && !m->is_null()) reply.message = m->get<std::string>();
        }
    } catch (const engine::Json::exception& e) {
        return engine::Result<Reply>::Fail(e.what());
    }
    return engine::Result<Reply>::Ok(std::move(reply));
}

}  // namespace

const char* OrvaneGameService::ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::BodyEmpty: return "BodyEmpty";
        case ErrorCode::PlatformNotSupport: return "PlatformNotSupport";
        case ErrorCode::iOSMissingIDFAorIDFV: return "iOSMissingIDFAorIDFV";
        case ErrorCode::AndroidMissingAID: return "AndroidMissingAID";
        case ErrorCode::EmailInvalid: return "EmailInvalid";
        case ErrorCode::MissingAnalyticsBackendId: return "MissingAnalyticsBackendId";
        case ErrorCode::MissingSomeFields: return "MissingSomeFields";
        case ErrorCode::ParseJsonException: return "ParseJsonException";
        case ErrorCode::NoInternet: return "NoInternet";
        case ErrorCode::RequestTimeOut: return "RequestTimeOut";
        case ErrorCode::NetworkError: return "NetworkError";
        case ErrorCode::HttpError: return "HttpError";
        case ErrorCode::UnknownError: return "UnknownError";
    }
    return "UnknownError";
}

OrvaneGameService::OrvaneGameService(std::string projectId, std::string rootApi, std::string usersApi,
                                     std::string userName, std::string password, int maxRetryCount,
                                     int timeToNextRegister, IMainAppService* appService)
    : AnalyticsBackendProjectId(std::move(projectId)),
      OVGRootAPI(std::move(rootApi)),
      OVGUsersAPI(std::move(usersApi)),
      MaxRetryCount(maxRetryCount),
      TimeToNextRegister(timeToNextRegister),
      OVGUsername(std::move(userName)),
      OVGPassword(std::move(password)),
      _appService(appService) {}

OrvaneGameService::~OrvaneGameService() { StopRoutines(); }

void OrvaneGameService::StopRoutines() {
    if (!_appService) return;
    for (engine::RoutineHandle* h : {&timeoutRoutine, &retryRoutine, &registerRoutine}) {
        if (h->IsRunning()) _appService->StopRoutine(*h);
        *h = {};
    }
}

int64_t OrvaneGameService::LastSuccessTime() {
    const std::string text = engine::Prefs::GetString(kOVGLastSuccessTime, "");
    if (text.empty()) return 0;
    const auto seconds = engine::ParseInt64(text);
    if (!seconds) {
        engine::Log::Error("[OVG] stored last success time is unreadable; registering again");
        return 0;
    }
    return *seconds;
}

std::string OrvaneGameService::RegisterUrl() const {
    std::string path = OVGUsersAPI;
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    if (OVGRootAPI.empty()) return path;
    if (OVGRootAPI.back() == '/') return OVGRootAPI + path;
    return OVGRootAPI + "/" + path;
}

void OrvaneGameService::RegisterUser() {
    if (registerRoutine.IsRunning()) return;
    const int64_t now = engine::Clock::UtcNowSeconds();
    if (now - LastSuccessTime() < TimeToNextRegister) {
        OnRegisterIgnoreByCache.Invoke(engine::Prefs::GetString(kOVGUserId, ""));
        return;
    }
    if (!engine::Device::IsOnline()) {
        engine::Log::Info("[OVG] No internet!");
        OnRegisterFailedEvent.Invoke(ErrorCode::NoInternet, "NoInternet");
        return;
    }
    if (!_appService) return;
    engine::Log::Info("[OVG] Registering user ...");
    registerRoutine = _appService->StartRoutine(registerUserRoutine());
}

engine::Routine OrvaneGameService::registerUserRoutine() {
    const std::string url = RegisterUrl();
    if (!MaySendCredentials(url)) {
        engine::Log::Error("[OVG] Refused to register: the user service address must be https (plain http only to "
                           "this machine), got \"" + url + "\"");
        registerRoutine = {};
        OnRegisterFailedEvent.Invoke(ErrorCode::NetworkError, "NetworkError_insecure address");
        co_return;
    }

    engine::Json body = engine::Json::object();
    body["m_platform"] = 2;
    body["email"] = "";
    body["social_id"] = "";
    body["phone_number"] = "";
    body["project_id"] = AnalyticsBackendProjectId;
    body["ios_idfa"] = "";
    body["ios_idfv"] = "";
    body["android_advertising_id"] = "";

    // The answer may come in a later frame: poll for it. (The wait is a named local, not a
    // temporary in the co_await: a temporary holding a capturing lambda is destroyed
    // twice by this compiler.)
    auto answered = std::make_shared<bool>(false);
    auto advertisingId = std::make_shared<std::string>();
    // A device that limits ad tracking answers without its id and is registered without it.
    AndroidRequestAdvertisingIdentifierAsync::Request(
        [answered, advertisingId](const std::string& id, bool, const std::string& error) {
            if (error.empty()) *advertisingId = id;
            *answered = true;
        });
    const engine::WaitUntil untilAnswered{[answered] { return *answered; }};
    co_await untilAnswered;
    body["android_advertising_id"] = *advertisingId;

    request_ = engine::WebRequest::Post(url, engine::JsonWrite(body), "application/json");
    request_->SetRequestHeader("Content-Type", "application/json");
    request_->SetRequestHeader("AUTHORIZATION",
                               "Basic " + engine::Base64Encode(engine::Utf8ToLatin1(OVGUsername + ":" + OVGPassword)));
    co_await waitForResponse();
    request_.reset();
    registerRoutine = {};
}

engine::Routine OrvaneGameService::waitForResponse() {
    timedOut_ = false;
    timeoutRoutine = _appService->StartRoutine(waitForTimeOut());
    co_await request_->Send();
    // A request that timed out was aborted; nothing more comes of it.
    if (timedOut_ || !request_ || !request_->IsDone()) co_return;
    if (timeoutRoutine.IsRunning()) _appService->StopRoutine(timeoutRoutine);
    timeoutRoutine = {};
    if (request_->Result() == engine::WebRequestResult::Success) {
        onResponseSuccess(*request_);
    } else {
        onResponseFailed(request_.get());
    }
}

engine::Routine OrvaneGameService::waitForTimeOut() {
    // Real seconds: a paused battle (time scale 0) does not hold the time-out back.
    co_await engine::WaitForRealSeconds{kTimeOutSeconds};
    timeoutRoutine = {};
    if (!request_ || request_->IsDone()) co_return;
    engine::Log::Warning("[OVG] Register user has been timeout!");
    timedOut_ = true;
    request_->Dispose();
    if (registerRoutine.IsRunning()) _appService->StopRoutine(registerRoutine);
    registerRoutine = {};
    request_.reset();
    onResponseFailed(nullptr);
}

void OrvaneGameService::onResponseSuccess(const engine::WebRequest& request) {
    const std::string text = request.DownloadedText();
    auto reply = ParseReply(text);
    if (!reply) {
        engine::Log::Warning("[OVG] JSON exception: " + reply.error());
        engine::Log::Error("[OVG] OVG Parse Json Error: " + ReplyExcerpt(text));
        OnRegisterFailedEvent.Invoke(ErrorCode::ParseJsonException, "ParseJsonException");
        return;
    }
    if (reply->success) {
        engine::Log::Info("[OVG] Success with orvane id: " + NativeHelper::MaskIdentifier(reply->orvaneId));
        onRegisterSuccess(reply->orvaneId);
        return;
    }
    engine::Log::Info("[OVG] Failed with error: " + reply->message + "(" + std::to_string(reply->errCode) + ")!");
    OnRegisterFailedEvent.Invoke(ErrorCode::MissingSomeFields, std::to_string(reply->errCode) + "_" + reply->message);
}

void OrvaneGameService::onRegisterSuccess(const std::string& userId) {
    currentRetryCount = 0;
    engine::Prefs::SetString(kOVGLastSuccessTime, std::to_string(engine::Clock::UtcNowSeconds()));
    engine::Prefs::SetString(kOVGUserId, userId);
    engine::Prefs::Flush();
    OnRegisterSuccessEvent.Invoke(userId);
}

void OrvaneGameService::onResponseFailed(const engine::WebRequest* request) {
    if (engine::Device::IsOnline()) {
        if (_appService && !retryRoutine.IsRunning()) retryRoutine = _appService->StartRoutine(retryRegisterUser());
        return;
    }
    if (!request) {
        OnRegisterFailedEvent.Invoke(ErrorCode::RequestTimeOut, "RequestTimeOut");
        return;
    }
    switch (request->Result()) {
        case engine::WebRequestResult::ConnectionError:
            OnRegisterFailedEvent.Invoke(ErrorCode::NetworkError,
                                         std::string(ErrorCodeName(ErrorCode::NetworkError)) + "_" + request->Error());
            return;
        case engine::WebRequestResult::ProtocolError:
            OnRegisterFailedEvent.Invoke(ErrorCode::HttpError,
                                         std::string(ErrorCodeName(ErrorCode::HttpError)) + "_" + request->Error());
            return;
        default:
            OnRegisterFailedEvent.Invoke(ErrorCode::UnknownError,
                                         std::to_string(request->ResponseCode()) + "_" + request->Error());
    }
}

engine::Routine OrvaneGameService::retryRegisterUser() {
    if (currentRetryCount >= MaxRetryCount) {
        engine::Log::Warning("[OVG] No more chances to retry!");
        retryRoutine = {};
        co_return;
    }
    ++currentRetryCount;
    co_await engine::WaitForSeconds{kRetryWaitSeconds};
    retryRoutine = {};
    RegisterUser();
}

void OrvaneGameService::onRegisterFailed(ErrorCode code, const std::string& message) {
    OnRegisterFailedEvent.Invoke(code, message);
}

}  // namespace Orvane::GameOps
