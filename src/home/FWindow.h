#pragma once
// A toolkit window whose show and hide animations are supplied by its owner. Showing it also puts
// up the toolkit's modal-wait indicator when one is configured; closing that is left to the owner.
#include <functional>

#include "engine/ui/window.h"

class FWindow : public engine::ui::Window {
  public:
    std::function<void()> showAnimCall;
    std::function<void()> hideAnimCall;

  protected:
    void DoShowAnimation() override;
    // Replaces the toolkit's hide: hideAnimCall ends with HideImmediately when it is done.
    void DoHideAnimation() override;
};
