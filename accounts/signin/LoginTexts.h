#pragma once
// The sign-in module's stored keys and the texts its flows show.
namespace VantID {

// Plain keys of the stored preferences, except the three secrets, which live
// in the engine's secure store under the same names: the remembered custom id
// (it signs the device into its account), the device secret and the social
// network's access token.
class PlayerPrefKey {
public:
    static constexpr const char* DeviceIDKey = "DeviceIDKey";
    static constexpr const char* CustomIDSignIn = "CustomIDSignIn";      // secure store
    static constexpr const char* DeviceSecretKey = "DeviceSecretKey";    // secure store
    static constexpr const char* AccountServiceID = "AccountServiceID";
    static constexpr const char* SecondTimeOpenApp = "SecondTimeOpenApp";
    static constexpr const char* SocialLinkedKey = "SocialLinkedKey";
    static constexpr const char* SocialAccessToken = "SocialAccessToken";  // secure store
    static constexpr const char* AppleLinkedKey = "AppleLinkedKey";
    static constexpr const char* AppleIdToken = "AppleIdToken";  // declared only
    static constexpr const char* VantSDKButtonPositionX = "VantSDKButtonPositionX";
    static constexpr const char* VantSDKButtonPositionY = "VantSDKButtonPositionY";
};

class LoginTexts {
public:
    static constexpr const char* Guest = "Guest";
    // The social network's captions on the link panel.
    static constexpr const char* SocialConnected = "CONNECTED TO FERNLINK";
    static constexpr const char* SocialSignIn = "SIGN IN WITH FERNLINK";
    static constexpr const char* ConnectionFailed = "Server connection failed. Please check your network";
    static constexpr const char* LoginIncorrect = "ID or Password incorrect";
    static constexpr const char* FillInformation = "Please fill in your information";
    static constexpr const char* IdTooShort = "ID too short";
    static constexpr const char* IdTooLong = "ID only from 6 - 15 letters";
    static constexpr const char* PasswordsDiffer = "Passwords do not match";
    static constexpr const char* PasswordTooShort = "Password is too short";
    static constexpr const char* PasswordTooLong = "Password only from 6 - 15 letters";
    static constexpr const char* PasswordWeak = "Password contain at least 1 upper case letter and 1 special letter";
    static constexpr const char* PasswordHint = "Password must contain at least 1 upper case letter and 1 special letter";
    static constexpr const char* EmailHint =
        "Please fill an email that you're using. It will assist you in resetting or changing your password";
    static constexpr const char* AccountUpdated = "Congratulation, your account has been updated sucessfully";
    static constexpr const char* EmailWrongFormat = "Email is wrong format. Please check again";
    static constexpr const char* IdExists = "ID already exists";
    static constexpr const char* EmailExists = "Email already exists. Please fill in a other email";
    static constexpr const char* IdSpecialCharacters = "ID is not consist of special character";
    static constexpr const char* FillEmailToReset = "Please fill your email to reset password";
    static constexpr const char* CheckEmailToChange = "Please check your email to change password";
    static constexpr const char* NewPasswordSent = "New password has been sent to your email. Please check it";
    static constexpr const char* EmailNotLinked = "This email hasn't been linked. Please contact with us to support";
    static constexpr const char* EmailBanned = "Your email has been banned. Please fill a other email";
    static constexpr const char* AlreadyLinked = "You has already linked to another account. Please check again";
    static constexpr const char* SignOutWarning =
        "Please link your account or update your information. If you don't take action, your account information "
        "won't be saved";
};

}  // namespace VantID
