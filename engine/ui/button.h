#pragma once
// A button: a component that takes touches over its whole rectangle. Its title goes to the child
// named "title" and its icon to the child named "icon", when it has them. A check button flips
// its selected state on every click, before the click handlers run.
#include <string>

#include "engine/ui/component.h"

namespace engine::ui {

class Button : public Component {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Button;
    enum class Mode { Common, Check };

    Button();

    std::string title() const;
    void SetTitle(std::string title);
    std::string text() const override { return title(); }
    void SetText(std::string text) override { SetTitle(std::move(text)); }
    std::string icon() const override;
    void SetIcon(std::string url) override;

    bool selected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }
    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    bool changeStateOnClick = true;

    // The title child's text colour and size (the package's "textColor" and "fontSize").
    void SetTitleLook(const std::string& color, int fontSize);

  private:
    std::string title_;
    std::string icon_;
    bool selected_ = false;
    Mode mode_ = Mode::Common;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine::ui
