#pragma once
// A controller: named pages of a component, one of them selected. Display gears of the children
// follow it; changing the page raises onChanged (context data: the Controller*).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/event.h"

namespace engine::ui {

class Component;

class Controller : public std::enable_shared_from_this<Controller> {
  public:
    Controller(std::string name, std::vector<std::string> pages, int selected = 0);

    const std::string& name() const { return name_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<std::string>& pages() const { return pages_; }
    std::string pageName(int index) const;

    int selectedIndex() const { return selected_; }
    // An index outside the pages is logged and ignored; the same index changes nothing.
    void SetSelectedIndex(int index);
    std::string selectedPage() const { return pageName(selected_); }
    void SetSelectedPage(const std::string& page);
    // The page before the last change (-1 before any change).
    int previousIndex() const { return previous_; }
    std::string previousPage() const { return pageName(previous_); }

    Component* parent() const { return parent_; }
    void SetParent(Component* parent) { parent_ = parent; }

    EventListener onChanged;

  private:
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    Component* parent_ = nullptr;
};

}  // namespace engine::ui
