/*
 * Runs a clock over sorted labels and calls their hooks. Play resets the clock and registers with
 * the root, Advance moves time on and fires the labels passed, and the completion action runs
 * after the last pass. Hooks may call Play or Stop; both change playId_, by which the code further
 * up the stack sees that its play is over and returns.
 */
#include "engine/ui/transition.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/root.h"

namespace engine::ui {

Transition::Transition(std::string name, float duration, std::vector<Label> labels)
    : name_(std::move(name)),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0),
      labels_(std::move(labels)) {
    // Stable, so labels with equal times fire in the order given.
    std::stable_sort(labels_.begin(), labels_.end(),
                     [](const Label& a, const Label& b) { return a.time < b.time; });
}

float Transition::LabelTime(const std::string& label) const {
    for (const auto& l : labels_)
        if (l.name == label) return l.time;
    return -1;
}

void Transition::Play(std::function<void()> onComplete) { Play(1, 0, std::move(onComplete)); }

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    playing_ = true;
    // A delay is negative elapsed time: 0.5 starts the clock at -0.5, and labels wait until it
    // reaches 0.
    elapsed_ = (std::isfinite(delay) && delay > 0) ? -static_cast<double>(delay) : 0.0;
    // Zero counts as one pass. A negative count stays as it is, since Advance lowers only positive
    // ones, and so loops forever.
    timesLeft_ = times == 0 ? 1 : times;
    ++playCount_;
    ++playId_;
    if (Root* root = Root::TryGet()) root->TrackTransition(shared_from_this());
    if (elapsed_ >= 0) FireLabels(0, 0, true);
}

void Transition::Stop(bool processCallback) {
    if (!playing_) return;
    playing_ = false;
    ++playId_;
    // Moved out before the call, so an action that calls Play again does not lose the new action
    // it sets.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && done) done();
}

void Transition::SetHook(const std::string& label, std::function<void()> hook) {
    for (auto& h : hooks_)
        if (h.first == label) {
            h.second = std::move(hook);
            return;
        }
    hooks_.emplace_back(label, std::move(hook));
}

void Transition::RunHook(const std::string& label) {
    for (auto& h : hooks_)
        if (h.first == label && h.second) {
            auto fn = h.second;  // the hook may replace itself
            fn();
            return;
        }
}

// The start is normally excluded: with steps 0 to 0.1 and 0.1 to 0.2, a label at 0.1 fires in the
// first only. includeFrom is for labels at time 0, which no earlier step could have fired.
void Transition::FireLabels(double from, double to, bool includeFrom) {
    const uint64_t id = playId_;
    for (size_t i = 0; i < labels_.size(); ++i) {
        const double t = labels_[i].time;
        const bool inside = includeFrom ? (t >= from && t <= to) : (t > from && t <= to);
        if (!inside) continue;
        const std::string label = labels_[i].name;
        RunHook(label);
        if (id != playId_ || !playing_) return;  // the hook stopped or restarted the play
    }
}

void Transition::Advance(float seconds) {
    if (!playing_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    const uint64_t id = playId_;
    double before = elapsed_;
    elapsed_ += static_cast<double>(seconds) * timeScale;
    if (before < 0) {
        if (elapsed_ < 0) return;
        FireLabels(0, 0, true);  // the delay is over
        if (id != playId_ || !playing_) return;
        before = 0;
    }
    FireLabels(before, std::min(elapsed_, static_cast<double>(duration_)), false);
    if (id != playId_ || !playing_) return;
    if (elapsed_ < duration_) return;
    if (timesLeft_ > 0) --timesLeft_;
    if (timesLeft_ != 0) {
        // Time beyond the end is dropped: with duration 1, reaching 1.2 restarts at 0, not 0.2.
        // One call ends at most one pass.
        elapsed_ = 0;
        FireLabels(0, 0, true);
        return;
    }
    playing_ = false;
    elapsed_ = duration_;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

}  // namespace engine::ui
