#pragma once
// Opens the device's mail program with the prepared feedback message of the
// game constants asset (GameConfig: SupportEmail, FeedbackSubject, FeedbackBody).
#include <string>
#include <string_view>

class EmailHelpler {
public:
    // "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
    static void SendFeedbackEmail();
    // The address SendFeedbackEmail opens.
    static std::string FeedbackMailto();
    // Query escaping (UTF-8, space as '+'), then every '+' written as "%20"; a '+'
    // of the text itself is already "%2B" after the first step.
    static std::string MyEscapeURL(std::string_view url);
};
