#pragma once
// Settings of the sign-in module (asset "LoginSetting"): the registration
// form's initial values (no password ships), the service title id and the two
// recovery mail templates, and the template folder.
#include <string>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"

namespace VantID {

class LoginSetting final : public ScriptableSingleton<LoginSetting> {
public:
    std::string SampleUserName;
    std::string SampleEmail;
    std::string TitleId = "gearfront";
    std::string ChangePasswordTemplateId = "change-password";
    std::string ForgotPasswordTemplateId = "forgot-password";
    bool LandscapeMode = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginSetting, SampleUserName, SampleEmail, TitleId,
                                                ChangePasswordTemplateId, ForgotPasswordTemplateId, LandscapeMode)
};

}  // namespace VantID
