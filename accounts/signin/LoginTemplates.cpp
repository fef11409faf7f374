/*
 * Builds the sign-in module's screens in code and registers them as templates by name. Each panel
 * builder starts from MakeFrame, which makes a canvas root with the panel component, then adds
 * widgets through the small helpers, stores the ones the component must reach later in its
 * handles, and wires buttons to its handlers through Call. The component's handlers in turn raise
 * the actions that its opener has set. BuildHolder makes the object that carries the managers, the
 * UI camera and the canvas with its layers. LoginTemplates::Register hands all these builders to
 * the template registry and has to run before a template is asked for.
 */
#include "accounts/signin/LoginTemplates.h"

#include <functional>
#include <string>

#include "accounts/signin/LoginAppManager.h"
#include "accounts/signin/LoginManager.h"
#include "accounts/signin/LoginPanels.h"
#include "accounts/signin/LoginSetting.h"
#include "accounts/signin/LoginTexts.h"
#include "accounts/signin/LoginWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

namespace VantID {
namespace {

// --- layout (reference pixels of the 1080 x 1920 portrait screen) ------------------------------
constexpr Vector2 kWideButton{760, 130};
// The size AddButton uses when the caller gives none.
constexpr Vector2 kPanelButton{620, 120};
constexpr Vector2 kField{680, 110};
constexpr Vector2 kBackButton{96, 96};
constexpr Vector2 kEyeButton{90, 90};
constexpr Vector2 kFloatingButton{170, 170};
// With the 170 pixel button this leaves 55 pixels to the side edge: 540 - (400 + 85).
constexpr Vector2 kFloatingButtonAt{400, 700};  // from the screen centre
constexpr Vector2 kLoginPopup{900, 1060};
constexpr Vector2 kRegisterPanel{900, 1300};
constexpr Vector2 kNoticePanel{860, 560};
constexpr Vector2 kAccountPanel{900, 1100};
constexpr Vector2 kPasswordPanel{900, 880};
constexpr Vector2 kLinkPanel{900, 1080};
constexpr int kTitleSize = 60;
constexpr int kBodySize = 44;
constexpr const char* kErrorFieldSprite = "panel_red_error";
constexpr const char* kHideSprite = "eye_hidden_circle";
constexpr const char* kShowSprite = "eye_shown_check";
constexpr float kUiCameraDepth = 10;
// Layers are named by index, Layer0 to Layer3.
constexpr int kLayerCount = 4;

const Color kDim{0, 0, 0, 0.6f};
const Color kInk{0.14f, 0.16f, 0.22f, 1};
const Color kErrorInk{0.85f, 0.16f, 0.16f, 1};
const Color kBackdrop{0.11f, 0.16f, 0.28f, 1};

// A handle-guarded call of a panel's button handler.
template <class T>
std::function<void()> Call(T* panel, void (T::*handler)()) {
    // The lambda holds a handle instead of the raw pointer, so a click that comes after the panel
    // is destroyed does nothing.
    engine::Handle<T> h(panel);
    return [h, handler] {
        if (T* p = h.get()) (p->*handler)();
    };
}

// What MakeFrame hands to a builder. The pointers are for use while building; anything needed
// later goes into the component's handles. The panel stays null when no panel size was given, and
// such builders attach their widgets to the root.
template <class T>
struct Frame {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    T* ui = nullptr;
};

// A template root: its own canvas with the panel component, optionally a dim
// layer over what is below and a centred panel with a title.
template <class T>
Frame<T> MakeFrame(const char* name, Vector2 panelSize, const std::string& title, bool dim = true) {
    Frame<T> f;
    GameObject* root = UiFactory::CreateCanvas(name, 0, 0.5f)->gameObject();
    f.root = root;
    f.ui = root->AddComponent<T>();
    // The mask is created before the panel, so it comes first among the root's children and the
    // panel follows it.
    if (dim) UiFactory::CreateStretched("Mask", root)->gameObject()->AddComponent<engine::Image>()->SetColor(kDim);
    // A width of 0 means no panel and also no title, whatever title was passed.
    if (panelSize.x > 0) {
        f.panel = UiFactory::CreateImage("Panel", f.root, "panel_white", {0, 0}, panelSize)->gameObject();
        // RegisterUI and ChangePasswordUI pass an empty title and make their own, because they
        // need a handle to change its text.
        if (!title.empty()) {
            // The title's centre is 90 below the top edge: on the 1060 high login popup that is y
            // = 530 - 90 = 440. Its box is 200 narrower than the panel.
            auto* t = UiFactory::CreateText("Title", f.panel, title, kTitleSize, {0, panelSize.y / 2 - 90},
                                            {panelSize.x - 200, 100}, engine::TextAnchor::MiddleCenter, kInk);
            t->SetBold(true);
        }
    }
    return f;
}

// A centred text that wraps inside its box, so a long message grows in lines and not past the
// sides.
engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 at, Vector2 box,
                    Color ink = kInk) {
    engine::Text* t = UiFactory::CreateText(name, parent, text, size, at, box, engine::TextAnchor::MiddleCenter, ink);
    t->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    return t;
}

engine::Button* AddButton(GameObject* parent, const char* name, const std::string& label, Vector2 at,
                          std::function<void()> onClick, const char* sprite = "button_blue", Vector2 size = kPanelButton) {
    engine::Button* b = UiFactory::CreateButton(name, parent, label, at, size, sprite);
    // An empty function adds no listener. AddPasswordToggle relies on this, since its handler
    // belongs to a component that can be added only once the button exists.
    if (onClick) b->onClick.AddPersistentListener(std::move(onClick));
    return b;
}

engine::Text* CaptionOf(engine::Button* button) {
    // The true argument includes inactive children in the search, so the caption is found even
    // while it is hidden.
    return button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Puts the close icon in the top right corner. The size must be the one the panel was made with:
// for 900 x 1060 the centre is (380, 460), which leaves 22 pixels between the 96 pixel icon and
// both edges.
void AddBackButton(GameObject* panel, Vector2 panelSize, std::function<void()> onClick) {
    AddButton(panel, "BtnBack", "", {panelSize.x / 2 - 70, panelSize.y / 2 - 70}, std::move(onClick), "icon_close",
              kBackButton);
}

// All fields share one size and are centred across the parent, so a caller chooses just the
// height.
engine::InputField* AddField(GameObject* parent, const char* name, const std::string& placeholder, float y,
                             bool password = false) {
    engine::InputField* f = UiFactory::CreateInputField(name, parent, placeholder, {0, y}, kField);
    if (password) f->SetContentType(engine::InputField::ContentType::Password);
    return f;
}

// The eye beside a password field that shows or hides its text.
void AddPasswordToggle(GameObject* parent, engine::InputField* field, float y) {
    // Pass the same y as the field's. The centre lies at x = 340 + 50 = 390, so the 90 pixel eye
    // spans 345 to 435: 5 pixels clear of the field and still inside a panel 900 wide, whose edge
    // is at 450.
    engine::Button* eye = AddButton(parent, "BtnEye", "", {kField.x / 2 + 50, y}, {}, kHideSprite, kEyeButton);
    auto* toggle = eye->gameObject()->AddComponent<HidePassword>();
    // The button starts with the hidden sprite to match the field, which AddField has made a
    // password field. Change both together, or the icon and the text will disagree at first.
    toggle->_hideSprite = kHideSprite;
    toggle->_unHideSprite = kShowSprite;
    toggle->_hideImage = eye->gameObject()->GetComponent<engine::Image>();
    toggle->_passwordInputField = field;
    eye->onClick.AddPersistentListener(Call(toggle, &HidePassword::OnHideButtonClick));
}

// A stretched, invisible container (the groups an error line moves down).
GameObject* Group(GameObject* parent, const char* name) { return UiFactory::CreateStretched(name, parent)->gameObject(); }

// --- the panels -----------------------------------------------------------------------------------

GameObject* BuildLoginUI() {
    // A full screen with no panel: the opaque backdrop replaces the dim mask, and every widget
    // hangs on the root.
    auto f = MakeFrame<LoginUI>("LoginUI", {0, 0}, "", false);
    UiFactory::CreateStretched("Background", f.root)->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    Label(f.root, "Title", "GEARFRONT", 110, {0, 560}, {1000, 160}, Color::White())->SetBold(true);
    Label(f.root, "Subtitle", "Sign in to keep your progress", kBodySize, {0, 430}, {1000, 80}, Color::White());
    // The five buttons step down by 160, which leaves gaps of 30 between buttons 130 high.
    AddButton(f.root, "BtnEmail", "SIGN IN WITH EMAIL", {0, 120}, Call(f.ui, &LoginUI::ShowLoginPopupUI),
              "button_blue", kWideButton);
    AddButton(f.root, "BtnGuest", "PLAY AS GUEST", {0, -40}, Call(f.ui, &LoginUI::LoginGuest), "button_green",
              kWideButton);
    AddButton(f.root, "BtnSocial", LoginTexts::SocialSignIn, {0, -200}, Call(f.ui, &LoginUI::LoginSocial),
              "button_blue", kWideButton);
    // The Google and Apple buttons are kept in handles so that they can be reached after the
    // build; the other three need no later access.
    f.ui->_loginGoogleButton = AddButton(f.root, "BtnGoogle", "SIGN IN WITH GOOGLE", {0, -360},
                                         Call(f.ui, &LoginUI::LoginGoogle), "button_white", kWideButton)
                                   ->gameObject();
    f.ui->_loginAppleButton = AddButton(f.root, "BtnApple", "SIGN IN WITH APPLE", {0, -520},
                                        Call(f.ui, &LoginUI::LoginAppleId), "button_dark", kWideButton)
                                  ->gameObject();
    return f.root;
}

GameObject* BuildEmailLoginUI() {
    auto f = MakeFrame<EmailLoginUI>("EmailLoginUI", kLoginPopup, "LOGIN");
    f.ui->_emailInputField = AddField(f.panel, "InputID", "ID", 250);
    engine::InputField* pass = AddField(f.panel, "InputPassword", "Password", 100, true);
    f.ui->_passInputField = pass;
    AddPasswordToggle(f.panel, pass, 100);
    // Fits between the password field, which ends at y = 45, and the login button, which starts at
    // -80. The line covers 30 to -50, so showing an error moves nothing here.
    f.ui->_errorText = Label(f.panel, "ErrorText", "", 38, {0, -10}, {780, 80}, kErrorInk);
    f.ui->_spriteTextError = kErrorFieldSprite;
    AddButton(f.panel, "BtnLogin", "LOGIN", {0, -140}, Call(f.ui, &EmailLoginUI::Login), "button_green");
    AddButton(f.panel, "BtnRegister", "REGISTER", {0, -290}, Call(f.ui, &EmailLoginUI::ShowRegister));
    engine::Button* forgot = AddButton(f.panel, "BtnForgot", "Forgot password?", {0, -420},
                                       Call(f.ui, &EmailLoginUI::ForgotPassword), "", {520, 80});
    // A clear image leaves just the caption visible, and its blue ink makes the button look like a
    // text link.
    forgot->gameObject()->GetComponent<engine::Image>()->SetColor(Color::Clear());
    CaptionOf(forgot)->SetColor(Color{0.2f, 0.35f, 0.8f, 1});
    AddBackButton(f.panel, kLoginPopup, Call(f.ui, &EmailLoginUI::GoBack));
    return f.root;
}

GameObject* BuildRegisterUI() {
    auto f = MakeFrame<RegisterUI>("RegisterUI", kRegisterPanel, "");
    // Kept in a handle, with the button's caption below, so the same form can carry other wording,
    // such as for updating an account.
    f.ui->_headerText = Label(f.panel, "Header", "REGISTER", kTitleSize, {0, 550}, {700, 100});
    f.ui->_headerText->SetBold(true);
    f.ui->_idInputField = AddField(f.panel, "InputID", "ID (6 - 15 letters)", 370);
    engine::InputField* pass = AddField(f.panel, "InputPassword", "Password", 230, true);
    f.ui->_passwordInputField = pass;
    AddPasswordToggle(f.panel, pass, 230);
    // A click on the field raises PasswordClick, through which the password hint can be shown. The
    // lambda drops the event data, which the handler does not take.
    pass->gameObject()->AddComponent<engine::EventTrigger>()->onPointerClick.AddPersistentListener(
        [call = Call(f.ui, &RegisterUI::PasswordClick)](engine::PointerEventData&) { call(); });

    engine::Text* error = Label(f.panel, "ErrorText", "", 30, {0, 110}, {780, 80}, kErrorInk);
    f.ui->_errorObject = error->gameObject();
    f.ui->_errorText = error;
    // Everything below the password error hangs on this group, so moving it shifts the rest in one
    // step. Unmoved, the confirm field covers y = 135 to 25 and would overlap the error line at
    // 150 to 70; moved down by 100 it covers 35 to -75 and clears it.
    GameObject* confirm = Group(f.panel, "GroupConfirm");
    f.ui->_groupConfirm = confirm;
    f.ui->_confirmPasswordInputField = AddField(confirm, "InputConfirmPassword", "Confirm password", 80, true);
    engine::InputField* email = AddField(confirm, "InputEmail", "Email", -70);
    f.ui->_emailInputField = email;
    email->SetContentType(engine::InputField::ContentType::EmailAddress);
    email->gameObject()->AddComponent<engine::EventTrigger>()->onPointerClick.AddPersistentListener(
        [call = Call(f.ui, &RegisterUI::EmailClick)](engine::PointerEventData&) { call(); });
    engine::Text* emailError = Label(confirm, "EmailErrorText", "", 30, {0, -170}, {780, 80}, kErrorInk);
    f.ui->_emailErrorObject = emailError->gameObject();
    f.ui->_emailErrorText = emailError;
    // Nested in the confirm group, so the two shifts add up. With both errors showing, the
    // register button goes from -290 to -490 and its lower edge reaches -550, still above the
    // panel's bottom at -650.
    GameObject* below = Group(confirm, "GroupEmail");
    f.ui->_groupEmail = below;
    engine::Button* go = AddButton(below, "BtnRegister", "REGISTER", {0, -290}, Call(f.ui, &RegisterUI::Register),
                                   "button_green");
    f.ui->_buttonText = CaptionOf(go);
    // Both lines start hidden, which matches the unmoved positions of the groups.
    error->gameObject()->SetActive(false);
    emailError->gameObject()->SetActive(false);
    AddBackButton(f.panel, kRegisterPanel, Call(f.ui, &RegisterUI::GoBack));
    return f.root;
}

GameObject* BuildNoticeUI() {
    auto f = MakeFrame<NoticeUI>("NoticeUI", kNoticePanel, "NOTICE");
    f.ui->_messageText = Label(f.panel, "Message", "", kBodySize, {0, 30}, {760, 260});
    // The notice has no close icon, so OK raises the same OnGoBack action that the icon raises on
    // other panels.
    AddButton(f.panel, "BtnBack", "OK", {0, -190}, Call(f.ui, &NoticeUI::GoBack), "button_green", {360, 110});
    return f.root;
}

GameObject* BuildConfirmUI() {
    // Taller than the notice, with 640 in place of 560, to give the message more room above the
    // two buttons.
    auto f = MakeFrame<ConfirmUI>("ConfirmUI", {kNoticePanel.x, 640}, "CONFIRM");
    f.ui->_messageText = Label(f.panel, "Message", "", 40, {0, 40}, {760, 320});
    // Centred at -200 and 200 and 340 wide, the buttons leave a gap of 60 in the middle. There is
    // no close icon, so the player answers with one of them.
    AddButton(f.panel, "BtnCancel", "CANCEL", {-200, -220}, Call(f.ui, &ConfirmUI::OnCancelClick), "button_red",
              {340, 110});
    AddButton(f.panel, "BtnOK", "OK", {200, -220}, Call(f.ui, &ConfirmUI::OnOKClick), "button_green", {340, 110});
    return f.root;
}

GameObject* BuildMainVantSDKUI() {
    // No mask and no panel, so the screen below stays visible around the floating button.
    auto f = MakeFrame<MainVantSDKUI>("MainVantSDKUI", {0, 0}, "", false);
    GameObject* holder = Group(f.root, "Holder");
    engine::Image* button = UiFactory::CreateImage("AccountButton", holder, "btn_round_account", kFloatingButtonAt,
                                                   kFloatingButton);
    Label(button->gameObject(), "Text", "ACCOUNT", 30, {0, 0}, kFloatingButton, Color::White())->SetBold(true);
    // The button is a plain image with a dragger on it and does not go through AddButton, so no
    // click listener is attached here.
    button->gameObject()->AddComponent<UIElementDragger>();
    return f.root;
}

GameObject* BuildGuestAccountUI() {
    auto f = MakeFrame<GuestAccountUI>("GuestAccountUI", kAccountPanel, "ACCOUNT");
    f.ui->_nameText = Label(f.panel, "Name", "", 52, {0, 330}, {760, 90});
    f.ui->_coinText = Label(f.panel, "Coins", "", 36, {0, 250}, {760, 60});
    // Shares its place at (0, 100) with the change password button. ShowUI shows one or the other
    // depending on the e-mail account, so it must run before the panel is seen; as built, both are
    // active and overlap.
    f.ui->_updateInfoButton = AddButton(f.panel, "BtnUpdateInfo", "UPDATE INFO", {0, 100},
                                        Call(f.ui, &GuestAccountUI::ShowUpdateInfoUI))
                                  ->gameObject();
    f.ui->_changePasswordButton = AddButton(f.panel, "BtnChangePassword", "CHANGE PASSWORD", {0, 100},
                                            Call(f.ui, &GuestAccountUI::ShowChangePasswordUI))
                                      ->gameObject();
    AddButton(f.panel, "BtnLinkAccounts", "LINK ACCOUNTS", {0, -60}, Call(f.ui, &GuestAccountUI::ShowLinkAccountUI));
    AddButton(f.panel, "BtnSwitchAccount", "SWITCH ACCOUNT", {0, -220}, Call(f.ui, &GuestAccountUI::SwitchAccount),
              "button_red");
    AddBackButton(f.panel, kAccountPanel, Call(f.ui, &GuestAccountUI::GoBack));
    return f.root;
}

GameObject* BuildChangePasswordUI() {
    auto f = MakeFrame<ChangePasswordUI>("ChangePasswordUI", kPasswordPanel, "");
    // The title and the button's caption are kept in handles because ShowEmailAccount rewrites
    // both for a changed or a forgotten password. The texts given here are just the starting ones.
    f.ui->_logoText = Label(f.panel, "Title", "CHANGE PASSWORD", kTitleSize, {0, 340}, {700, 100});
    f.ui->_logoText->SetBold(true);
    engine::InputField* id = AddField(f.panel, "InputID", "ID", 200);
    // The ID field is built and its handle filled, but it stays hidden; the recovery mail is
    // requested by address.
    id->gameObject()->SetActive(false);
    f.ui->_idInputField = id;
    f.ui->_emailInputField = AddField(f.panel, "InputEmail", "Email", 100);
    Label(f.panel, "Hint", "We send a mail to reset your password", 34, {0, -20}, {760, 70});
    engine::Button* confirm = AddButton(f.panel, "BtnConfirm", "CHANGE PASSWORD", {0, -200},
                                        Call(f.ui, &ChangePasswordUI::Confirm), "button_green");
    f.ui->_buttonText = CaptionOf(confirm);
    AddBackButton(f.panel, kPasswordPanel, Call(f.ui, &ChangePasswordUI::GoBack));
    return f.root;
}

GameObject* BuildLinkAccountUI() {
    auto f = MakeFrame<LinkAccountUI>("LinkAccountUI", kLinkPanel, "LINK ACCOUNTS");
    engine::Button* social = AddButton(f.panel, "BtnSocial", LoginTexts::SocialSignIn, {0, 220},
                                       Call(f.ui, &LinkAccountUI::LinkSocial), "button_blue", kWideButton);
    engine::Button* google = AddButton(f.panel, "BtnGoogle", "SIGN IN WITH GOOGLE", {0, 60},
                                       Call(f.ui, &LinkAccountUI::LinkGoogle), "button_white", kWideButton);
    engine::Button* apple = AddButton(f.panel, "BtnApple", "SIGN IN WITH APPLE", {0, -100},
                                      Call(f.ui, &LinkAccountUI::LinkAppleId), "button_dark", kWideButton);
    AddButton(f.panel, "BtnLinkEmail", "LINK EMAIL", {0, -260}, Call(f.ui, &LinkAccountUI::LinkUserEmail),
              "button_blue", kWideButton);
    // Each provider's button and its caption are kept separately, so ShowUI can work on the object
    // and on its text according to which accounts are linked. The e-mail button keeps no handle.
    f.ui->_socialButton = social->gameObject();
    f.ui->_googleButton = google->gameObject();
    f.ui->_appleButton = apple->gameObject();
    f.ui->_socialText = CaptionOf(social);
    f.ui->_googleText = CaptionOf(google);
    f.ui->_appleText = CaptionOf(apple);
    AddBackButton(f.panel, kLinkPanel, Call(f.ui, &LinkAccountUI::GoBack));
    return f.root;
}

// --- the module's holder ---------------------------------------------------------------------------

GameObject* BuildHolder() {
    // Settings are read when the holder is built, so a change to them made later does not reach a
    // holder that already exists.
    const LoginSetting& setting = LoginSetting::Instance();
    GameObject* root = GameObject::Create(LoginTemplates::HolderTemplate);
    auto* app = root->AddComponent<LoginAppManager>();
    app->_landscapeMode = setting.LandscapeMode;
    auto* layers = root->AddComponent<LoginUIManager>();
    auto* manager = root->AddComponent<LoginManager>();
    // Initial values for the user name and e-mail; no password is set here. The title id and the
    // two template ids go into the recovery mail request.
    manager->_username = setting.SampleUserName;
    manager->_userEmail = setting.SampleEmail;
    manager->_titleId = setting.TitleId;
    manager->_changePasswordTemplateId = setting.ChangePasswordTemplateId;
    manager->_forgotPasswordTemplateId = setting.ForgotPasswordTemplateId;
    auto* audio = root->AddComponent<LoginAudioManager>();
    audio->_audioSource = root->AddComponent<engine::AudioSource>();
    audio->_sfxTapButton = engine::AudioClips::Load("sfx_button_tap");

    GameObject* cameraObject = GameObject::Create("UICamera", root);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->depth = kUiCameraDepth;
    // Clears depth but not colour, so what earlier cameras drew stays visible behind the sign-in
    // panels.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 0;  // it draws the module's canvas only
    cameraObject->transform()->SetPosition({0, 0, -10});
    layers->_cameraUI = camera;

    engine::Canvas* canvas = UiFactory::CreateCanvas("LoginCanvas", 0, 0.5f, root);
    // Screen-space-camera mode needs the camera assigned on the next line. With the camera at z =
    // -10 and a plane distance of 10, the canvas lies at z = 0.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->planeDistance = 10;
    layers->_mainCanvas = canvas;
    layers->_gameRect = canvas->rectTransform();
    // The layers are pushed in order, so the index in _UILayers matches the number in the layer's
    // name.
    for (int i = 0; i < kLayerCount; ++i)
        layers->_UILayers.push_back(UiFactory::CreateStretched("Layer" + std::to_string(i), canvas->gameObject()));

    // Created after the layers, so it is the canvas's last child and lies over whatever panels
    // they hold. Keep this order when adding layers. It starts inactive.
    GameObject* loading = UiFactory::CreateStretched("Loading", canvas->gameObject())->gameObject();
    loading->AddComponent<engine::Image>()->SetColor(kDim);
    Label(loading, "Text", "Loading...", 56, {0, 0}, {800, 120}, Color::White());
    loading->SetActive(false);
    layers->_loading = loading;
    return root;
}

// Registers the panel builders under "folder/name". The names must match the ones the panels are
// opened by, so a new panel needs an entry here as well as a builder.
void RegisterIn(const std::string& folder) {
    struct Entry {
        const char* name;
        GameObject* (*build)();
    };
    static const Entry entries[] = {
        {"LoginUI", BuildLoginUI},         {"EmailLoginUI", BuildEmailLoginUI},
        {"RegisterUI", BuildRegisterUI},   {"NoticeUI", BuildNoticeUI},
        {"ConfirmUI", BuildConfirmUI},     {"MainVantSDKUI", BuildMainVantSDKUI},
        {"GuestAccountUI", BuildGuestAccountUI}, {"ChangePasswordUI", BuildChangePasswordUI},
        {"LinkAccountUI", BuildLinkAccountUI},
    };
    for (const Entry& e : entries) engine::Templates::RegisterIfMissing(folder + "/" + e.name, e.build);
}

}  // namespace

// Both folders get the same builders, so a panel has the same layout whichever folder it is taken
// from. The holder is registered once, under its own name and outside the folders.
void LoginTemplates::Register() {
    RegisterIn(LoginAppManager::PortraitFolder);
    RegisterIn(LoginAppManager::LandscapeFolder);
    engine::Templates::RegisterIfMissing(HolderTemplate, BuildHolder);
}

}  // namespace VantID
