/*
 * Owns the root objects and runs the frame phases over them and their components. Registering puts
 * a component into the pending starts and into one list per hook it has; the passes then walk
 * those lists by index. The lists hold raw pointers, so a component that leaves blanks its slot,
 * and the gaps close only when no pass is running. Loads and destroys are queued and drained in
 * their own phases, each working on a batch moved out of its member so that the code it calls can
 * queue more.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {
World* gWorld = nullptr;

// Exceptions stop here, so one failing hook does not keep the rest of the pass from running. The
// component must still be alive after fn returns, as the log line reads its object's name.
template <class Fn>
void Guarded(const char* what, Component& c, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of a component on " + c.gameObject().name() +
                   " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of a component on " + c.gameObject().name() + " failed");
    }
}
}  // namespace

World::World() { gWorld = this; }

// Calls can nest, for instance when a destroy inside RunDestroys leads to another sweep. Only the
// outermost call finds the flag unset, and it alone erases, so roots_ does not shrink under an
// outer caller.
template <class F>
void World::SweepingRoots(F&& run) {
    const bool outer = !sweepingRoots_;
    sweepingRoots_ = true;
    run();
    if (!outer) return;
    sweepingRoots_ = false;
    std::erase_if(roots_, [](const std::shared_ptr<GameObject>& r) { return r->destroyed_; });
}

World::~World() {
    SweepingRoots([this] {
        // The copy holds a reference to each root and keeps the loop valid if destroying one
        // changes roots_.
        auto roots = roots_;
        for (auto& r : roots) r->DestroyNow();
    });
    roots_.clear();
    // Components someone still holds outlive the lists: they must not reach back into them.
    for (auto& list : hookLists_)
        for (Component* c : list.items)
            if (c) {
                c->world_ = nullptr;
                for (auto& slot : c->hookSlot_) slot = Component::kNoSlot;
            }
    // The constructor lets a newer world take over gWorld; the older one must not clear it then.
    if (gWorld == this) gWorld = nullptr;
}

World& World::Current() {
    if (!gWorld) throw std::logic_error("no engine world");
    return *gWorld;
}
bool World::Exists() { return gWorld != nullptr; }

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}
bool World::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // Nobody waits on this operation; it only gives the queue entry the same shape as an async
    // load.
    pendingLoads_.push_back({name, AsyncOperation{}});
    return true;
}

AsyncOperation World::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return op;  // never completes, as a missing scene would
    }
    pendingLoads_.push_back({name, op});
    return op;
}

void World::RunPendingLoads() {
    // A builder that requests another scene adds to the emptied member, so that load runs in the
    // next call and not in this loop.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    // A builder that fails fails its own load only: every queued load completes.
    for (auto& l : loads) l.op.Complete(LoadNow(l.name));
}

void World::DestroySceneObjects() {
    SweepingRoots([this] {
        auto roots = roots_;
        for (auto& r : roots)
            if (!r->persistent_) r->DestroyNow();
    });
}

// Old objects go before the builder runs, so the two scenes' non-persistent roots do not mix. The
// active name and the load count change even when the builder then throws.
bool World::LoadNow(const std::string& name) {
    try {
        DestroySceneObjects();
        activeScene_ = name;
        ++sceneLoads_;
        auto it = scenes_.find(name);
        if (it == scenes_.end()) return false;
        it->second();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Building scene " + name + " failed: " + e.what());
    } catch (...) {
        Log::Error("Building scene " + name + " failed with an unknown exception");
    }
    return false;
}

// Visits parents before children. Children are copied after f has run on their parent, so ones it
// adds there are visited too, while new roots are not.
void World::ForEachObject(const std::function<void(GameObject&)>& f) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        f(o);
        auto kids = o.children();
        for (auto& k : kids) walk(*k);
    };
    auto roots = roots_;
    for (auto& r : roots) walk(*r);
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    // The walk cannot stop early, so the test on found keeps the first match.
    ForEachObject([&](GameObject& o) {
        if (!found && !o.IsDestroyed() && o.name() == name) found = &o;
    });
    return found;
}

size_t World::ObjectCount() const {
    size_t n = 0;
    ForEachObject([&](GameObject&) { ++n; });
    return n;
}

void World::AddRoot(std::shared_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }

std::shared_ptr<GameObject> World::RemoveRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == obj; });
    if (it == roots_.end()) return nullptr;
    // Taken before the erase, which could otherwise drop the last reference to the object.
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

void World::RegisterComponent(const std::shared_ptr<Component>& c) {
    pendingStart_.push_back(c);
    for (int h = 0; h < Component::kHookCount; ++h) {
        // Bit h of the mask stands for list h: a mask of 5 (binary 101) enters lists 0 and 2. A
        // component with no bit set keeps world_ unset, and UnregisterComponent returns at once
        // for it.
        if (!(c->hooks_ & (1u << h))) continue;
        auto& list = hookLists_[h];
        c->hookSlot_[h] = static_cast<uint32_t>(list.items.size());
        list.items.push_back(c.get());
        c->world_ = this;
    }
}

void World::UnregisterComponent(Component& c) {
    if (c.world_ != this) return;
    for (int h = 0; h < Component::kHookCount; ++h) {
        uint32_t& slot = c.hookSlot_[h];
        if (slot == Component::kNoSlot) continue;
        auto& list = hookLists_[h];
        if (slot < list.items.size() && list.items[slot] == &c) {
            // Blanked, not erased: erasing would shift later entries under a running pass and make
            // their stored slots wrong.
            list.items[slot] = nullptr;
            ++list.holes;
        }
        slot = Component::kNoSlot;
    }
    c.world_ = nullptr;
}

void World::KeepUntilPassEnds(std::shared_ptr<void> p) {
    if (p) keptForPass_.push_back(std::move(p));
}

size_t World::HookedCount(int hook) const {
    if (hook < 0 || hook >= Component::kHookCount) return 0;
    const auto& list = hookLists_[hook];
    return list.items.size() - list.holes;
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], B's slot goes from 2
// to 1 and the size to 2. Must not run during a pass, whose index would then skip entries.
void World::CompactHookLists() {
    for (int h = 0; h < Component::kHookCount; ++h) {
        auto& list = hookLists_[h];
        if (list.holes == 0) continue;
        size_t out = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->hookSlot_[h] = static_cast<uint32_t>(out);
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.holes = 0;
    }
}

void World::QueueDestroy(GameObject* obj) { destroyQueue_.push_back(obj->weak_from_this()); }

template <class F>
void World::RunPass(HookList& list, F&& f) {
    // The list as it stands: components added during the pass wait for the next frame. Nothing
    // shrinks it before the pass ends; a component destroyed meanwhile leaves a hole.
    const size_t n = list.items.size();
    ++passDepth_;
    for (size_t i = 0; i < n; ++i) {
        // Read by index each time, since a hook that adds a component can make the vector
        // reallocate.
        Component* c = list.items[i];
        if (!c || !c->IsActiveAndEnabled()) continue;
        f(*c);
    }
    if (--passDepth_ == 0 && !keptForPass_.empty()) {
        // Moved to a local first, so destructors that run at the end of this block find the member
        // already empty.
        auto kept = std::move(keptForPass_);
        keptForPass_.clear();
    }
}

void World::RunStarts() {
    // Repeats until nothing is pending, so components created by a Start are started in the same
    // call.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            if (!c || c->IsDestroyed() || c->started_) continue;
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            Guarded("Start", *c, [&] { c->Start(); });
        }
    }
}

void World::RunFixedUpdates() {
    RunPass(hookLists_[Component::kFixedUpdateHook],
            [](Component& c) { Guarded("FixedUpdate", c, [&] { c.FixedUpdate(); }); });
}

void World::RunUpdates() {
    RunPass(hookLists_[Component::kUpdateHook], [](Component& c) {
        if (c.started_) Guarded("Update", c, [&] { c.Update(); });
    });
}

void World::RunLateUpdates() {
    RunPass(hookLists_[Component::kLateUpdateHook], [](Component& c) {
        if (c.started_) Guarded("LateUpdate", c, [&] { c.LateUpdate(); });
    });
}

void World::RunDestroys() {
    if (!destroyQueue_.empty())
        SweepingRoots([this] {
            // Destroying an object may queue others; they go in this same sweep.
            while (!destroyQueue_.empty()) {
                auto q = std::move(destroyQueue_);
                destroyQueue_.clear();
                for (auto& w : q)
                    if (auto o = w.lock()) o->DestroyNow();
            }
        });
    // Runs even when no destroy was queued, because components can also leave holes by being
    // removed on their own.
    if (passDepth_ == 0) CompactHookLists();
}

}  // namespace engine
