#include "engine/devscreens/DevServices.h"

#include <cstdio>

#include "engine/device/Device.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

struct DevAction {
    std::string label;
    std::function<void()> run;
};
// Built on first use, so the game can add actions before a page exists; the list also outlives the
// scene.
std::vector<DevAction>& Actions() {
    static std::vector<DevAction> actions;
    return actions;
}
Event<std::string>& Reports() {
    static Event<std::string> reports;
    return reports;
}
// The added actions' buttons: a column right of the overlay window, above the board.
constexpr float kActionX = 290, kActionTopY = 600, kActionStepY = 140;
constexpr float kActionWidth = 420, kActionHeight = 110;

std::string UnitStatus(bool ready, bool wanted) {
    if (ready) return "ready";
    return wanted ? "loading, shows when filled" : "loading";
}

}  // namespace

void DevServices::Register() {
    if (!SceneManager::HasScene(kSceneName)) SceneManager::Register(kSceneName, [] { Build(); });
}

// The label is the key, compared by exact text. A repeated label swaps the function in place, so
// the entry keeps its position in the column; a new one goes to the end.
void DevServices::AddAction(const std::string& label, std::function<void()> run) {
    for (DevAction& a : Actions())
        if (a.label == label) {
            a.run = std::move(run);
            return;
        }
    Actions().push_back({label, std::move(run)});
}

void DevServices::ClearActions() { Actions().clear(); }

void DevServices::Report(const std::string& line) { Reports().Invoke(line); }

// Looks the action up at press time, so a button already on the page runs the latest function
// stored under its label. After ClearActions such a button finds nothing: the result is false and
// no line is logged.
bool DevServices::RunAction(const std::string& label) {
    for (const DevAction& a : Actions())
        if (a.label == label) {
            Note("> " + label);
            // Calling an empty std::function would throw; such an action is logged, does nothing
            // and still counts as found.
            if (a.run) a.run();
            return true;
        }
    return false;
}

void DevServices::Build() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->backgroundColor = Color{0.13f, 0.15f, 0.2f, 1};

    Canvas* canvas = UiFactory::CreateCanvas("DevServicesCanvas", 0, 0.5f);
    GameObject* root = canvas->gameObject();
    Image* header = UiFactory::CreateImage("Header", root, "panel_blue", {0, -90}, {1040, 150});
    header->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    UiFactory::CreateText("Title", header->gameObject(), "Developer services", 60, {0, 18}, {1000, 80});
    UiFactory::CreateText("Hint", header->gameObject(), "Ads, banner and network from the overlay", 30, {0, -42},
                          {1000, 44}, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.85f});

    // The board sits below the overlay window, which covers the upper left.
    Image* board = UiFactory::CreateImage("Board", root, "panel_white", {0, -420}, {1000, 760},
                                          Color{0.92f, 0.93f, 0.96f, 1});
    Text* status = UiFactory::CreateText("Status", board->gameObject(), "", 38, {0, 220}, {920, 280},
                                         TextAnchor::UpperLeft, Color{0.12f, 0.13f, 0.18f, 1});
    UiFactory::CreateText("EventsTitle", board->gameObject(), "Last events", 38, {0, 40}, {920, 50},
                          TextAnchor::MiddleLeft, Color{0.25f, 0.3f, 0.5f, 1});
    Text* events = UiFactory::CreateText("Events", board->gameObject(), "", 30, {0, -170}, {920, 360},
                                         TextAnchor::UpperLeft, Color{0.2f, 0.2f, 0.26f, 1});

    auto* page = GameObject::Create("DevServicesPage")->AddComponent<DevServices>();
    page->statusText = status;
    page->logText = events;

    // Buttons run downwards from 600 in steps of 140: 600, 460, 320 and so on. With a height of
    // 110 that leaves gaps of 30.
    float y = kActionTopY;
    for (const DevAction& action : Actions()) {
        Button* button = UiFactory::CreateButton("Action " + action.label, root, action.label, {kActionX, y},
                                                 {kActionWidth, kActionHeight});
        // The listener holds a handle and a copy of the label, not pointers to the page or the
        // list entry: AddAction can grow the vector and move its entries, and the page may be gone
        // by the time of a press.
        button->onClick.AddListener([handle = Handle<DevServices>(page), label = action.label] {
            if (DevServices* p = handle.get()) p->RunAction(label);
        });
        y -= kActionStepY;
    }
}

