#include "engine/sdk/AdsPlaceholder.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/gui/Gui.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/sdk/AdsStandIn.h"
#include "engine/ui/Pointers.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

struct PlaceholderState {
    int drawerId = -1;
    int hookId = -1;
    bool blocking = false;
};

PlaceholderState& S() {
    static PlaceholderState s;
    return s;
}

constexpr ImGuiWindowFlags kOverlayFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                           ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 TextSize(float size, const std::string& text) {
    return ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
}

void TextCentred(ImDrawList* dl, float size, ImVec2 centre, ImU32 colour, const std::string& text) {
    const ImVec2 ts = TextSize(size, text);
    dl->AddText(ImGui::GetFont(), size, ImVec2(centre.x - ts.x * 0.5f, centre.y - ts.y * 0.5f), colour, text.c_str());
}

// The yellow "Ad" mark that every placeholder carries; returns its width.
float AdBadge(ImDrawList* dl, ImVec2 topLeft, float height) {
    const float width = height * 1.6f;
    dl->AddRectFilled(topLeft, ImVec2(topLeft.x + width, topLeft.y + height), IM_COL32(255, 204, 0, 255), height * 0.2f);
    TextCentred(dl, height * 0.62f, ImVec2(topLeft.x + width * 0.5f, topLeft.y + height * 0.5f), IM_COL32(20, 20, 20, 255),
                "Ad");
    return width;
}

// An invisible button over a screen rect inside the current window.
bool HitArea(const char* id, ImVec2 min, ImVec2 max, bool* hovered = nullptr) {
    const ImVec2 origin = ImGui::GetWindowPos();
    ImGui::SetCursorPos(ImVec2(min.x - origin.x, min.y - origin.y));
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(std::max(1.0f, max.x - min.x), std::max(1.0f, max.y - min.y)));
    if (hovered) *hovered = ImGui::IsItemHovered();
    return clicked;
}

