/*
 * Keeps one page of a named set selected and tells the listeners when that changes. Selecting by
 * name ends in SetSelectedIndex, so both ways share its range check and its event.
 */
#include "engine/ui/controller.h"

#include "engine/core/log.h"
#include "engine/ui/component.h"

namespace engine::ui {

Controller::Controller(std::string name, std::vector<std::string> pages, int selected)
    : name_(std::move(name)), pages_(std::move(pages)) {
    // At least one page must exist, so that the fallback index 0 is valid.
    if (pages_.empty()) pages_.push_back("0");
    selected_ = (selected >= 0 && selected < pageCount()) ? selected : 0;
}

std::string Controller::pageName(int index) const {
    // Also serves previousPage() before any change: index -1 gives an empty name.
    if (index < 0 || index >= pageCount()) return {};
    return pages_[static_cast<size_t>(index)];
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        Log::Error("UI controller '" + name_ + "'" +
                   (parent_ ? " of '" + parent_->name() + "'" : std::string()) + ": no page " +
                   std::to_string(index) + " (it has " + std::to_string(pageCount()) + ")");
        return;
    }
    if (index == selected_) return;
    // Both indices are updated before the call, so handlers already read the new state.
    previous_ = selected_;
    selected_ = index;
    EventContext c;
    c.sender = parent_;
    c.data = this;
    onChanged.Call(c);
}

void Controller::SetSelectedPage(const std::string& page) {
    for (int i = 0; i < pageCount(); ++i)
        if (pages_[static_cast<size_t>(i)] == page) {
            SetSelectedIndex(i);
            return;
        }
    Log::Error("UI controller '" + name_ + "': no page named '" + page + "'");
}

}  // namespace engine::ui