void DevServices::OnEnable() {
    if (drawerId_ < 0) drawerId_ = Gui::AddDrawer([this] { DrawOverlay(); });
    Subscribe();
}

// Undoes OnEnable. The drawer and the handlers capture this, so both must go before the page does.
// The id returns to -1, the mark for "no drawer", or the next OnEnable would not register one.
void DevServices::OnDisable() {
    if (drawerId_ >= 0) Gui::RemoveDrawer(drawerId_);
    drawerId_ = -1;
    subs_.clear();
}

// Reuses what the shared SDK instance already has: it is started only if nothing started it, a
// unit is loaded only if it is not ready, and the banner is created only if absent.
void DevServices::Start() {
    AdsStandIn& ads = AdsStandIn::Instance();
    if (!ads.IsInitialized()) {
        ads.SetUserId("dev-services");
        ads.InitializeSdk();
    }
    if (!ads.IsInterstitialReady(kInterstitialUnit)) ads.LoadInterstitial(kInterstitialUnit);
    if (!ads.IsRewardedAdReady(kRewardedUnit)) ads.LoadRewardedAd(kRewardedUnit);
    if (!ads.Banner(kBannerUnit)) {
        ads.CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
        ads.SetBannerPlacement(kBannerUnit, kPlacement);
    }
    Note("page opened");
}

void DevServices::Update() {
    const std::string board = StatusLines();
    // The text is rebuilt each frame but set only when it differs. lastBoard_ starts empty, so the
    // first update fills the board.
    if (board != lastBoard_) {
        lastBoard_ = board;
        if (Text* t = statusText.get()) t->SetText(board);
    }
}

