#pragma once
// The developer scene "SignIn" (--scene SignIn): a plain backdrop that shows
// the account state and holds the module's test starter, which brings up the
// whole sign-in flow against the account stand-in.
namespace VantID {

class SignInScene {
public:
    static constexpr const char* Name = "SignIn";
    // Registers the scene and the module's templates (idempotent).
    static void Register();
    // Brings the sign-in module into the active scene unless it is there
    // already (the debug console's entry). Returns false when it was there.
    static bool OpenSignInFlow();
};

}  // namespace VantID
