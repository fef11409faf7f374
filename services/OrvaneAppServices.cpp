// The hub's side of remote configuration, user registration and feedback: the three
// last start-up steps, the remote-configuration defaults, the first fetch and the
// application of remote values to the ad manager.
//
// Start-up order (OrvaneApp::InitializeServices): ... the ad manager and its test
// devices, then CreateRemoteConfigsManager, CreateOrvaneGameService and
// CreateFeedbackManager. A configuration error (a missing section or key, a value
// of the wrong type) thrown from any of them is logged by the hub, stops the later
// steps and installs the fallbacks: the do-nothing ad manager and, through
// UseFallbackRemoteConfigs, the do-nothing remote configuration.
#include "services/OrvaneApp.h"

namespace Orvane::GameOps {

// Start step 12: the remote-configuration manager, from "duration_cache_expired" and
// "duration_retry_next_fetch" of [RemoteConfigs] (32-bit seconds) and the hub.
// Until it is built, remoteConfigsManager_ stays empty and the fallback applies.
void OrvaneApp::CreateRemoteConfigsManager() {}

// Start step 13: the registration client from [OVG], with OnOVGRegisterSuccess,
// OnOVGRegisterFailed and OnOVGRegisterIgnoreByCache subscribed to its results
// (keep the subscriptions in serviceSubscriptions_).
void OrvaneApp::CreateOrvaneGameService() {}

// Start step 14: the feedback sender with "api_endpoint" of [Feedback]; it resends a
// pending message at once.
void OrvaneApp::CreateFeedbackManager() {}

// The do-nothing remote configuration, installed when the start-up left none.
void OrvaneApp::UseFallbackRemoteConfigs() {}

// Fills defaultRemoteConfigs_ when the back end reports itself available, before
// RemoteConfigsManager()->Initialize receives them.
void OrvaneApp::SetupDefaultConfigs() {}

// Runs after every user-property report of the analytics manager: waits for the
// remote configuration to be initialised, then starts the fetch loop (or raises
// ShouldRunFirstFetchRemoteConfigs when "auto_run_first_fetch" is off).
void OrvaneApp::StartFirstFetchRemoteConfigs() {}

// Applies the remote values to the ad manager, then raises OnRemoteConfigsUpdated.
void OrvaneApp::ShouldApplyFetchedConfigs() {}

}  // namespace Orvane::GameOps
