// The input focus of the text inputs.
#include "engine/ui/text.h"

#include <memory>

#include "engine/ui/component.h"

namespace engine::ui {
namespace {

// One holder for the whole toolkit, as a touch screen has one keyboard. A handle, so a disposed
// or destroyed input simply stops holding it.
std::weak_ptr<TextInput>& Holder() {
    static std::weak_ptr<TextInput> holder;
    return holder;
}

void Raise(TextInput& input, EventListener TextInput::*event) {
    EventContext c;
    c.sender = &input;
    c.initiator = &input;
    (input.*event).Call(c);
}

}  // namespace

bool TextInput::focused() const {
    auto holder = Holder().lock();
    return holder.get() == this;
}

std::shared_ptr<TextInput> TextInput::Focused() {
    auto holder = Holder().lock();
    if (holder && holder->isDisposed()) {
        Holder().reset();
        return nullptr;
    }
    return holder;
}

void TextInput::ClearFocus() {
    auto holder = Focused();
    Holder().reset();
    if (holder) Raise(*holder, &TextInput::onFocusOut);
}

bool TextInput::RequestFocus() {
    if (isDisposed()) return false;
    auto self = std::static_pointer_cast<TextInput>(weak_from_this().lock());
    if (!self) return false;
    if (Focused() == self) return true;
    ClearFocus();
    // A focus-out handler may have moved the focus elsewhere or disposed this input.
    if (isDisposed() || Focused()) return false;
    Holder() = self;
    Raise(*this, &TextInput::onFocusIn);
    return true;
}

void TextInput::PressAt(const ObjectPtr& target) {
    for (Object* o = target.get(); o; o = o->parent()) {
        auto* input = dynamic_cast<TextInput*>(o);
        if (input && input->editable && !input->isDisposed()) {
            input->RequestFocus();
            return;
        }
    }
    ClearFocus();
}

}  // namespace engine::ui