void DrawFullScreen(AdsStandIn& ads, AdFormat format, float w, float h) {
    const bool rewarded = format == AdFormat::Rewarded;
    const float u = std::min(w / 1080.0f, h / 1920.0f);  // design pixels of the reference phone
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(w, h), ImGuiCond_Always);
    ImGui::SetNextWindowFocus();  // above every developer page while it shows
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.04f, 0.04f, 0.07f, 1));
    if (ImGui::Begin("##ads_placeholder_full_screen", nullptr, kOverlayFlags)) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const float total = static_cast<float>(ads.RewardAfterSeconds());
        const float elapsed = static_cast<float>(ads.FullScreenElapsedSeconds());
        const float left = total - elapsed;
        const float progress = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
        const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, left)));

        // The creative: a card with a gradient, the format and the placement.
        const ImVec2 c0(w * 0.5f - 430 * u, h * 0.5f - 560 * u), c1(w * 0.5f + 430 * u, h * 0.5f + 560 * u);
        const ImU32 top = rewarded ? IM_COL32(46, 125, 50, 255) : IM_COL32(40, 70, 160, 255);
        const ImU32 bottom = rewarded ? IM_COL32(12, 50, 20, 255) : IM_COL32(16, 22, 60, 255);
        dl->AddRectFilledMultiColor(c0, c1, top, top, bottom, bottom);
        dl->AddRect(c0, c1, IM_COL32(255, 255, 255, 70), 0, 0, 4 * u);
        const ImVec2 icon(w * 0.5f, h * 0.5f - 300 * u);
        dl->AddCircleFilled(icon, 120 * u, IM_COL32(255, 255, 255, 40));
        TextCentred(dl, 110 * u, icon, IM_COL32(255, 255, 255, 230), rewarded ? "$" : "AD");
        TextCentred(dl, 84 * u, ImVec2(w * 0.5f, h * 0.5f - 60 * u), IM_COL32(255, 255, 255, 255),
                    rewarded ? "REWARDED AD" : "INTERSTITIAL AD");
        TextCentred(dl, 40 * u, ImVec2(w * 0.5f, h * 0.5f + 30 * u), IM_COL32(210, 215, 230, 255),
                    "Stand-in placeholder creative");
        const std::string placement = ads.ShowingPlacement();
        TextCentred(dl, 36 * u, ImVec2(w * 0.5f, h * 0.5f + 110 * u), IM_COL32(190, 195, 210, 255),
                    "Placement: " + (placement.empty() ? std::string("(none)") : placement));
        std::string hint;
        if (rewarded)
            hint = left > 0 ? "Reward in " + std::to_string(secondsLeft) + " s  -  skipping gives no reward"
                            : "Reward earned  -  close the ad";
        else
            hint = left > 0 ? "You can close the ad in " + std::to_string(secondsLeft) + " s" : "Close the ad with X";
        TextCentred(dl, 36 * u, ImVec2(w * 0.5f, h * 0.5f + 400 * u), IM_COL32(255, 255, 255, 220), hint);

        // Top bar: the badge, then the countdown that becomes the close button.
        const float badgeH = 56 * u;
        const float badgeW = AdBadge(dl, ImVec2(32 * u, 42 * u), badgeH);
        dl->AddText(ImGui::GetFont(), 34 * u, ImVec2(32 * u + badgeW + 20 * u, 42 * u + (badgeH - 34 * u * 1.16f) * 0.5f),
                    IM_COL32(180, 185, 200, 255), "Advertisement");
        const ImVec2 ring(w - 80 * u, 70 * u);
        const float r = 44 * u;
        if (left > 0 && rewarded) {
            // Skip pill with the seconds left: closes early, without the reward.
            const ImVec2 p0(w - 280 * u, 26 * u), p1(w - 24 * u, 114 * u);
            bool hovered = false;
            if (HitArea("##ads_skip", p0, p1, &hovered)) ads.CloseFullScreen();
            dl->AddRectFilled(p0, p1, hovered ? IM_COL32(90, 95, 110, 255) : IM_COL32(60, 64, 76, 255), 44 * u);
            TextCentred(dl, 38 * u, ImVec2((p0.x + p1.x) * 0.5f, ring.y),
                        IM_COL32(255, 255, 255, 255), "Skip  " + std::to_string(secondsLeft));
        } else if (left > 0) {
            dl->AddCircleFilled(ring, r, IM_COL32(40, 42, 52, 255));
            dl->PathArcTo(ring, r - 3 * u, -kPi * 0.5f, -kPi * 0.5f + 2 * kPi * progress, 48);
            dl->PathStroke(IM_COL32(255, 204, 0, 255), 0, 6 * u);
            TextCentred(dl, 40 * u, ring, IM_COL32(255, 255, 255, 255), std::to_string(secondsLeft));
        } else {
            bool hovered = false;
            const bool clicked = HitArea("##ads_close", ImVec2(ring.x - r, ring.y - r), ImVec2(ring.x + r, ring.y + r), &hovered);
            dl->AddCircleFilled(ring, r, hovered ? IM_COL32(245, 245, 250, 255) : IM_COL32(220, 222, 230, 255));
            const float k = r * 0.42f;
            dl->AddLine(ImVec2(ring.x - k, ring.y - k), ImVec2(ring.x + k, ring.y + k), IM_COL32(20, 20, 28, 255), 7 * u);
            dl->AddLine(ImVec2(ring.x - k, ring.y + k), ImVec2(ring.x + k, ring.y - k), IM_COL32(20, 20, 28, 255), 7 * u);
            if (clicked) ads.CloseFullScreen();
        }
        // Progress along the bottom edge.
        dl->AddRectFilled(ImVec2(0, h - 14 * u), ImVec2(w, h), IM_COL32(40, 42, 52, 255));
        dl->AddRectFilled(ImVec2(0, h - 14 * u), ImVec2(w * progress, h), IM_COL32(255, 204, 0, 255));
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
}

