/*
 * Builds a mailto address from the support address, subject and body held in GameConfig and hands
 * it to the device to open.
 */
#include "core/EmailHelpler.h"

#include "core/GameConfig.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"

std::string EmailHelpler::MyEscapeURL(std::string_view url) {
    const std::string escaped = engine::Url::EscapeQuery(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string EmailHelpler::FeedbackMailto() {
    const GameConfig& config = GameConfig::Instance();
    // SupportEmail goes in unescaped, so it must already be valid inside a mailto address;
    // MyEscapeURL covers the subject and body alone.
    return "mailto:" + config.SupportEmail + "?subject=" + MyEscapeURL(config.FeedbackSubject) +
           "&body=" + MyEscapeURL(config.FeedbackBody);
}

void EmailHelpler::SendFeedbackEmail() {
    // The device bridge refuses anything that is not a plain mailto/http address.
    engine::Device::OpenURL(FeedbackMailto());
}
