// The small widgets: buttons, text fields, pictures and progress bars.
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/package.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"

namespace engine::ui {

// ---- Button

Button::Button() : Component(ObjectKind::Button) { SetOpaque(true); }

// A child named "title" is the source of truth; the stored string answers only when there is none.
std::string Button::title() const {
    if (auto t = GetChild("title")) return t->text();
    return title_;
}

void Button::SetTitle(std::string title) {
    // The child gets a copy first, because the next line moves the string away.
    if (auto t = GetChild("title")) t->SetText(title);
    title_ = std::move(title);
}

std::string Button::icon() const {
    if (auto t = GetChild("icon")) return t->icon();
    return icon_;
}

void Button::SetIcon(std::string url) {
    if (auto t = GetChild("icon")) t->SetIcon(url);
    icon_ = std::move(url);
}

// An empty color or a size of 0 or less leaves that setting alone. Nothing happens when the
// "title" child is absent or not a text field.
void Button::SetTitleLook(const std::string& color, int fontSize) {
    auto t = std::dynamic_pointer_cast<TextField>(GetChild("title"));
    if (!t) return;
    if (!color.empty()) t->SetColor(color);
    if (fontSize > 0) t->SetFontSize(fontSize);
}

// ---- Text

std::string TextField::EffectiveFont() const {
    if (!font_.empty()) return font_;
    return Root::Exists() ? Root::Get().fonts().defaultFont() : std::string();
}

bool TextInput::TypeText(const std::string& typed) {
    if (!editable || isDisposed()) return false;
    std::string t = typed;
    if (maxLength > 0) {
        // Cut at a character boundary (UTF-8 lead bytes are not 10xxxxxx).
        int chars = 0;
        // With maxLength 2, "aéb" (4 bytes) stops at i = 3, the lead byte of "b", which keeps both
        // bytes of "é".
        size_t i = 0;
        for (; i < t.size(); ++i) {
            if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) {
                if (chars == maxLength) break;
                ++chars;
            }
        }
        t.resize(i);
    }
    SetText(t);
    EventContext c;
    c.sender = this;
    onChanged.Call(c);
    return true;
}

// ---- Loader

Loader::~Loader() = default;

void Loader::ClearContent() {
    if (content_) content_->Dispose();
    content_.reset();
    resolved_ = false;
}

// Setting the same URL again keeps the loaded content. An empty URL always goes through, as it
// must also clear an external texture, which leaves url_ empty.
void Loader::SetUrl(std::string url) {
    if (url == url_ && !url.empty()) return;
    ClearContent();
    url_ = std::move(url);
    external_.clear();
    if (url_.empty() || !Root::Exists()) return;
    auto& packages = Root::Get().packages();
    const Package* pkg = nullptr;
    const PackageItem* item = packages.ItemByURL(url_, &pkg);
    if (!item) return;
    // Set for an item of any kind, while content is created only for component kinds. Without a
    // root the URL is kept but stays unresolved.
    resolved_ = true;
    if (IsComponentKind(item->kind)) content_ = packages.CreateObjectFromURL(url_);
}

void Loader::SetExternalTexture(std::string name) {
    ClearContent();
    // Cleared so that a later SetUrl with the former URL loads it again instead of returning
    // early.
    url_.clear();
    external_ = std::move(name);
}

void Loader::Dispose() {
    if (isDisposed()) return;
    // The loader disposes the content it created before itself; the check above makes a second
    // call harmless.
    ClearContent();
    Object::Dispose();
}

void Graph::Dispose() {
    if (isDisposed()) return;
    if (native_) native_->Dispose();
    native_.reset();
    Object::Dispose();
}

// ---- ProgressBar

double ProgressBar::percent() const {
    // Also avoids dividing by zero on an empty range. With min 20, max 120 and value 45 the result
    // is 0.25.
    if (!(max_ > min_)) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

}  // namespace engine::ui