void DrawBanner(AdsStandIn& ads, const BannerState& b, float x, float y, float bw, float bh) {
    const float u = std::min(Gui::DisplayWidth() / 1080.0f, Gui::DisplayHeight() / 1920.0f);
    ImGui::SetNextWindowPos(ImVec2(x, y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, bw), std::max(1.0f, bh)), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.94f, 0.94f, 0.96f, 1));
    const std::string name = "##ads_placeholder_banner_" + b.unit;
    if (ImGui::Begin(name.c_str(), nullptr, kOverlayFlags)) {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        bool hovered = false;
        const bool clicked = HitArea("##banner_click", ImVec2(x, y), ImVec2(x + bw, y + bh), &hovered);
        if (hovered) dl->AddRectFilled(ImVec2(x, y), ImVec2(x + bw, y + bh), IM_COL32(255, 255, 255, 255));
        dl->AddLine(ImVec2(x, y + u), ImVec2(x + bw, y + u), IM_COL32(150, 150, 160, 255), 2 * u);
        const float badgeH = std::min(bh * 0.45f, 50 * u);
        const float badgeW = AdBadge(dl, ImVec2(x + 20 * u, y + (bh - badgeH) * 0.5f), badgeH);
        const std::string label = "Banner ad  -  " + (b.placement.empty() ? b.unit : b.placement);
        const float size = std::min(bh * 0.36f, 40 * u);
        dl->AddText(ImGui::GetFont(), size, ImVec2(x + 20 * u + badgeW + 24 * u, y + (bh - size * 1.16f) * 0.5f),
                    IM_COL32(40, 42, 52, 255), label.c_str());
        if (clicked) ads.SimulateClick(b.unit);
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
}

}  // namespace

void AdsPlaceholder::Install() {
    PlaceholderState& s = S();
    // The GUI starts with the first ad or banner: a start that shows none builds no GUI.
    if (s.drawerId < 0) s.drawerId = Gui::AddDrawer([] { Draw(); }, [] { return HasSomethingToShow(); });
    if (s.hookId >= 0) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::Input, [] { SyncInputBlock(); }, kInputHookOrder);
}

void AdsPlaceholder::Uninstall() {
    PlaceholderState& s = S();
    if (s.drawerId >= 0) Gui::RemoveDrawer(s.drawerId);
    if (s.hookId >= 0) FrameHooks::Remove(s.hookId);
    s.drawerId = s.hookId = -1;
    if (s.blocking) {
        s.blocking = false;
        Pointers::SetInputBlocked(false);
    }
}

bool AdsPlaceholder::IsInstalled() {
    return S().drawerId >= 0;
}

bool AdsPlaceholder::IsBlockingInput() {
    return S().blocking;
}

void AdsPlaceholder::SyncInputBlock() {
    PlaceholderState& s = S();
    const bool blocks = AdsStandIn::Instance().BlocksGamePointer();
    if (blocks == s.blocking) return;
    s.blocking = blocks;
    Pointers::SetInputBlocked(blocks);
    Log::Debug(blocks ? "[Ads] full-screen ad up: game pointers blocked" : "[Ads] full-screen ad closed: game pointers released");
}

bool AdsPlaceholder::HasSomethingToShow() {
    AdsStandIn& ads = AdsStandIn::Instance();
    if (ads.ShowingFormat()) return true;
    for (const BannerState& b : ads.Banners())
        if (b.loaded && b.visible) return true;
    return false;
}

void AdsPlaceholder::Draw() {
    AdsStandIn& ads = AdsStandIn::Instance();
    const float w = Gui::DisplayWidth(), h = Gui::DisplayHeight();
    if (const auto format = ads.ShowingFormat()) {
        DrawFullScreen(ads, *format, w, h);
        return;
    }
    // Visible banners: a strip at the bottom of the safe area (or at their
    // offset), as wide as asked, as high as the adaptive height.
    const DeviceProfileData& device = DeviceProfile::Current();
    const float density = device.density > 0 ? device.density : 1;
    const float sx = w / static_cast<float>(std::max(1, device.screenWidth));
    const float sy = h / static_cast<float>(std::max(1, device.screenHeight));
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
        DrawBanner(ads, b, x, y, bw, bh);
    }
}

}  // namespace engine
