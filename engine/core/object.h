#pragma once
// Scene objects and their components. Objects are owned by the world (roots) or by their parent;
// everything that lives across frames holds an ObjectRef or a ComponentRef, never a raw pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Component;
class World;

// Local transform, relative to the parent. The rotation is kept as Euler angles in degrees (z,
// then x, then y); 2D code only reads and writes the z angle.
struct Transform {
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale{1, 1, 1};

    float rotationZ() const { return eulerAngles.z; }
    void SetRotationZ(float degrees) { eulerAngles.z = degrees; }
    Quaternion rotation() const { return Quaternion::Euler(eulerAngles); }
    void SetRotation(Quaternion q) { eulerAngles = q.EulerAngles(); }
    Affine LocalToParent() const { return Affine::TRS(position, rotation(), scale); }
};

// Handle to a scene object: tests false once the object is destroyed. The weak reference says
// whether the object still exists; the plain pointer saves taking a lock on every look.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(const std::shared_ptr<GameObject>& obj) : obj_(obj), raw_(obj.get()) {}  // NOLINT
    explicit ObjectRef(GameObject* obj);
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    std::shared_ptr<GameObject> lock() const;
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

  private:
    std::weak_ptr<GameObject> obj_;
    GameObject* raw_ = nullptr;
};

// Handle to a component: tests false once it or its object is destroyed.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* c);  // NOLINT
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    std::weak_ptr<Component> c_;
    T* raw_ = nullptr;
};

class Component : public RoutineHost {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled = true;
    bool IsDestroyed() const { return destroyed_; }
    // Active and enabled, with every ancestor active.
    bool IsActiveAndEnabled() const;
    // A hint for walks over many components: IsActiveAndEnabled will soon read the object.
    void PrefetchOwner() const;

    // Called when the component is added (Awake), before its first Update (Start), every frame,
    // late in every frame, on every fixed step, and when it is destroyed.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    std::weak_ptr<Component> WeakSelf() const { return self_; }

  protected:
    // A component that watches its object's activity is told each time activeInHierarchy flips
    // (by SetActive on it or an ancestor, or by a move to another parent); others cost nothing.
    void WatchActivation();
    virtual void OnHierarchyActiveChanged() {}

  public:
    // The per-frame hooks; a component joins a hook's pass only when its class defines the hook.
    enum HookPass : int { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
    bool DefinesHook(HookPass h) const { return hooks_ & (1u << h); }

  private:
    friend class GameObject;
    friend class World;
    static constexpr uint32_t kNoSlot = ~0u;
    GameObject* owner_ = nullptr;
    std::weak_ptr<Component> self_;
    World* world_ = nullptr;  // the world whose hook lists hold it
    uint32_t hookSlot_[kHookCount] = {kNoSlot, kNoSlot, kNoSlot};
    uint8_t hooks_ = (1u << kHookCount) - 1;  // a class not known at its adding gets every pass
    bool started_ = false;
    bool destroyed_ = false;
    bool watchesActivation_ = false;
};

namespace detail {
// Whether T defines (overrides somewhere below Component) a hook. A hook that cannot be named
// from here (not public, or overloaded) counts as defined.
#define ENGINE_DEFINES_HOOK(name)                                              \
    template <class T>                                                         \
    constexpr bool Defines##name() {                                           \
        if constexpr (requires { &T::name; })                                  \
            return !std::is_same_v<decltype(&T::name), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }
ENGINE_DEFINES_HOOK(FixedUpdate)
ENGINE_DEFINES_HOOK(Update)
ENGINE_DEFINES_HOOK(LateUpdate)
#undef ENGINE_DEFINES_HOOK

template <class T>
constexpr uint8_t HookMaskOf() {
    return static_cast<uint8_t>((DefinesFixedUpdate<T>() ? 1u << Component::kFixedUpdateHook : 0u) |
                                (DefinesUpdate<T>() ? 1u << Component::kUpdateHook : 0u) |
                                (DefinesLateUpdate<T>() ? 1u << Component::kLateUpdateHook : 0u));
}
}  // namespace detail

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Creates an object at the root of the current world (or under `parent`).
    static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent = nullptr);
    ~GameObject();

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return active_; }
    // Kept up to date by SetActive and SetParent, so reading it costs no walk up the parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // World placement follows every parent's position, rotation and scale.
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 p);
    Quaternion WorldRotation() const;
    void SetWorldRotation(Quaternion q);
    // The world turn about z (exact while no ancestor turns about x or y).
    float WorldRotationZ() const;
    Vector3 LossyScale() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Between this object's local space and the world.
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Point(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Point(world); }
    Vector3 TransformDirection(Vector3 local) const { return WorldRotation() * local; }

    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: to the root). Keeps its local transform.
    void SetParent(GameObject* parent);
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(std::string_view name) const;       // direct child by name
    GameObject* FindInChildren(std::string_view path) const;  // "a/b/c" path below this object

    // Kept across scene loads (only meaningful on a root object).
    void DontDestroyOnLoad() { persistent_ = true; }
    bool IsPersistent() const;

    // Takes effect at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyPending_ || destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->hooks_ = detail::HookMaskOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c);

    // Search the current world.
    static GameObject* Find(std::string_view name);
    template <class T>
    static T* FindObjectOfType();

  private:
    friend class World;
    friend class Component;
    explicit GameObject(std::string name);
    void Attach(std::shared_ptr<Component> c);
    void DestroyNow();  // runs OnDestroy hooks, stops routines, releases children
    // Recomputes activeInHierarchy from the parent's; on a change, tells the watchers and the
    // children.
    void RefreshActivity();

    uint64_t id_ = 0;
    std::string name_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    uint16_t activationWatchers_ = 0;  // components that watch the activity
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    World* world_ = nullptr;
};

inline void Component::PrefetchOwner() const {
    if (owner_) __builtin_prefetch(&owner_->activeInHierarchy_);
}

inline GameObject* ObjectRef::get() const {
    if (obj_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
}

template <class T>
ComponentRef<T>::ComponentRef(T* c) {
    if (c) {
        c_ = static_cast<Component*>(c)->WeakSelf();
        if (!c_.expired()) raw_ = c;
    }
}
template <class T>
T* ComponentRef<T>::get() const {
    if (c_.expired()) return nullptr;
    const Component* c = raw_;
    if (c->IsDestroyed() || c->gameObject().IsDestroyed()) return nullptr;
    return raw_;
}

}  // namespace engine

#include "engine/core/world.h"

namespace engine {
template <class T>
T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    World::Current().ForEachObject([&](GameObject& o) {
        if (found || o.IsDestroyed()) return;
        found = o.GetComponent<T>();
    });
    return found;
}
}  // namespace engine
