#pragma once
// Base of every pooled logic object (blocks, balls, effects, buffs, skills, drops). The pool
// manager hands objects out and drives their per-frame hook while they are active.
#include <cstdint>
#include <memory>

class BaseObject : public std::enable_shared_from_this<BaseObject> {
  public:
    virtual ~BaseObject() = default;

    int32_t Id = 0;  // given at every hand-out, from 1 upwards; 0 before the first
    bool Active = false;
    bool Recycled = false;

    // Once, when a new instance is made, before its first hand-out.
    void Init() { OnInit(); }
    // Hands the object back to the pool manager.
    void Destroy();

  protected:
    friend class ObjectPoolManager;
    virtual void OnUpdate() {}
    virtual void OnRecycle() {}
    virtual void OnStart() {}
    virtual void OnInit() {}

  private:
    // The manager's bookkeeping: whether the class has a per-frame hook at all (a class the
    // manager did not make is taken to have one), and whether the object is in its walk list.
    bool updates_ = true;
    bool walked_ = false;
};