// Drops the old subscriptions first, so a second call does not log each event twice. The ad
// handlers compare the unit id before acting, because the SDK instance is shared.
void DevServices::Subscribe() {
    subs_.clear();
    AdsStandIn& ads = AdsStandIn::Instance();
    // Only this page's units: the game may run its own units at the same time.
    const std::string inter = kInterstitialUnit, rewarded = kRewardedUnit, banner = kBannerUnit;
    subs_.push_back(Reports().Add([this](const std::string& line) { Note(line); }));
    subs_.push_back(ads.OnSdkInitialized.Add([this] { Note("sdk started"); }));
    subs_.push_back(ads.OnInterstitialLoaded.Add([this, inter](const std::string& unit, const AdInfo& info) {
        if (unit != inter) return;
        Note("interstitial loaded (" + info.networkName + ")");
        // Finishes a press that came too early: with the flag set, this goes back into
        // ShowInterstitial, which checks readiness again. A load that nobody asked to see just
        // leaves the ad waiting.
        if (wantInterstitial_) ShowInterstitial();
    }));
    subs_.push_back(ads.OnInterstitialLoadFailed.Add([this, inter](const std::string& unit, const AdErrorInfo& e) {
        if (unit != inter) return;
        // A failed load ends the request, so a later successful load does not bring up an ad long
        // after the press.
        wantInterstitial_ = false;
        Note("interstitial load failed: " + e.message);
    }));
    subs_.push_back(ads.OnInterstitialDisplayed.Add([this, inter](const std::string& unit, const AdInfo&) {
        if (unit == inter) Note("interstitial displayed");
    }));
    subs_.push_back(ads.OnInterstitialDisplayFailed.Add(
        [this, inter](const std::string& unit, const AdErrorInfo& e, const AdInfo&) {
            if (unit != inter) return;
            Note("interstitial display failed: " + e.message);
            // Reloads without retrying the show. ShowInterstitial cleared the flag before showing,
            // so the new ad waits for the next press instead of looping through failures.
            AdsStandIn::Instance().LoadInterstitial(kInterstitialUnit);
        }));
    subs_.push_back(ads.OnInterstitialHidden.Add([this, inter](const std::string& unit, const AdInfo&) {
        if (unit != inter) return;
        Note("interstitial hidden");
        AdsStandIn::Instance().LoadInterstitial(kInterstitialUnit);
    }));
    subs_.push_back(ads.OnRewardedAdLoaded.Add([this, rewarded](const std::string& unit, const AdInfo& info) {
        if (unit != rewarded) return;
        Note("rewarded loaded (" + info.networkName + ")");
        if (wantRewarded_) ShowRewarded();
    }));
    subs_.push_back(ads.OnRewardedAdLoadFailed.Add([this, rewarded](const std::string& unit, const AdErrorInfo& e) {
        if (unit != rewarded) return;
        wantRewarded_ = false;
        Note("rewarded load failed: " + e.message);
    }));
    subs_.push_back(ads.OnRewardedAdDisplayed.Add([this, rewarded](const std::string& unit, const AdInfo&) {
        if (unit == rewarded) Note("rewarded displayed");
    }));
    subs_.push_back(ads.OnRewardedAdDisplayFailed.Add(
        [this, rewarded](const std::string& unit, const AdErrorInfo& e, const AdInfo&) {
            if (unit != rewarded) return;
            Note("rewarded display failed: " + e.message);
            AdsStandIn::Instance().LoadRewardedAd(kRewardedUnit);
        }));
    subs_.push_back(ads.OnRewardedAdReceivedReward.Add(
        [this, rewarded](const std::string& unit, const AdReward& r, const AdInfo&) {
            if (unit != rewarded) return;
            // Counted on the reward event alone, so an ad that is displayed and hidden without one
            // leaves the total unchanged.
            ++rewards_;
            Note("reward received: " + std::to_string(r.amount) + " " + r.label);
        }));
    subs_.push_back(ads.OnRewardedAdHidden.Add([this, rewarded](const std::string& unit, const AdInfo&) {
        if (unit != rewarded) return;
        Note("rewarded hidden");
        AdsStandIn::Instance().LoadRewardedAd(kRewardedUnit);
    }));
    subs_.push_back(ads.OnBannerLoaded.Add([this, banner](const std::string& unit, const AdInfo&) {
        if (unit == banner) Note("banner loaded");
    }));
    subs_.push_back(ads.OnBannerLoadFailed.Add([this, banner](const std::string& unit, const AdErrorInfo& e) {
        if (unit == banner) Note("banner load failed: " + e.message);
    }));
    subs_.push_back(ads.OnBannerClicked.Add([this, banner](const std::string& unit, const AdInfo&) {
        if (unit == banner) Note("banner clicked");
    }));
}

// A press while a full-screen ad is up is ignored and leaves the flag as it was. If the unit is
// ready, the flag is cleared and the ad shown. Otherwise the flag is set and a load requested, and
// the loaded handler calls this method again. Two presses before the ad fills give one note but
// two load calls.
void DevServices::ShowInterstitial() {
    AdsStandIn& ads = AdsStandIn::Instance();
    if (ads.IsShowingFullScreen()) return;
    if (ads.IsInterstitialReady(kInterstitialUnit)) {
        wantInterstitial_ = false;
        ads.ShowInterstitial(kInterstitialUnit, kPlacement);
        return;
    }
    if (!wantInterstitial_) Note("interstitial not ready: loading, then showing");
    wantInterstitial_ = true;
    ads.LoadInterstitial(kInterstitialUnit);
}

// Same steps as ShowInterstitial, with a flag of its own, so both kinds can be pending at once.
void DevServices::ShowRewarded() {
    AdsStandIn& ads = AdsStandIn::Instance();
    if (ads.IsShowingFullScreen()) return;
    if (ads.IsRewardedAdReady(kRewardedUnit)) {
        wantRewarded_ = false;
        ads.ShowRewardedAd(kRewardedUnit, kPlacement);
        return;
    }
    if (!wantRewarded_) Note("rewarded not ready: loading, then showing");
    wantRewarded_ = true;
    ads.LoadRewardedAd(kRewardedUnit);
}

