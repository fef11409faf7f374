#pragma once
// The sign-in module's templates: the nine panels under "UIPrefabs/" (and the
// same under "UILandscapePrefabs/"), and "LoginManager", the object that holds
// the module's components, its camera, layers and loading overlay.
namespace VantID {

class LoginTemplates {
public:
    static constexpr const char* HolderTemplate = "LoginManager";
    // Registers every template once (a second call keeps the first).
    static void Register();
};

}  // namespace VantID
