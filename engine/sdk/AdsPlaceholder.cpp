#include "engine/sdk/AdsPlaceholder.h"

#include <cmath>
#include <cstdio>

#include "engine/device/DeviceProfile.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiKit.h"
#include "engine/sdk/AdsStandIn.h"

namespace engine {
namespace {

int& DrawerId() {
    static int id = -1;
    return id;
}

}  // namespace

void AdsPlaceholder::Install() {
    if (DrawerId() >= 0) return;
    DrawerId() = Gui::AddDrawer([] { Draw(); });
}

void AdsPlaceholder::Uninstall() {
    if (DrawerId() < 0) return;
    Gui::RemoveDrawer(DrawerId());
    DrawerId() = -1;
}

bool AdsPlaceholder::IsInstalled() {
    return DrawerId() >= 0;
}

void AdsPlaceholder::Draw() {
    AdsStandIn& ads = AdsStandIn::Instance();
    const float w = Gui::DisplayWidth(), h = Gui::DisplayHeight();
    GuiKit::SetScale(1);
    if (const auto format = ads.ShowingFormat()) {
        const bool rewarded = *format == AdFormat::Rewarded;
        GuiKit::Window(9001, {0, 0, w, h}, rewarded ? "Rewarded ad" : "Interstitial ad", [&] {
            GuiKit::DrawBox({0, GuiKit::kDragStripHeight, w, h}, GuiColor{0.05f, 0.05f, 0.08f, 1});
            GuiKit::Space(h * 0.35f);
            GuiKit::Label(std::string(rewarded ? "REWARDED AD" : "INTERSTITIAL AD"), GuiLabelStyle{false, false, {}, 64});
            GuiKit::Label("placement: " + (ads.ShowingPlacement().empty() ? std::string("(none)") : ads.ShowingPlacement()));
            const float left =
                static_cast<float>(ads.RewardAfterSeconds() - ads.FullScreenElapsedSeconds());
            if (left > 0) {
                char text[64];
                std::snprintf(text, sizeof text, rewarded ? "reward in %d s" : "close in %d s",
                              static_cast<int>(std::ceil(left)));
                GuiKit::Label(text);
            }
            if (left <= 0 || rewarded) {
                if (GuiKit::ButtonAt({w - 220, 60, 200, 90}, left > 0 ? "Skip" : "Close")) ads.CloseFullScreen();
            }
        });
        return;
    }
    // Visible banners: a strip at the bottom of the safe area (or at their
    // offset), as wide as asked, as high as the adaptive height.
    const DeviceProfileData& device = DeviceProfile::Current();
    const float density = device.density > 0 ? device.density : 1;
    const float sx = w / static_cast<float>(device.screenWidth), sy = h / static_cast<float>(device.screenHeight);
    for (const BannerState& b : ads.Banners()) {
        if (!b.loaded || !b.visible) continue;
        const float widthDp = b.width > 0 ? b.width : static_cast<float>(device.screenWidth) / density;
        const float bw = widthDp * density * sx;
        const float bh = ads.GetAdaptiveBannerHeight(widthDp) * density * sy;
        float x = (w - bw) * 0.5f;
        float y = h - device.safeArea.y * sy - bh;
        if (!b.atPosition) {
            x = b.x * density * sx;
            y = b.y * density * sy;
        } else if (b.position == BannerPosition::TopCenter) {
            y = (static_cast<float>(device.screenHeight) - device.safeArea.y - device.safeArea.height) * sy;
        }
        GuiKit::DrawBox({x, y, bw, bh}, GuiColor{0.15f, 0.15f, 0.2f, 1});
        if (GuiKit::ButtonAt({x, y, bw, bh}, "Banner  " + (b.placement.empty() ? b.unit : b.placement)))
            ads.SimulateClick(b.unit);
    }
}

}  // namespace engine
