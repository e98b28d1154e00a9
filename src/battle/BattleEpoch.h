#pragma once
// Delayed work on pooled battle objects (a delayed release or recycle, an attack routine, a
// tween's end) holds the object by a handle that remembers its pool id and the battle it was made
// in. The handle yields nothing once the object went back to the pool (it may already serve
// another block) or once that battle ended: starting a battle, a re-login and a give-up advance
// the epoch.
#include <cstdint>
#include <memory>

#include "foundation/pool/BaseObject.h"

namespace battle_epoch {
inline uint64_t& Counter() {
    static uint64_t epoch = 1;
    return epoch;
}
inline uint64_t Current() { return Counter(); }
inline void Advance() { ++Counter(); }
}  // namespace battle_epoch

template <class T>
class PooledHandle {
  public:
    PooledHandle() = default;
    explicit PooledHandle(const std::shared_ptr<T>& o)
        : obj_(o), id_(o ? o->Id : 0), epoch_(battle_epoch::Current()) {}
    explicit PooledHandle(T* o)
        : PooledHandle(o ? std::static_pointer_cast<T>(o->shared_from_this()) : nullptr) {}

    // The object while it is the one this handle was made for, in the same battle.
    std::shared_ptr<T> lock() const {
        std::shared_ptr<T> o = obj_.lock();
        if (!o || o->Recycled || o->Id != id_ || epoch_ != battle_epoch::Current()) return nullptr;
        return o;
    }
    T* get() const { return lock().get(); }
    explicit operator bool() const { return lock() != nullptr; }
    // The same showing of the object, whatever the battle (for holders that outlive it).
    std::shared_ptr<T> lockAnyBattle() const {
        std::shared_ptr<T> o = obj_.lock();
        if (!o || o->Recycled || o->Id != id_) return nullptr;
        return o;
    }

  private:
    std::weak_ptr<T> obj_;
    int32_t id_ = 0;
    uint64_t epoch_ = 0;
};
