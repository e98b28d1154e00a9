#pragma once
// Reuses the battle's short-lived objects. Two independent pools: logic objects (BaseObject) by
// their exact class, driven every frame while handed out, and scene objects made from asset
// templates, by asset name. Handed-out logic objects are shared: forgetting them here (a
// re-initialisation) never frees what a holder still uses.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "foundation/pool/BaseObject.h"
#include "foundation/pool/ObjectPool.h"

namespace pool_detail {
// Whether T overrides OnUpdate; read from a class derived from T, where a protected override can
// be named. A class that cannot be derived from counts as overriding it.
template <class T>
struct UpdateProbe : T {
    static constexpr bool Overrides() {
        if constexpr (requires { &UpdateProbe::OnUpdate; })
            return !std::is_same_v<decltype(&UpdateProbe::OnUpdate), void (BaseObject::*)()>;
        else
            return true;
    }
};
template <class T>
constexpr bool OverridesOnUpdate() {
    if constexpr (std::is_final_v<T>)
        return true;
    else
        return UpdateProbe<T>::Overrides();
}
}  // namespace pool_detail

class ObjectPoolManager : public BaseMonoManager<ObjectPoolManager> {
  public:
    using ObjectMap = std::map<int32_t, std::shared_ptr<BaseObject>>;

    // Logic objects.
    template <class T>
    std::shared_ptr<T> Request();
    void Recycle(const std::shared_ptr<BaseObject>& o);
    void Recycle(BaseObject* o);
    // The handed-out, unrecycled object of exactly class T with that id; none otherwise.
    template <class T>
    std::shared_ptr<T> GetObject(int32_t id) const;
    const ObjectMap& GetAllObject() const { return _objectMap; }
    void AddObject(const std::shared_ptr<BaseObject>& o, bool delay);
    void Clear();

    // Scene objects.
    engine::ObjectRef RequestObj(const std::string& objName, engine::GameObject* father = nullptr);
    void RecycleObj(const std::string& objName, engine::GameObject* obj);
    void PreCreateGameObject(const std::string& objName);
    void ClearAllCacheObj();

    // Counts, for checks that nothing grows across battles and re-logins.
    size_t ActiveCount() const;  // handed out and not recycled
    size_t TableCount() const { return _objectMap.size(); }
    size_t IdleCount() const { return objectPool.TotalCount(); }
    template <class T>
    size_t IdleCount() const {
        return objectPool.Count(std::type_index(typeid(T)));
    }
    size_t IdleObjCount(const std::string& objName) const;
    size_t IdleObjCount() const;
    int32_t LastId() const { return _objectIdOrder; }

    // The per-frame pass.
    void Update() override;

  protected:
    void OnInitialize() override;

  private:
    void Enter(const std::shared_ptr<BaseObject>& o);
    void ForgetTable();
    engine::ObjectRef Instantiate(const std::string& objName, engine::GameObject* father);

    int32_t _objectIdOrder = 0;
    ObjectMap _objectMap;
    std::vector<std::shared_ptr<BaseObject>> _toRecycle;
    std::vector<std::shared_ptr<BaseObject>> _toAdd;
    ObjectPool<std::type_index, std::shared_ptr<BaseObject>> objectPool;
    ObjectPool<std::string, engine::ObjectRef> _gameObjectsPool;
    std::set<uint64_t> pooledObjIds_;  // scene objects idle in the pool: never pooled twice
    // The table's objects whose class has an OnUpdate, by rising id: what step 1 walks. The
    // table's own references keep them alive.
    std::vector<BaseObject*> walk_;
    std::vector<BaseObject*> joinedInWalk_;  // entered during step 1 below its last id: sorted in after it
    bool walking_ = false;
    uint64_t tableEpoch_ = 0;         // counts the table's replacements, so step 1 sees one under it
    std::vector<ObjectMap> retired_;  // a table replaced during step 1 lives until the step ends
};

template <class T>
std::shared_ptr<T> ObjectPoolManager::Request() {
    static_assert(std::is_base_of_v<BaseObject, T>, "pooled objects derive from BaseObject");
    std::shared_ptr<T> o = std::static_pointer_cast<T>(objectPool.Request(std::type_index(typeid(T))));
    if (!o) {
        o = std::make_shared<T>();
        static_cast<BaseObject&>(*o).updates_ = pool_detail::OverridesOnUpdate<T>();
        o->Init();
    }
    o->Id = ++_objectIdOrder;
    o->Active = true;
    o->Recycled = false;
    AddObject(o, false);
    return o;
}

template <class T>
std::shared_ptr<T> ObjectPoolManager::GetObject(int32_t id) const {
    if (id == 0) return nullptr;
    auto it = _objectMap.find(id);
    if (it == _objectMap.end() || it->second->Recycled) return nullptr;
    const BaseObject& o = *it->second;
    if (typeid(o) != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(it->second);
}
