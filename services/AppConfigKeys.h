/*
 * Gives the spelling of section and key names one home, so that code reading the configuration
 * need not repeat literals. AppConfigs finds a value by key and section together, in that argument
 * order; both are plain text, so the compiler accepts them swapped and the lookup then misses.
 * Being inline, the constants can be included in many source files without clashing definitions.
 */
#pragma once
// Section and key names of the kit's configuration resource "app_configs", as
// the kit reads them. The values are content (resources/app_configs).
namespace Orvane::GameOps::ConfigKeys {

// Letter case counts: a header written [general] would not be found under this name.
inline constexpr const char* SECTION_GENERAL = "General";
// A misspelt key is easy to overlook where a Get...Or read is used, since that read answers its
// fallback without logging.
inline constexpr const char* KEY_ENABLE_FPS_COUNTER = "enable_fps_counter";
inline constexpr const char* KEY_FPS_UPDATE_INTERVAL = "fps_update_interval";

inline constexpr const char* SECTION_ANALYTICS = "Analytics";
inline constexpr const char* KEY_SOCIAL_APP_ID = "social_app_id";
inline constexpr const char* KEY_DURATION_SESSION_TIMEOUT = "duration_session_timeout";

// The ad-mediation SDK's section. The unit-id and debugger keys are also the
// names of the remote values that override them.
inline constexpr const char* SECTION_MEDIATION = "Mediation";
inline constexpr const char* KEY_BANNER_AD_UNIT_ID = "banner_ad_unit_id";
inline constexpr const char* KEY_INTERSTITIAL_AD_UNIT_ID = "interstitial_ad_unit_id";
// The text says more than the constant's name: the soft-launch, cold-start and ad-break keys all
// contain "interstitial", and it is the text that has to match the resource.
inline constexpr const char* KEY_SOFT_LAUNCH_AD_UNIT_ID = "soft_launch_interstitial_ad_unit_id";
inline constexpr const char* KEY_COLD_START_AD_UNIT_ID = "cold_start_interstitial_ad_unit_id";
inline constexpr const char* KEY_AD_BREAK_AD_UNIT_ID = "ad_break_interstitial_ad_unit_id";
inline constexpr const char* KEY_REWARDED_AD_UNIT_ID = "rewarded_ad_unit_id";
inline constexpr const char* KEY_MEDIATION_SDK_KEY = "mediation_sdk_key";
inline constexpr const char* KEY_SET_UNIFIED_CONSENT_FLOW = "set_unified_consent_flow";
inline constexpr const char* KEY_SET_USER_JOURNEY = "set_user_journey";
inline constexpr const char* KEY_SHOW_MEDIATION_DEBUGGER = "show_mediation_debugger";

inline constexpr const char* SECTION_AD_CONFIG = "AdConfig";
inline constexpr const char* KEY_ENABLE_PADDING_BANNER = "enable_padding_banner";
inline constexpr const char* KEY_USE_ADAPTIVE_BANNER = "use_adaptive_banner";
// The key text begins with "ios_", which the constant's name leaves out, so search the resource
// for the text.
inline constexpr const char* KEY_HIDE_BANNER_WHEN_LOW_PERF = "ios_hide_banner_ad_when_app_low_perf";
inline constexpr const char* KEY_TEST_DEVICES = "test_devices";

inline constexpr const char* SECTION_REMOTE_CONFIGS = "RemoteConfigs";
inline constexpr const char* KEY_DURATION_CACHE_EXPIRED = "duration_cache_expired";
inline constexpr const char* KEY_DURATION_RETRY_NEXT_FETCH = "duration_retry_next_fetch";
inline constexpr const char* KEY_AUTO_RUN_FIRST_FETCH = "auto_run_first_fetch";

// Repeated keys are checked per section, so another section may use one of these key texts without
// a clash.
inline constexpr const char* SECTION_OVG = "OVG";
inline constexpr const char* KEY_BACKEND_PROJECT_ID = "backend_project_id";
inline constexpr const char* KEY_OVG_ROOT_API = "ovg_root_api";
inline constexpr const char* KEY_OVG_API_USERS = "ovg_api_users";
inline constexpr const char* KEY_OVG_USER_NAME = "ovg_user_name";
inline constexpr const char* KEY_OVG_PASSWORD = "ovg_password";
inline constexpr const char* KEY_MAX_RETRY_COUNT = "max_retry_count";
inline constexpr const char* KEY_TIME_TO_NEXT_REGISTER = "time_to_next_register";

inline constexpr const char* SECTION_FEEDBACK = "Feedback";
inline constexpr const char* KEY_API_ENDPOINT = "api_endpoint";

// The attribution SDK's section.
inline constexpr const char* SECTION_ATTRIBUTION = "Attribution";
inline constexpr const char* KEY_EVENT_NAMES = "event_names";
inline constexpr const char* KEY_ANDROID_APP_TOKEN = "android_app_token";
inline constexpr const char* KEY_ANDROID_EVENT_TOKENS = "android_event_tokens";
inline constexpr const char* KEY_IS_LOG_AD_REVENUE = "is_log_ad_revenue";
inline constexpr const char* KEY_ENABLE_SOCIAL_REFERRER = "enable_social_referrer";

}  // namespace Orvane::GameOps::ConfigKeys
