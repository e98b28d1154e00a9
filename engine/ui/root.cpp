/*
 * Keeps one UI root per engine and drives the toolkit from it. Get() builds the root on first use
 * and registers its teardown with the engine; the constructor hooks two frame phases, Poll for the
 * input script and Tween for the transitions. Screen size and design size meet in Resize(), whose
 * scale converts screen points before the hit test walks the object tree. Name lookup searches the
 * same tree, which is how scripts find their targets.
 */
#include "engine/ui/root.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/pointer.h"
#include "engine/ui/list.h"
#include "engine/ui/script.h"

namespace engine::ui {
namespace {

std::unique_ptr<Root> gRoot;
// Set while the root is destroyed. unique_ptr::reset() empties gRoot before it runs the
// destructor, so without this flag a Get() from teardown code would build a second root.
bool gTearingDown = false;

// The deepest touchable object shown at `p` (in the coordinates of o's parent content).
Object* HitIn(Object* o, Vector2 p) {
    // Returning before the children are looked at takes the whole subtree of a hidden or
    // untouchable component out of the hit test.
    if (!o->IsDisplayed() || !o->touchable()) return nullptr;
    const Vector2 scale = o->scale();
    if (scale.x == 0 || scale.y == 0) return nullptr;
    // Undoes position, then scale: with p.x 130, x 100 and scale 2 the local x is 15. A zero scale
    // has to be ruled out first because of the division.
    const Vector2 local{(p.x - o->x()) / scale.x, (p.y - o->y()) / scale.y};
    // The far edges are excluded, so two objects placed side by side never both claim the shared
    // edge.
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < o->width() && local.y < o->height();
    if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->scrollPane() && !inside) return nullptr;  // a scroll view clips its content
        const Vector2 inner = local - c->ContentOrigin();
        const auto& kids = c->children();
        // Walks from the last child to the first, so a later sibling wins over an earlier one.
        // Without a scroll pane, children that reach outside their parent can still be hit.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Object* hit = HitIn(it->get(), inner)) return hit;
        // The component itself is hit only when none of its children is, and only when opaque;
        // otherwise the search goes on with what lies behind it.
        return c->opaque() && inside ? c : nullptr;
    }
    if (o->kind() == ObjectKind::Group) return nullptr;
    return inside ? o : nullptr;
}

}  // namespace

Root& Root::Get() {
    if (!gRoot) {
        if (!Engine::Exists()) throw std::logic_error("the UI needs an engine");
        if (gTearingDown) throw std::logic_error("the UI is being torn down");
        gRoot.reset(new Root());
        Engine::AtReset([] {
            gTearingDown = true;
            gRoot.reset();
            gTearingDown = false;
        });
    }
    return *gRoot;
}

bool Root::Exists() { return gRoot != nullptr && !gTearingDown; }

// Unlike Exists(), this makes the root when there is none yet, and unlike Get() it does not throw
// for a missing engine or a teardown.
Root* Root::TryGet() {
    if (gTearingDown || !Engine::Exists()) return nullptr;
    return &Get();
}

Root::Root() : root_(std::make_shared<Component>()) {
    root_->SetName("GRoot");
    Resize();
    auto& eng = Engine::Current();
    // The hooks capture this, so their ids are kept for the destructor to remove them.
    hooks_.push_back(eng.AddFrameHook(FramePhase::Poll, [this] { TickScript(); }));
    hooks_.push_back(eng.AddFrameHook(FramePhase::Tween, [this] { TickTransitions(); }));
    ::engine::Input::Track();  // the world pointer follows the frames before the first touch
}

Root::~Root() {
    if (Engine::Exists())
        for (auto id : hooks_) Engine::Current().RemoveFrameHook(id);
    script_.reset();
    for (auto& w : playing_)
        if (auto t = w.lock()) {
            // Transitions are held weakly and may outlive the root, so the back pointer is cleared
            // before they are stopped.
            t->trackedBy_ = nullptr;
            t->Stop();
        }
    playing_.clear();
    root_->Dispose();
    if (modalWaitPane_) modalWaitPane_->Dispose();
    packages_.Clear();
    fonts_.Clear();
}

void Root::SetScreenSize(float width, float height) {
    screen_ = {std::max(1.0f, width), std::max(1.0f, height)};
    Resize();
}

void Root::SetContentScaleFactor(int designWidth, int designHeight, ScreenMatchMode mode) {
    design_ = {static_cast<float>(std::max(0, designWidth)), static_cast<float>(std::max(0, designHeight))};
    mode_ = mode;
    Resize();
}

