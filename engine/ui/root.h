#pragma once
// The UI root: the top component that every shown object sits under, the screen and its content
// scale (a design size matched by width or height), the hit test that finds the object a touch
// lands on, the touch input, and the per-engine state of the toolkit (packages, fonts, playing
// transitions, a running input script). It is made on first use and torn down with the engine.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/component.h"
#include "engine/ui/config.h"
#include "engine/ui/fonts.h"
#include "engine/ui/input.h"
#include "engine/ui/package.h"

namespace engine::ui {

class ScriptRunner;

enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

class Root {
  public:
    static Root& Get();  // needs an engine
    static bool Exists();
    // The root, made when an engine runs; nullptr without one or while it is torn down.
    static Root* TryGet();

    const ComponentPtr& root() const { return root_; }
    float width() const { return root_->width(); }
    float height() const { return root_->height(); }

    // The screen in pixels (headless default: 1080 × 1920).
    void SetScreenSize(float width, float height);
    Vector2 screenSize() const { return screen_; }
    // Scales the root so that a design of designWidth × designHeight fits the screen: matching
    // width or height takes the smaller of the two ratios, so the whole design stays visible.
    void SetContentScaleFactor(int designWidth, int designHeight,
                               ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);
    float contentScale() const { return scale_; }
    Vector2 ScreenToRoot(Vector2 screen) const { return {screen.x / scale_, screen.y / scale_}; }
    Vector2 RootToScreen(Vector2 root) const { return root * scale_; }
    // Between screen pixels (origin top left, y down) and the root object's local coordinates
    // (design pixels, the coordinates of everything placed directly on the root). The world side
    // of "UI over world objects" lives in engine/render (WorldToUIRoot).
    Vector2 ScreenToLocal(Vector2 screen) const { return root_->GlobalToLocal(screen); }
    Vector2 LocalToScreen(Vector2 local) const { return root_->LocalToGlobal(local); }

    // The topmost touchable object shown at a screen point (nullptr: nothing of the UI).
    ObjectPtr HitTest(Vector2 screen) const;
    bool IsOnUI(Vector2 screen) const { return HitTest(screen) != nullptr; }
    // Whether the current (or last) touch began on the UI.
    bool IsTouchOnUI() const { return input_.IsTouchOnUI(); }

    // "Layer/Panel/Child", or a path whose first part is found anywhere below the root (the
    // shown object first): the object a script names.
    ObjectPtr FindByPath(std::string_view path) const;

    Input& input() { return input_; }
    Packages& packages() { return packages_; }
    Fonts& fonts() { return fonts_; }
    UIConfig& config() { return config_; }

    // The modal-wait indicator: the component of UIConfig::globalModalWaiting, made on first use,
    // over everything at full screen and taking the touches. Nothing when none is configured or
    // it cannot be made (logged).
    void ShowModalWait();
    void CloseModalWait();
    bool modalWaiting() const;

    // Playing transitions advance once per frame.
    void TrackTransition(const std::shared_ptr<Transition>& transition);
    size_t PlayingTransitionCount() const;

    // Input scripts (see script.h).
    bool RunScript(std::string_view text, const std::string& name);
    ScriptRunner* script() const { return script_.get(); }

    ~Root();

  private:
    Root();
    void Resize();
    void TickTransitions();
    void TickScript();

    ComponentPtr root_;
    Vector2 screen_{1080, 1920};
    Vector2 design_{0, 0};
    ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
    float scale_ = 1;
    Input input_;
    Packages packages_;
    Fonts fonts_;
    UIConfig config_;
    ObjectPtr modalWaitPane_;
    std::vector<std::weak_ptr<Transition>> playing_;
    std::unique_ptr<ScriptRunner> script_;
    std::vector<uint64_t> hooks_;
};

}  // namespace engine::ui