// Goes by the banner's visible flag, not by whether it has loaded: a press hides a visible banner
// that is still loading.
void DevServices::ToggleBanner() {
    AdsStandIn& ads = AdsStandIn::Instance();
    auto banner = ads.Banner(kBannerUnit);
    if (!banner) {
        ads.CreateBanner(kBannerUnit, BannerPosition::BottomCenter);
        ads.SetBannerPlacement(kBannerUnit, kPlacement);
        banner = ads.Banner(kBannerUnit);
    }
    if (banner && banner->visible) {
        ads.HideBanner(kBannerUnit);
        Note("banner hidden");
    } else {
        ads.ShowBanner(kBannerUnit);
        Note("banner shown");
    }
}

void DevServices::ToggleNetwork() {
    Device::SetOnline(!Device::IsOnline());
    Note(Device::IsOnline() ? "network on" : "network off");
}

// Stamps the line, keeps the newest 8 and rebuilds the whole text. At 3.5 seconds "page opened"
// becomes "3.50  page opened"; a ninth line pushes out the oldest. The log is kept even without a
// text object, because the overlay and EventLog read it too.
void DevServices::Note(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.2f  ", Time::unscaledTime());
    log_.push_back(stamp + line);
    while (log_.size() > kLogLines) log_.pop_front();
    std::string text;
    for (const std::string& l : log_) text += (text.empty() ? "" : "\n") + l;
    if (Text* t = logText.get()) t->SetText(text);
}

std::string DevServices::StatusLines() const {
    const AdsStandIn& ads = AdsStandIn::Instance();
    const auto banner = ads.Banner(kBannerUnit);
    std::string bannerText = "not created";
    if (banner) bannerText = banner->visible ? (banner->loaded ? "shown" : "shown, loading") : "hidden";
    std::string fullScreen = "none";
    if (const auto f = ads.ShowingFormat()) fullScreen = AdFormatName(*f);
    return std::string("Network: ") + (Device::IsOnline() ? "online" : "offline") +
           "\nAds SDK: " + (ads.IsInitialized() ? "started" : "starting") +
           "\nInterstitial: " + UnitStatus(ads.IsInterstitialReady(kInterstitialUnit), wantInterstitial_) +
           "\nRewarded: " + UnitStatus(ads.IsRewardedAdReady(kRewardedUnit), wantRewarded_) +
           "\nBanner: " + bannerText + "\nShowing: " + fullScreen + "    Rewards: " + std::to_string(rewards_);
}

// The scale is set before the window because overlay_ is in design units. The rectangle that
// Window returns is stored and passed in again on the next call, which is how a drag persists.
void DevServices::DrawOverlay() {
    GuiKit::SetScale(GuiKit::ScaleRatio(kDesignWidth, kDesignHeight));
    overlay_ = GuiKit::Window(7101, overlay_, "Services", [this] {
        const float w = overlay_.width - 2 * GuiKit::Skin().padding;
        if (GuiKit::Button("Show interstitial", w, 40)) ShowInterstitial();
        if (GuiKit::Button("Show rewarded", w, 40)) ShowRewarded();
        const auto banner = AdsStandIn::Instance().Banner(kBannerUnit);
        if (GuiKit::Button(banner && banner->visible ? "Hide banner" : "Show banner", w, 40)) ToggleBanner();
        if (GuiKit::Button(Device::IsOnline() ? "Net off" : "Net on", w, 40)) ToggleNetwork();
        GuiKit::Space(4);
        GuiLabelStyle small;
        small.fontSize = 18;
        small.wrap = true;
        GuiKit::Label(std::string("net ") + (Device::IsOnline() ? "online" : "offline") + "  rewards " +
                          std::to_string(rewards_),
                      small);
        // back() on an empty deque is undefined, so the check has to stay.
        if (!log_.empty()) GuiKit::Label(log_.back(), small);
    });
}

}  // namespace engine
