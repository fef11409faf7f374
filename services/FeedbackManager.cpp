/*
 * Builds a JSON text for each feedback message, stores it, posts it and drops it from storage once
 * an attempt settles its fate. The JSON text itself is the identity of a message: the stored list
 * is searched for an exactly equal string. Both a new post and the resend at construction end in
 * Attempt, which updates the store and then raises the event. The list is read afresh from the
 * preferences for each change, so routines that overlap while waiting for an answer don't
 * overwrite each other's changes.
 */
#include "services/FeedbackManager.h"

#include <algorithm>
#include <memory>

#include "engine/clock/Clock.h"
#include "engine/device/Device.h"
#include "engine/formats/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "services/NativeHelper.h"

namespace Orvane::GameOps {

FeedbackManager::FeedbackManager(std::string endPoint, IMainAppService* appService)
    : _feedbackEndPoint(std::move(endPoint)), _appService(appService) {
    // Without an app service nothing can be resent, and the stored messages stay where they are.
    std::vector<std::string> pending = PendingFeedback();
    if (pending.empty() || !_appService) return;
    engine::Log::Info("[FeedbackManager] Sending pending feedback...");
    routines_.push_back(_appService->StartRoutine(SendPending(std::move(pending))));
}

// The routines use this object's end point and event while they run, so those still running must
// be stopped before the members go away.
FeedbackManager::~FeedbackManager() {
    if (!_appService) return;
    for (const engine::RoutineHandle& h : routines_)
        if (h.IsRunning()) _appService->StopRoutine(h);
}

std::string FeedbackManager::BuildRequest(const std::string& email, const std::string& message, int rating,
                                          const std::string& version, const std::string& tracking) {
    engine::Json body = engine::Json::object();
    body["email"] = email;
    body["feedback"] = message;
    body["rating"] = rating;
    body["os"] = "android";
    body["device"] = NativeHelper::GetDeviceModel();
    body["osVersion"] = NativeHelper::GetOperatingSystem();
    body["packageName"] = engine::Device::Identifier();
    body["projectName"] = engine::Device::ProductName();
    body["country"] = NativeHelper::GetCountry();
    body["version"] = version;
    // The time is fixed when the text is built, so a message resent days later still carries its
    // original posting time. It also keeps two otherwise equal messages apart when they are posted
    // at different times.
    body["timestamp"] = engine::Clock::UtcNowSeconds();
    body["tracking"] = tracking;
    return engine::JsonWrite(body);
}

void FeedbackManager::PostFeedback(const std::string& email, const std::string& message, int rating,
                                   const std::string& version, const std::string& tracking) {
    const std::string json = BuildRequest(email, message, rating, version, tracking);
    // Returning here also means nothing is stored, because storing is the first step of
    // SendFeedback.
    if (json.empty() || !_appService) return;
    // Handles are kept only so that the destructor can stop them. Dropping the finished ones at
    // each post keeps the list from growing.
    std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    routines_.push_back(_appService->StartRoutine(SendFeedback(json)));
}

// The text is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
engine::Routine FeedbackManager::SendFeedback(std::string jsonString) {
    // Kept before the first byte leaves, so that a quit or a crash mid-send loses nothing.
    std::vector<std::string> pending = PendingFeedback();
    pending.push_back(jsonString);
    StorePending(pending);
    bool delivered = false;
    co_await Attempt(std::move(jsonString), &delivered);
}

// Sends one message at a time. If the second of three fails, the first is already removed from the
// store, and the second and third remain there.
engine::Routine FeedbackManager::SendPending(std::vector<std::string> messages) {
    for (std::string& message : messages) {
        bool delivered = false;
        co_await Attempt(std::move(message), &delivered);
        if (!delivered) co_return;  // the rest waits for the next start, in order
    }
}

// The caller sets *delivered to false beforehand and must keep it alive until the co_await
// returns; it is written only where the message is finished with.
engine::Routine FeedbackManager::Attempt(std::string jsonString, bool* delivered) {
    auto request = engine::WebRequest::Post(_feedbackEndPoint, jsonString, "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    co_await request->Send();
    // This exit skips the event as well, and *delivered stays false, so SendPending stops here
    // too.
    if (!request->IsDone()) co_return;  // aborted: the message stays pending
    const long code = request->ResponseCode();
    // Accepts 200 to 299, so 204 counts as delivered. A Success result with 304 goes to the last
    // branch and is dropped, while any result other than Success keeps the message, whatever its
    // code.
    if (request->Result() == engine::WebRequestResult::Success && code >= 200 && code < 300) {
        engine::Log::Info("[FeedbackManager] Send feedback finished!");
        RemovePending(jsonString);
        *delivered = true;
    } else if (request->Result() != engine::WebRequestResult::Success) {
        // Network error or HTTP error status: kept for the next start.
        engine::Log::Warning("[FeedbackManager] Send feedback failed (" + std::string(engine::ToString(request->Result())) +
                             (code ? " " + std::to_string(code) : std::string()) + "); kept for the next start");
        // Usually changes nothing, since the message is still in the list. It puts the text back
        // if it has left the list meanwhile, for example through ClearPendingFeedback during the
        // send.
        SavePendingFeedback(jsonString);
    } else {
        engine::Log::Info("[FeedbackManager] Send feedback error with response code: " + std::to_string(code));
        // Reports true as well, which lets SendPending go on to the next message instead of
        // stopping at this one.
        RemovePending(jsonString);
        *delivered = true;
    }
    // Raised after the store is updated, so a handler that reads PendingFeedback sees the outcome.
    OnSendFinished.Invoke(*delivered);
}

std::vector<std::string> FeedbackManager::PendingFeedback() {
    const std::string text = engine::Prefs::GetString(KEY_PENDING_FEEDBACK, "");
    if (text.empty()) return {};
    auto parsed = engine::JsonParse(text);
    // StorePending also writes a single message in this form, so this is the normal case for one
    // waiting message and not only for old data.
    if (parsed && parsed->is_object()) return {text};  // one message, as stored by earlier versions
    std::vector<std::string> messages;
    if (parsed && parsed->is_array()) {
        for (const engine::Json& item : *parsed) {
            if (item.is_string()) messages.push_back(item.get<std::string>());
        }
        // A size mismatch means some item was not a string. With three items of which one is a
        // number, two are collected, the key is deleted and those two are still returned.
        if (messages.size() == parsed->size()) return messages;
    }
    engine::Log::Error("[FeedbackManager] stored pending feedback is unreadable; it is dropped");
    engine::Prefs::DeleteKey(KEY_PENDING_FEEDBACK);
    return messages;
}

// One message is stored as its bare JSON object, several as a JSON array whose items are strings
// holding each object's text. PendingFeedback tells the two forms apart by the outermost type, so
// both functions must change together.
void FeedbackManager::StorePending(const std::vector<std::string>& messages) {
    if (messages.empty()) {
        engine::Prefs::DeleteKey(KEY_PENDING_FEEDBACK);
    } else if (messages.size() == 1) {
        engine::Prefs::SetString(KEY_PENDING_FEEDBACK, messages.front());
    } else {
        engine::Json list = engine::Json::array();
        for (const std::string& m : messages) list.push_back(m);
        engine::Prefs::SetString(KEY_PENDING_FEEDBACK, engine::JsonWrite(list));
    }
    // SendFeedback counts on the list being written out before its request starts.
    engine::Prefs::Flush();
}

void FeedbackManager::SavePendingFeedback(const std::string& feedback) {
    std::vector<std::string> pending = PendingFeedback();
    if (std::find(pending.begin(), pending.end(), feedback) != pending.end()) return;
    pending.push_back(feedback);
    StorePending(pending);
}

// Removes the first equal entry only, so two identical texts need two finished attempts. A text
// not in the list leaves the store unwritten.
void FeedbackManager::RemovePending(const std::string& feedback) {
    std::vector<std::string> pending = PendingFeedback();
    const auto it = std::find(pending.begin(), pending.end(), feedback);
    if (it == pending.end()) return;
    pending.erase(it);
    StorePending(pending);
}

// Running routines are not stopped; a send already under way goes on.
void FeedbackManager::ClearPendingFeedback() {
    engine::Prefs::DeleteKey(KEY_PENDING_FEEDBACK);
    engine::Prefs::Flush();
}

}  // namespace Orvane::GameOps
