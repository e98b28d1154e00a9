#pragma once
// Text widgets: a plain text field, a rich text field (the text may carry markup; headless it is
// kept as written) and a text input that a test or script can type into.
//
// At most one text input holds the input focus. It gets it from RequestFocus (a button that
// "starts editing") or from a press on the input itself, and loses it to a press anywhere else,
// to another input's RequestFocus, to ClearFocus, or when it is hidden or disposed and the next
// press comes. Each move raises onFocusOut on the input that had it, then onFocusIn on the one
// that takes it. The UI input's press (Input::Press: the window's mouse and fingers, scripts and
// tests alike) moves the focus through TextInput::PressAt; a second finger leaves it alone.
#include <string>

#include "engine/ui/object.h"

namespace engine::ui {

// Where a text sits inside its field; the package names them "left", "center", "right" and
// "top", "middle", "bottom".
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class TextField : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Text;
    TextField() : TextField(ObjectKind::Text) {}

    std::string text() const override { return text_; }
    void SetText(std::string text) override { text_ = std::move(text); }
    // Font by name; empty means the toolkit's default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // The font actually used: the own one, else the default.
    std::string EffectiveFont() const;
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const std::string& color() const { return color_; }
    void SetColor(std::string color) { color_ = std::move(color); }
    TextAlign align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    TextVerticalAlign verticalAlign() const { return valign_; }
    void SetVerticalAlign(TextVerticalAlign align) { valign_ = align; }

  protected:
    explicit TextField(ObjectKind kind) : Object(kind) {}

  private:
    std::string text_;
    std::string font_;
    int fontSize_ = 24;
    std::string color_ = "#000000";
    TextAlign align_ = TextAlign::Left;
    TextVerticalAlign valign_ = TextVerticalAlign::Top;
};

class RichTextField : public TextField {
  public:
    static constexpr ObjectKind kKind = ObjectKind::RichText;
    RichTextField() : TextField(ObjectKind::RichText) {}
};

class TextInput : public TextField {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Input;
    TextInput() : TextField(ObjectKind::Input) {}

    std::string promptText;
    int maxLength = 0;  // characters; 0: no limit
    bool editable = true;
    bool password = false;

    // What typing would do: replaces the text (cut to maxLength characters) and raises onChanged.
    // False when the field is not editable.
    bool TypeText(const std::string& typed);

    EventListener onChanged;
    EventListener onSubmit;
    EventListener onFocusIn;
    EventListener onFocusOut;

    bool focused() const;
    // Takes the focus (the holder before loses it first). False when the input is disposed.
    bool RequestFocus();

    // The input that holds the focus; nullptr when none does.
    static std::shared_ptr<TextInput> Focused();
    // The holder loses the focus; nothing when none holds it.
    static void ClearFocus();
    // What a press on `target` (the hit test's answer; nullptr: off the UI) does to the focus:
    // a press on an editable input, or inside one, gives it the focus; any other press clears it.
    static void PressAt(const ObjectPtr& target);
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine::ui
