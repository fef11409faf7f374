#pragma once
// Posts a player's feedback (text, rating, contact address) with the device facts
// to the operator's feedback end point as JSON. Every message is kept under
// "PENDING_FEEDBACK" from the moment it is posted until an attempt ends with a 2xx
// answer (or with a non-error code other than 2xx, which drops it), so a failed
// or interrupted message is sent again at the next start of the kit; several
// waiting messages are all kept and resent in the order they were posted.
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Event.h"
#include "services/IMainAppService.h"

namespace Orvane::GameOps {

// Describes the tracking text of a message (nothing in the kit fills it).
template <class T>
struct FeedbackTrackingParams {
    std::vector<std::string> tags;
    T metadata{};
};

class FeedbackManager {
public:
    static constexpr const char* KEY_PENDING_FEEDBACK = "PENDING_FEEDBACK";

    // Stores both, then resends what is pending.
    FeedbackManager(std::string endPoint, IMainAppService* appService);
    ~FeedbackManager();
    FeedbackManager(const FeedbackManager&) = delete;
    FeedbackManager& operator=(const FeedbackManager&) = delete;

    void PostFeedback(const std::string& email, const std::string& message, int rating, const std::string& version,
                      const std::string& tracking);

    // The sending routine of one message's JSON text.
    engine::Routine SendFeedback(std::string jsonString);
    // Adds the message to the pending ones (kept once) and stores them.
    void SavePendingFeedback(const std::string& feedback);
    // Forgets every pending message.
    void ClearPendingFeedback();
    // The waiting messages, oldest first. A stored value that cannot be read is
    // logged and dropped.
    static std::vector<std::string> PendingFeedback();

    // Raised after each attempt: true when the message was delivered (or dropped
    // for good), false when it is kept for the next start. For developer tools.
    engine::Event<bool> OnSendFinished;

    // The JSON text PostFeedback sends (members in their fixed order).
    static std::string BuildRequest(const std::string& email, const std::string& message, int rating,
                                    const std::string& version, const std::string& tracking);

private:
    engine::Routine SendPending(std::vector<std::string> messages);
    // One attempt; *delivered is true when it ended the message's life (sent, or dropped).
    engine::Routine Attempt(std::string jsonString, bool* delivered);
    static void StorePending(const std::vector<std::string>& messages);
    static void RemovePending(const std::string& feedback);

    std::string _feedbackEndPoint;
    IMainAppService* _appService = nullptr;
    std::vector<engine::RoutineHandle> routines_;
};

}  // namespace Orvane::GameOps
