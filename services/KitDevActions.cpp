/*
 * Adds two buttons to the developer services screen that drive the registration client and the
 * feedback sender by hand. Each press looks up the hub afresh, because the buttons are added
 * before the first scene loads, and writes a plain line to the log when the client or sender is
 * absent. Outcomes come back through event subscriptions, kept in one static record so that they
 * outlive the button's callback.
 */
#include "services/KitDevActions.h"

#include <string>
#include <vector>

#include "engine/devscreens/DevServices.h"
#include "engine/device/Device.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "services/FeedbackManager.h"
#include "services/NativeHelper.h"
#include "services/OrvaneApp.h"
#include "services/OrvaneGameService.h"

namespace Orvane::GameOps {

namespace {

constexpr const char* kRegisterLabel = "Register user";
constexpr const char* kFeedbackLabel = "Post feedback";

// The registration results of the running hub's client, reported to the screen.
struct ResultWatch {
    engine::Handle<OrvaneApp> hub;
    std::vector<engine::Subscription> subs;
    engine::Subscription feedback;
};
ResultWatch& Watch() {
    static ResultWatch watch;
    return watch;
}

void WatchResults(OrvaneApp* hub, OrvaneGameService& client) {
    ResultWatch& w = Watch();
    // Repeated presses under the same hub keep the listeners already added, so one result is
    // reported once. Under another hub the old subscriptions are dropped before the new client's
    // are added.
    if (w.hub.get() == hub && !w.subs.empty()) return;
    w.hub = hub;
    w.subs.clear();
    w.subs.push_back(client.OnRegisterSuccessEvent.Add([](const std::string& id) {
        engine::DevServices::Report("registered: user " + NativeHelper::MaskIdentifier(id));
    }));
    w.subs.push_back(client.OnRegisterIgnoreByCache.Add([](const std::string& id) {
        engine::DevServices::Report("registered recently: user " + NativeHelper::MaskIdentifier(id));
    }));
    w.subs.push_back(client.OnRegisterFailedEvent.Add([](OrvaneGameService::ErrorCode code, const std::string& message) {
        engine::DevServices::Report(std::string("registration failed: ") + OrvaneGameService::ErrorCodeName(code) +
                                    " " + message);
    }));
}

}  // namespace

void RegisterKitDevActions() {
    engine::DevServices::AddAction(kRegisterLabel, [] {
        OrvaneApp* hub = OrvaneApp::Instance();
        OrvaneGameService* client = hub ? hub->OrvaneGameService() : nullptr;
        if (!client) {
            engine::DevServices::Report("no registration client (see the kit's configuration errors)");
            return;
        }
        // Listening starts before the request, so a result given during RegisterUser itself is
        // still reported.
        WatchResults(hub, *client);
        client->RegisterUser();
    });
    engine::DevServices::AddAction(kFeedbackLabel, [] {
        OrvaneApp* hub = OrvaneApp::Instance();
        FeedbackManager* feedback = hub ? hub->FeedbackManager() : nullptr;
        if (!feedback) {
            engine::DevServices::Report("no feedback sender (see the kit's configuration errors)");
            return;
        }
        // One listener serves all presses; a second one would write each delivery result twice.
        if (!Watch().feedback.Active())
            Watch().feedback = feedback->OnSendFinished.Add([](bool delivered) {
                engine::DevServices::Report(delivered ? "feedback delivered"
                                                      : "feedback not delivered: kept for the next start");
            });
        feedback->PostFeedback("developer@gearfront.test", "Feedback from the developer services screen", 5,
                               engine::Device::AppVersion(), "dev_services");
        // Tells only that the message was handed over; the listener above reports the delivery.
        engine::DevServices::Report("feedback posted");
    });
}

}  // namespace Orvane::GameOps
