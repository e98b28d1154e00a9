#pragma once
// Base of the plain singleton managers: created on first use, kept for the whole run. The static
// instance is dropped when the engine is torn down, so every test starts from a clean game.
#include <memory>

#include "engine/core/engine.h"

template <class T>
class BaseManager {
  public:
    virtual ~BaseManager() = default;

    static T* Instance() {
        if (!instance_) {
            instance_.reset(new T());
            engine::Engine::AtReset([] { instance_.reset(); });
        }
        return instance_.get();
    }
    static bool Exists() { return instance_ != nullptr; }

    // Runs the manager's own initialisation; the flag is the manager's business.
    void Initialize() { OnInitialize(); }
    void Destroy() { OnRelease(); }

    bool Initialized = false;

  protected:
    virtual void OnInitialize() {}
    virtual void OnRelease() {}

  private:
    static inline std::unique_ptr<T> instance_;
};
