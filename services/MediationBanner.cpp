// The ad manager's banner: one banner at the bottom of the screen, created once the
// SDK has started, sized in dp for the device (full width, or the width less two
// side paddings; the SDK's adaptive height or the kit's default height), placed at
// the bottom centre or at a padded offset, re-created smaller and centred when it
// would reach above the safe line, shown and hidden on request, and re-created
// when its settings change.
//
// A banner that fails to load is created again after a back-off (2, 4, 8 ... 64 s);
// the SDK's old banner is always destroyed before a new one is created.
#include <cmath>

#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/sdk/AdsStandIn.h"
#include "services/MediationAdManager.h"
#include "services/NativeHelper.h"
#include "services/OrvaneGameOpsUtils.h"

namespace Orvane::GameOps {

namespace {

// This prefix goes at the front of the tagged log lines below, while the placement lines in the
// load and click handlers go out without it.
constexpr const char* kTag = "[MediationAdManager] ";
constexpr float kAutoHiddenFixSeconds = 0.5f;

engine::AdsStandIn& Sdk() { return engine::AdsStandIn::Instance(); }

// Pixels per dp, the divisor of the size calculations below. A scale of zero or less is replaced
// by 1, so those divisions stay finite and dp then equals pixels.
float NativeScale() {
    const float s = NativeHelper::GetDeviceNativeScale();
    return s > 0 ? s : 1.0f;
}

// The safe area's bottom inset in pixels, and the usable height above it.
struct SafeBottom {
    float yMin = 0;
    float height = 0;
};
// A safe area whose width or height is under one pixel counts as not reported, and the whole
// screen is used with no inset. With a screen 2400 px high and safe.y at 60, the result is yMin 60
// and height 2340.
SafeBottom SafeAreaBottom() {
    const float H = NativeHelper::GetDeviceScreenSizeVertical();
    const engine::ScreenRect safe = engine::DeviceProfile::SafeArea();
    if (static_cast<int>(safe.width) == 0 || static_cast<int>(safe.height) == 0) return {0, H};
    return {safe.y, H - safe.y};
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---- requests and visibility ----------------------------------------------------------

void MediationAdManager::RequestBanner() {
    // The pending flag stays set from the request until the SDK reports a load or a failure, so
    // repeated requests cannot start a second routine. After a failure HandleBannerLoadFailed sets
    // it again for the retry.
    if (_bannerCreationPending || IsBannerAdCreated || _bannerAdLoaded) return;
    if (_bannerAdId.empty()) return;  // no banner unit configured
    _bannerCreationPending = true;
    _requestBannerRoutine = _appService->StartRoutine(CreateBannerRoutine(0));
}

// Waits for the SDK first and only then counts the delay. Size, paddings and unit id are read
// after both waits, so settings changed meanwhile apply to the banner made here.
engine::Routine MediationAdManager::CreateBannerRoutine(float delaySeconds) {
    while (!_isInitialized) co_await engine::NextFrame{};
    if (delaySeconds > 0) co_await engine::WaitForSeconds{delaySeconds};
    // RecreateBanner and the retry path leave the old SDK banner in place, and it is removed here
    // just before its successor is made. With no SDK banner this does nothing.
    DestroySdkBanner();
    PassTestDevices();
    CreateBannerView(CalculateBannerSize());
    IsBannerAdCreated = true;
    ShowSdkBanner();
    // A hide asked for while the banner was still being created had nothing to act on, so the two
    // flags are applied now.
    if (_bannerIsAskedToBeHidden || _bannerIsHiddenByAppPerf) HideSdkBanner();
}

// The game's wish and the low-performance state are kept in separate flags, and the banner shows
// only when neither hides it. During low performance this call just records the wish, and
// OnAppPerfChanged shows the banner later.
void MediationAdManager::ActiveBannerAd() {
    _bannerIsAskedToBeHidden = false;
    if (IsBannerAdCreated && !_bannerIsHiddenByAppPerf) ShowSdkBanner();
}

void MediationAdManager::DeactiveBannerAd() {
    _bannerIsAskedToBeHidden = true;
    if (IsBannerAdCreated) HideSdkBanner();
}

// Nothing in the game destroys the banner; once destroyed, the next request makes a new one.
void MediationAdManager::DestroyBannerAd() {
    _bannerIsAskedToBeHidden = true;
    // Stopping the routine also cancels a retry still waiting out its back-off, which would
    // otherwise bring the banner back.
    _requestBannerRoutine.Stop();
    _bannerCreationPending = false;
    if (IsBannerAdCreated) DestroySdkBanner();
    IsBannerAdCreated = false;
    _bannerAdLoaded = false;
}

void MediationAdManager::SetBannerPlacementId(const std::string& placement) {
    _bannerAdPlacement = placement;
    // Without an SDK banner the placement is only stored, and CreateBannerView passes it on when
    // it makes one.
    if (!_sdkBannerUnit.empty()) Sdk().SetBannerPlacement(_sdkBannerUnit, placement);
}

void MediationAdManager::ShowSdkBanner() {
    if (!_sdkBannerUnit.empty()) Sdk().ShowBanner(_sdkBannerUnit);
}

void MediationAdManager::HideSdkBanner() {
    if (!_sdkBannerUnit.empty()) Sdk().HideBanner(_sdkBannerUnit);
}

// An empty _sdkBannerUnit means that no SDK banner exists. Clearing it turns the show, hide and
// width calls into no-ops and makes the load and failure handlers drop late events of the
// destroyed unit.
void MediationAdManager::DestroySdkBanner() {
    if (_sdkBannerUnit.empty()) return;
    Sdk().DestroyBanner(_sdkBannerUnit);
    _sdkBannerUnit.clear();
}

void MediationAdManager::CreateSdkBanner(bool atBottomCentre, float xDp, float yDp) {
    // The unit is copied because _bannerAdId may change in RefreshBannerConfigs while the old
    // banner still exists and has to be destroyed under its old id.
    _sdkBannerUnit = _bannerAdId;
    if (atBottomCentre)
        Sdk().CreateBanner(_sdkBannerUnit, engine::BannerPosition::BottomCenter);
    else
        Sdk().CreateBanner(_sdkBannerUnit, xDp, yDp);
}

// ---- size and placement ----------------------------------------------------------------

MediationAdManager::BannerSize MediationAdManager::CalculateBannerSize() const {
    const float s = NativeScale();
    const float W = NativeHelper::GetDeviceScreenSizeHorizontal();
    const bool padded = _isPaddingBannerAd && (_bannerPaddingX != 0 || _bannerPaddingY != 0);
    const float fullWidth = W / s;
    if (padded) {
        const float width = std::trunc(fullWidth - 2.0f * static_cast<float>(_bannerPaddingX));
        // A padding that uses up the width, such as 180 dp on a 360 dp screen, falls through to
        // the full width instead of giving a zero or negative size.
        if (width > 0) {
            const float height = _isUsingAdaptiveBanner ? Sdk().GetAdaptiveBannerHeight(width)
                                                        : static_cast<float>(OrvaneGameOpsUtils::DefaultBannerHeight(_isIPad));
            return {width, height};
        }
        engine::Log::Error(kTag + std::string("The banner's side padding ") + std::to_string(_bannerPaddingX) +
                           " dp leaves no width; the banner takes the full width.");
    }
    // Here the width passed is -1 instead of a measured one, unlike the padded case, which asks
    // for the height that fits its narrowed width.
    const float height = _isUsingAdaptiveBanner ? Sdk().GetAdaptiveBannerHeight(-1)
                                                : static_cast<float>(OrvaneGameOpsUtils::DefaultBannerHeight(_isIPad));
    return {fullWidth, height};
}

// Creates the SDK banner and records in _bannerPositionInPixels.y how far the banner's top edge
// lies above the screen's bottom, in pixels. The SDK offsets are in dp and count down from the
// top, so the two values run in opposite directions.
void MediationAdManager::CreateBannerView(BannerSize size) {
    const float s = NativeScale();
    const SafeBottom safe = SafeAreaBottom();
    const float hdp = std::trunc(safe.height / s);
    // This must agree with the test in CalculateBannerSize. If the padding leaves no width there,
    // the size is the full width and the banner has to take the bottom centre here too.
    const bool padded = _isPaddingBannerAd && (_bannerPaddingX != 0 || _bannerPaddingY != 0) &&
                        std::trunc(NativeHelper::GetDeviceScreenSizeHorizontal() / s - 2.0f * _bannerPaddingX) > 0;
    const float px = static_cast<float>(_bannerPaddingX);
    const float py = static_cast<float>(_bannerPaddingY);
    if (padded) {
        // With 800 dp of usable height, a 50 dp banner and a bottom padding of 8, the top-left
        // corner goes to y = 800 - 50 - 8 = 742 dp. At scale 3 and no inset the recorded top is 3
        // * (50 + 8) = 174 px.
        CreateSdkBanner(false, px, hdp - size.height - py);
        if (_isUsingAdaptiveBanner) Sdk().SetBannerExtraParameter(_sdkBannerUnit, "adaptive_banner", "true");
        Sdk().SetBannerPlacement(_sdkBannerUnit, _bannerAdPlacement);
        SetBannerWidth(size.width);
        _bannerPositionInPixels = {s * px, s * (size.height + py) + safe.yMin};
    } else if (_isUsingAdaptiveBanner) {
        CreateSdkBanner(true, 0, 0);
        Sdk().SetBannerExtraParameter(_sdkBannerUnit, "adaptive_banner", "true");
        Sdk().SetBannerPlacement(_sdkBannerUnit, _bannerAdPlacement);
        _bannerPositionInPixels = {0, size.height * s + safe.yMin};
    } else {
        CreateSdkBanner(true, 0, 0);
        Sdk().SetBannerPlacement(_sdkBannerUnit, _bannerAdPlacement);
        _bannerPositionInPixels = {0, s * static_cast<float>(OrvaneGameOpsUtils::DefaultBannerHeight(_isIPad)) +
                                          safe.yMin};
    }
    // A _safeBannerTopY of 0 means that no safe line is set. Both values are pixels from the
    // screen's bottom, so a larger y means the banner reaches above the line. Banners of the
    // default height are not checked.
    if (_isUsingAdaptiveBanner && _safeBannerTopY != 0 &&
        static_cast<int>(_bannerPositionInPixels.y) > _safeBannerTopY) {
        // The room under the line is turned back into dp, less the inset and the bottom padding. A
        // line at 150 px, scale 3, no inset and a padding of 8 leave 150 / 3 - 8 = 42 dp.
        const float maxHeight =
            (static_cast<float>(_safeBannerTopY) - safe.yMin) / s - (_isPaddingBannerAd ? py : 0.0f);
        if (maxHeight <= 0) {
            engine::Log::Warning(kTag + std::string("The safe line leaves no room for a banner; it stays as it is."));
            return;
        }
        // The full-size banner was made above only to be measured against the line, and it must go
        // before the smaller one takes the same unit id.
        DestroySdkBanner();
        CreateBannerViewInSafeApplicationArea(size, maxHeight);
    }
}

// The banner keeps the full-size banner's aspect ratio, is centred and its top stays
// below the safe line.
void MediationAdManager::CreateBannerViewInSafeApplicationArea(BannerSize size, float maxHeight) {
    const float s = NativeScale();
    const SafeBottom safe = SafeAreaBottom();
    const float hdp = std::trunc(safe.height / s);
    const float W = NativeHelper::GetDeviceScreenSizeHorizontal();
    const float r = size.height / size.width;
    // The adaptive height depends on a width, so the limit is first turned into one. For a 328 x
    // 50 dp banner limited to 42 dp, r is about 0.152 and the width asked about is roughly 275.5
    // dp. The width w then follows from the height the SDK answers, which keeps the ratio.
    const float b = Sdk().GetAdaptiveBannerHeight(maxHeight / r);
    const float w = b / r;
    const float px = static_cast<float>(_bannerPaddingX);
    const float py = static_cast<float>(_bannerPaddingY);
    _bannerPositionInPixels = {s * px, s * (b + py) + safe.yMin};
    // Half of the width left over goes on each side: on a 360 dp screen a 276 dp banner starts at
    // 42 dp.
    CreateSdkBanner(false, (W / s - w) * 0.5f, hdp - b - py);
    Sdk().SetBannerExtraParameter(_sdkBannerUnit, "adaptive_banner", "true");
    Sdk().SetBannerPlacement(_sdkBannerUnit, _bannerAdPlacement);
    SetBannerWidth(w);
}

// The width is stored first and handed to the SDK on the platform's UI thread.
void MediationAdManager::SetBannerWidth(float width) {
    _bannerWidth = width;
    _appService->RunOnMainThread([this, alive = std::weak_ptr<int>(_alive)] {
        // The action may run later, when the manager is gone or the banner destroyed. The expiry
        // test comes first because the other operand already reads a member. The width is read
        // when the action runs, so the latest stored value is used.
        if (alive.expired() || _sdkBannerUnit.empty()) return;
        Sdk().SetBannerWidth(_sdkBannerUnit, _bannerWidth);
    });
}

// ---- configuration ----------------------------------------------------------------------

void MediationAdManager::RecreateBanner() {
    // The old routine is stopped first so that it cannot create a banner next to the new one. The
    // three flags are cleared because RequestBanner returns at once while one of them is set.
    _requestBannerRoutine.Stop();
    _bannerCreationPending = false;
    _bannerAdLoaded = false;
    IsBannerAdCreated = false;
    RequestBanner();
}

void MediationAdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                              bool useAdaptiveBanner) {
    // An empty id means "keep the current unit", so it does not count as a change.
    const bool sameUnit = bannerAdId.empty() || bannerAdId == _bannerAdId;
    if (sameUnit && paddingX == _bannerPaddingX && paddingY == _bannerPaddingY &&
        useAdaptiveBanner == _isUsingAdaptiveBanner)
        return;
    _bannerPaddingX = paddingX;
    _bannerPaddingY = paddingY;
    _isUsingAdaptiveBanner = useAdaptiveBanner;
    if (!bannerAdId.empty()) _bannerAdId = bannerAdId;
    // With no banner created yet there is nothing to replace, and a routine still waiting picks up
    // the stored values when it builds the banner.
    if (!IsBannerAdCreated) return;
    engine::Log::Info(kTag + std::string("Banner ad configs are updated! Let re-create banner ad!"));
    RecreateBanner();
    _onBannerDidUpdateConfigs.Invoke();
}

void MediationAdManager::SetSafeTopAdaptiveBanner(float screenPosY) {
    // Compared in whole pixels, so a move from 150.2 to 150.9 does not cost a new banner.
    const int y = static_cast<int>(screenPosY);
    if (y == _safeBannerTopY) return;
    _safeBannerTopY = y;
    if (!IsBannerAdCreated) return;
    RecreateBanner();
    _onBannerDidUpdateConfigs.Invoke();
}

// ---- the SDK's banner events ---------------------------------------------------------------

void MediationAdManager::HandleBannerLoaded(const std::string& unit, const engine::AdInfo& info) {
    if (unit != _sdkBannerUnit) return;  // a banner destroyed since
    _bannerCreationPending = false;
    _bannerAdLoaded = true;
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    _bannerRetryAttempt = 0;
    engine::Log::Info("====== banner placement = " + _bannerAdPlacement);
    if (_adEventsListener)
        _adEventsListener->OnBannerAdRefresh(_bannerAdPlacement, unit, info.networkName,
                                             static_cast<float>(info.revenue));
    // The SDK banner may load while it is meant to be hidden. It is hidden again, and the
    // hide-and-show step below is skipped.
    if (_bannerIsAskedToBeHidden || _bannerIsHiddenByAppPerf) {
        HideSdkBanner();
        return;
    }
    StartOwnRoutine(FixedAndroidBannerAutoHidden());
}

// Hides and shows the banner once, half a second after it loaded, so that it comes
// up at its final size; a banner hidden meanwhile stays hidden.
engine::Routine MediationAdManager::FixedAndroidBannerAutoHidden() {
    co_await engine::WaitForSeconds{kAutoHiddenFixSeconds};
    // DestroyBannerAd or RecreateBanner may have run during the wait.
    if (!IsBannerAdCreated) co_return;
    HideSdkBanner();
    if (!_bannerIsAskedToBeHidden && !_bannerIsHiddenByAppPerf) ShowSdkBanner();
}

// IsBannerAdCreated stays true here, so the retry goes through CreateBannerRoutine directly and
// not through RequestBanner, which would refuse.
void MediationAdManager::HandleBannerLoadFailed(const std::string& unit, const engine::AdErrorInfo& error) {
    if (unit != _sdkBannerUnit) return;
    _bannerCreationPending = false;
    _bannerAdLoaded = false;
    if (_adEventsListener) _adEventsListener->OnBannerAdFailedToLoad(unit, error.message);
    ++_bannerRetryAttempt;
    const float delay = RetryDelaySeconds(_bannerRetryAttempt);
    engine::Log::Warning(kTag + std::string("Banner ad failed to load (") + error.message + "); trying again in " +
                         std::to_string(static_cast<int>(delay)) + " s");
    _bannerCreationPending = true;
    // Leaves at most one creation routine waiting, whichever path started the earlier one.
    _requestBannerRoutine.Stop();
    _requestBannerRoutine = _appService->StartRoutine(CreateBannerRoutine(delay));
}

void MediationAdManager::HandleBannerClicked(const std::string& unit, const engine::AdInfo& info) {
    engine::Log::Info("====== banner placement = " + _bannerAdPlacement);
    if (_adEventsListener) _adEventsListener->OnBannerAdClicked(_bannerAdPlacement, unit, info.networkName);
}

// ---- performance and lazy resume ------------------------------------------------------------

void MediationAdManager::OnAppPerfChanged(bool lowPerf) {
    if (lowPerf) {
        engine::Log::Warning(kTag + std::string("OnAppPerfChanged(") + BoolText(lowPerf) + ") - Hide banner ad!");
        _bannerIsHiddenByAppPerf = true;
        if (IsBannerAdCreated) HideSdkBanner();
    } else if (_bannerIsHiddenByAppPerf) {
        engine::Log::Info(kTag + std::string("OnAppPerfChanged(") + BoolText(lowPerf) + ") - Show banner ad!");
        _bannerIsHiddenByAppPerf = false;
        if (IsBannerAdCreated && !_bannerIsAskedToBeHidden) ShowSdkBanner();
    }
}

void MediationAdManager::LazyResumeBanner() { StartOwnRoutine(LazyResumeBannerRoutine()); }

engine::Routine MediationAdManager::LazyResumeBannerRoutine() {
    co_await engine::WaitForSeconds{kAutoHiddenFixSeconds};
    // The state is read after the wait, so a pause or a hide during that half second cancels the
    // resume.
    if (_appService->IsAppPaused() || _bannerIsHiddenByAppPerf || _bannerIsAskedToBeHidden) co_return;
    ShowSdkBanner();
}

}  // namespace Orvane::GameOps
