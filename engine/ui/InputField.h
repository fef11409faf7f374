#pragma once
// Single-line text entry. Clicking focuses it (SDL text input starts in window
// mode); typed text is appended, Backspace deletes, Return ends the edit, a
// press elsewhere ends it too. Password content shows asterisks. No IME.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
    GF_COMPONENT(InputField, "Engine.InputField")
public:
    enum class ContentType { Standard, Password, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Name };
    enum class InputType { Standard, Password };

    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    int characterLimit = 0;  // 0 = none
    char asteriskChar = '*';

    Text* textComponent() const;
    void SetTextComponent(Text* t);
    void SetPlaceholder(class Graphic* g);

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Refreshes the label (after a content type change).
    void ForceLabelUpdate();

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Accepts(char32_t cp) const;
    void Append(const std::string& utf8);
    void Backspace();
    void EndEdit();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    InputType inputType_ = InputType::Standard;
    Handle<Text> textComponent_;
    Handle<class Graphic> placeholder_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace engine
