#pragma once
// Base of the scene-attached singleton managers: each is a component on its own object "[Type]"
// under the persistent root "ManagerRoot", so it gets per-frame hooks, hosts routines and
// survives scene loads.
#include <string>

#include "engine/core/object.h"
#include "foundation/TypeName.h"

namespace manager_detail {
engine::GameObject* ManagerRoot();
}

template <class T>
class BaseMonoManager : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = ref_.get()) return live;
        engine::GameObject* root = manager_detail::ManagerRoot();
        auto obj = engine::GameObject::Create("[" + BareTypeName<T>() + "]", root);
        T* c = obj->template AddComponent<T>();
        ref_ = engine::ComponentRef<T>(c);
        return c;
    }
    static bool Exists() { return ref_.get() != nullptr; }

    void Initialize() { OnInitialize(); }
    void Destroy() { OnRelease(); }

    bool Initialized = false;

  protected:
    virtual void OnInitialize() {}
    virtual void OnRelease() {}
    void OnDestroy() override { OnRelease(); }

  private:
    static inline engine::ComponentRef<T> ref_;
};