// Derives scale and root size from the screen. A 540 × 1200 screen with a 1080 × 1920 design gives
// ratios 0.5 and 0.625; the smaller, 0.5, makes the root 1080 × 2400, so the whole design fits. If
// either design side is 0, the scale stays 1.
void Root::Resize() {
    float s = 1;
    if (design_.x > 0 && design_.y > 0) {
        const float sx = screen_.x / design_.x, sy = screen_.y / design_.y;
        switch (mode_) {
            case ScreenMatchMode::MatchWidthOrHeight:
                s = std::min(sx, sy);
                break;
            case ScreenMatchMode::MatchWidth:
                s = sx;
                break;
            case ScreenMatchMode::MatchHeight:
                s = sy;
                break;
        }
    }
    scale_ = s > 0 ? s : 1;
    root_->SetSize(screen_.x / scale_, screen_.y / scale_);
}

ObjectPtr Root::HitTest(Vector2 screen) const {
    Object* hit = HitIn(root_.get(), ScreenToRoot(screen));
    // A hit on the bare root counts as no hit, so empty screen is not taken for UI.
    if (!hit || hit == root_.get()) return nullptr;
    return hit->shared_from_this();
}

ObjectPtr Root::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    // A path that resolves from the root wins at once, even if its object is hidden; the search
    // below runs only when this fails.
    if (ObjectPtr direct = root_->GetChildByPath(path)) return direct;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Breadth first: the shallowest match, preferring one that is shown.
    ObjectPtr fallback;
    std::deque<ObjectPtr> queue{root_};
    while (!queue.empty()) {
        ObjectPtr o = queue.front();
        queue.pop_front();
        auto* c = dynamic_cast<Component*>(o.get());
        if (!c) continue;
        for (const auto& child : c->children()) {
            if (child->name() == first) {
                ObjectPtr found = child;
                if (!rest.empty()) {
                    auto* cc = dynamic_cast<Component*>(child.get());
                    found = cc ? cc->GetChildByPath(rest) : nullptr;
                }
                if (found) {
                    if (found->IsVisibleInHierarchy()) return found;
                    // Only the first hidden match is remembered, and it is returned only if no
                    // shown one turns up.
                    if (!fallback) fallback = found;
                }
            }
            queue.push_back(child);
        }
    }
    return fallback;
}

void Root::ShowModalWait() {
    if (config_.globalModalWaiting.empty()) return;
    if (!modalWaitPane_ || modalWaitPane_->isDisposed()) {
        modalWaitPane_ = packages_.CreateObjectFromURL(config_.globalModalWaiting);
        if (!modalWaitPane_) return;
        modalWaitPane_->SetName("ModalWait");
        // Above every layer and window, so nothing under it can be touched while it shows.
        modalWaitPane_->SetSortingOrder(std::numeric_limits<int>::max());
        if (auto* c = dynamic_cast<Component*>(modalWaitPane_.get())) c->SetOpaque(true);
    }
    modalWaitPane_->MakeFullScreen();
    root_->AddChild(modalWaitPane_);
}

void Root::CloseModalWait() {
    // Only detaches the pane; it is kept, and the next ShowModalWait() reuses it.
    if (modalWaitPane_) modalWaitPane_->RemoveFromParent();
}

bool Root::modalWaiting() const { return modalWaitPane_ && modalWaitPane_->parent() == root_.get(); }

void Root::TrackTransition(const std::shared_ptr<Transition>& transition) {
    // A second entry in the list would advance the transition twice per frame.
    if (transition->trackedBy_ == this) return;
    transition->trackedBy_ = this;
    playing_.push_back(transition);
}

size_t Root::PlayingTransitionCount() const {
    size_t n = 0;
    for (auto& w : playing_)
        if (auto t = w.lock(); t && t->playing()) ++n;
    return n;
}

void Root::TickTransitions() {
    // Cleanup happens only here, so a transition stopped and played again between two ticks keeps
    // its single entry.
    std::erase_if(playing_, [](const std::weak_ptr<Transition>& w) {
        auto t = w.lock();
        if (t && t->playing()) return false;
        if (t) t->trackedBy_ = nullptr;
        return true;
    });
    if (playing_.empty()) return;
    auto& clock = Engine::Current().clock();
    const float scaled = clock.DeltaTime(), real = clock.UnscaledDeltaTime();
    // Hooks may start transitions (appended, first advanced next frame) or stop them; nothing
    // leaves the list before the next tick.
    for (size_t i = 0, n = playing_.size(); i < n; ++i)
        if (auto t = playing_[i].lock()) t->Advance(t->ignoreEngineTimeScale ? real : scaled);
}

bool Root::RunScript(std::string_view text, const std::string& name) {
    auto steps = ScriptRunner::Parse(text, name);
    // A script that does not parse leaves the one already running in place.
    if (!steps) return false;
    script_ = std::make_unique<ScriptRunner>(std::move(*steps), name);
    return true;
}

void Root::TickScript() {
    if (script_) script_->Tick();
}

}  // namespace engine::ui
