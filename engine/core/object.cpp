/*
 * Runs the life of scene objects and components: creation, attachment, activity, reparenting and
 * destruction. A parent's child list or the world's root list holds the owning pointer, while the
 * parent link is a plain pointer that must be kept in step with it. Activity is cached per object
 * and pushed down the tree on each change. Destroy only marks and queues an object; DestroyNow
 * later takes the subtree apart. Exceptions from Awake, OnDestroy and activity hooks are logged,
 * so one failing component does not stop the others.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

ObjectRef::ObjectRef(GameObject* obj) {
    if (!obj) return;
    obj_ = obj->weak_from_this();
    // An object no shared pointer owns yet, or one already being freed, gives an empty handle;
    // get() depends on raw_ being set whenever the weak reference is live.
    if (!obj_.expired()) raw_ = obj;
}

// Keeps the object's memory alive for the caller, but still refuses one whose destruction is only
// pending.
std::shared_ptr<GameObject> ObjectRef::lock() const {
    auto sp = obj_.lock();
    if (!sp || sp->IsDestroyed()) return nullptr;
    return sp;
}

Component::~Component() {
    if (world_) world_->UnregisterComponent(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::IsActiveAndEnabled() const {
    // destroyed_ is tested before owner_ is followed, because a destroyed component can be kept
    // alive longer than its object.
    return enabled && !destroyed_ && owner_ && !owner_->IsDestroyed() && owner_->activeInHierarchy_;
}

// Has no effect before the component is attached, so Awake is the earliest useful place to call
// it; repeated calls count once.
void Component::WatchActivation() {
    if (watchesActivation_ || !owner_) return;
    watchesActivation_ = true;
    ++owner_->activationWatchers_;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    World& w = World::Current();
    std::shared_ptr<GameObject> obj(new GameObject(std::move(name)));
    obj->id_ = w.NextObjectId();
    obj->world_ = &w;
    if (parent) {
        obj->parent_ = parent;
        // A new object starts with its own flag on, so its effective activity is simply the
        // parent's.
        obj->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(obj);
    } else {
        w.AddRoot(obj);
    }
    return obj;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Stops the walk here, since descendants depend on this object only through this value.
    // Switching off a child of an inactive parent changes its own flag and notifies nobody.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (activationWatchers_ > 0) {
        auto comps = components_;  // a watcher may add or remove components
        for (auto& c : comps) {
            if (!c->watchesActivation_ || c->destroyed_) continue;
            try {
                c->OnHierarchyActiveChanged();
            } catch (const std::exception& e) {
                Log::Error("activity change of a component on " + name_ + " failed: " + e.what());
            } catch (...) {
                Log::Error("activity change of a component on " + name_ + " failed");
            }
        }
    }
    // By index: a watcher may reparent or destroy a child meanwhile.
    for (size_t i = 0; i < children_.size(); ++i) {
        // The copied pointer keeps the child alive while its watchers run, even if one of them
        // detaches it.
        auto child = children_[i];
        child->RefreshActivity();
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object, also when it is passed as its own parent,
    // would close a loop that the upward walks never leave.
    for (GameObject* o = parent; o; o = o->parent_)
        if (o == this) {
            Log::Error("SetParent: " + name_ + " cannot become its own descendant");
            return;
        }
    // Holds the object between leaving one list and entering the next, when the list entry may
    // have been its last owner.
    std::shared_ptr<GameObject> self;
    if (parent_) {
        // From the back: an object parked under a pool's parent and taken out again is among
        // the last children of a long list.
        auto& sib = parent_->children_;
        auto rit = std::find_if(sib.rbegin(), sib.rend(), [&](const auto& c) { return c.get() == this; });
        if (rit != sib.rend()) {
            self = *rit;
            // A reverse iterator's base is one past its element, so next(rit).base() names that
            // same element for erase.
            sib.erase(std::next(rit).base());
        }
    } else if (world_) {
        self = world_->RemoveRoot(this);
    }
    if (!self) self = shared_from_this();
    parent_ = parent;
    if (parent)
        parent->children_.push_back(self);
    else if (world_)
        world_->AddRoot(self);
    // The new parent may differ in activity from the old one, so the cached value is recomputed
    // once the links are in place.
    RefreshActivity();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->IsDestroyed() && c->name_ == name) return c.get();
    return nullptr;
}

// Follows the first living match at each level and does not go back to try a second child of the
// same name. For "a/b" it finds a, then b below it; an empty path returns this object.
GameObject* GameObject::FindInChildren(std::string_view path) const {
    const GameObject* cur = this;
    while (cur && !path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        cur = cur->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    return root->persistent_;
}

void GameObject::Destroy() {
    if (destroyPending_ || destroyed_) return;
    // Handles to this object test false from here on, while its children still count as alive
    // until DestroyNow reaches them.
    destroyPending_ = true;
    if (world_) world_->QueueDestroy(this);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    // Owner and self reference are set before Awake, which may already use gameObject(),
    // WatchActivation or a ComponentRef to itself. If Awake throws, the component stays attached.
    c->owner_ = this;
    c->self_ = c;
    components_.push_back(c);
    if (world_) world_->RegisterComponent(c);
    try {
        c->Awake();
    } catch (const std::exception& e) {
        Log::Error("Awake of a component on " + name_ + " failed: " + e.what());
    } catch (...) {
        Log::Error("Awake of a component on " + name_ + " failed with an unknown exception");
    }
}

// Takes effect at once, unlike Destroy on an object. A pointer that is null or not attached here
// is ignored.
void GameObject::RemoveComponent(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Erasing the list entry may drop the last owner, and OnDestroy still has to run on the
    // component.
    auto keep = *it;
    components_.erase(it);
    if (keep->watchesActivation_) {
        keep->watchesActivation_ = false;
        --activationWatchers_;
    }
    keep->destroyed_ = true;
    if (keep->world_) keep->world_->UnregisterComponent(*keep);
    // During a pass the component may be removing itself from its own hook, so its memory must
    // last until the pass is over.
    if (world_ && world_->InPass()) world_->KeepUntilPassEnds(keep);
    keep->StopAllRoutines();
    try {
        keep->OnDestroy();
    } catch (const std::exception& e) {
        Log::Error(std::string("OnDestroy failed: ") + e.what());
    } catch (...) {
        Log::Error("OnDestroy failed");
    }
}

void GameObject::DestroyNow() {
    if (destroyed_) return;
    // Set before any hook runs: it stops a nested call from starting again, and tells children
    // below to leave this object's child list alone.
    destroyed_ = true;
    destroyPending_ = true;
    auto keep = shared_from_this();
    if (world_ && world_->InPass()) world_->KeepUntilPassEnds(keep);
    // Children first, so a parent's hooks still see a whole object.
    auto kids = children_;
    for (auto& k : kids) k->DestroyNow();
    auto comps = components_;  // an OnDestroy may add a component
    for (auto& c : comps) {
        // An earlier component's OnDestroy may have removed this one already, and its own
        // OnDestroy must not run twice.
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->world_) c->world_->UnregisterComponent(*c);
        if (world_ && world_->InPass()) world_->KeepUntilPassEnds(c);
        c->StopAllRoutines();
        try {
            c->OnDestroy();
        } catch (const std::exception& e) {
            Log::Error("OnDestroy of a component on " + name_ + " failed: " + e.what());
        } catch (...) {
            Log::Error("OnDestroy of a component on " + name_ + " failed with an unknown exception");
        }
    }
    // A parent being destroyed drops all its children at its end, and a teardown of many roots
    // sweeps them out once: a child or root taking itself out one by one would cost the square.
    if (parent_) {
        if (!parent_->destroyed_) {
            auto& sib = parent_->children_;
            sib.erase(std::remove_if(sib.begin(), sib.end(), [&](const auto& c) { return c.get() == this; }),
                      sib.end());
        }
        // Someone may still hold this object through a shared pointer, so it must not keep a plain
        // pointer to a parent that can be freed first.
        parent_ = nullptr;
    } else if (world_ && !world_->sweepingRoots_) {
        world_->RemoveRoot(this);
    }
    activeInHierarchy_ = active_;  // it has no parent any more
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

}  // namespace engine
