#pragma once
// A progress bar: a component with a value between a minimum and a maximum. The value is kept as
// set; percent() is clamped to 0..1.
#include "engine/ui/component.h"

namespace engine::ui {

class ProgressBar : public Component {
  public:
    static constexpr ObjectKind kKind = ObjectKind::ProgressBar;
    ProgressBar() : Component(ObjectKind::ProgressBar) {}

    double min() const { return min_; }
    double max() const { return max_; }
    void SetMin(double v) { min_ = v; }
    void SetMax(double v) { max_ = v; }
    double value() const { return value_; }
    void SetValue(double v) { value_ = v; }
    double percent() const;

  private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

}  // namespace engine::ui
