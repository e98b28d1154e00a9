#pragma once
// A transition: a named timeline of a component with a duration and labelled moments. Headless
// it animates nothing; it keeps time, runs the hooks set on its labels as the time passes them,
// and calls its completion action at the end. The UI root advances playing transitions once per
// frame in the engine's tween phase, by the frame's game time (or real time when asked).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {

class Component;
class Root;

class Transition : public std::enable_shared_from_this<Transition> {
  public:
    struct Label {
        std::string name;
        float time = 0;
    };
    Transition(std::string name, float duration, std::vector<Label> labels = {});

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    const std::vector<Label>& labels() const { return labels_; }
    float LabelTime(const std::string& label) const;  // -1 for an unknown label

    // Plays from the start (a transition already playing starts over). times < 0 loops forever.
    void Play(std::function<void()> onComplete = {});
    void Play(int times, float delay, std::function<void()> onComplete = {});
    // Ends the play; the completion action runs only when asked.
    void Stop(bool processCallback = false);
    bool playing() const { return playing_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    int playCount() const { return playCount_; }  // how many times Play was called

    // The hook runs each time the play passes the label (replaces an earlier hook of that label).
    void SetHook(const std::string& label, std::function<void()> hook);
    void ClearHooks() { hooks_.clear(); }

    bool ignoreEngineTimeScale = false;
    float timeScale = 1;

    // One step of `seconds` (the root calls this every frame while playing).
    void Advance(float seconds);

    Component* owner() const { return owner_; }
    void SetOwner(Component* owner) { owner_ = owner; }

  private:
    friend class Root;
    void FireLabels(double from, double to, bool includeFrom);
    void RunHook(const std::string& label);

    std::string name_;
    float duration_ = 0;
    std::vector<Label> labels_;  // sorted by time
    std::vector<std::pair<std::string, std::function<void()>>> hooks_;
    std::function<void()> onComplete_;
    bool playing_ = false;
    double elapsed_ = 0;  // double: frame steps add up without drift
    int timesLeft_ = 0;
    int playCount_ = 0;
    uint64_t playId_ = 0;
    Component* owner_ = nullptr;
    // The root whose list of playing transitions holds this one, so that a replay needs no search.
    const Root* trackedBy_ = nullptr;
};

}  // namespace engine::ui
