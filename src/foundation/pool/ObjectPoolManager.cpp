#include "foundation/pool/ObjectPoolManager.h"

#include <algorithm>
#include <exception>

#include "foundation/LogUtility.h"

namespace {
const engine::Vector3 kParking{999, 999, 0};
std::type_index ClassOf(const BaseObject& o) { return std::type_index(typeid(o)); }
}  // namespace

void BaseObject::Destroy() { ObjectPoolManager::Instance()->Recycle(this); }

void ObjectPoolManager::OnInitialize() {
    // Idle scene objects of the earlier run would only pile up under this object: nobody can
    // ask for them any more.
    ClearAllCacheObj();
    ForgetTable();
    _toRecycle.clear();
    _toAdd.clear();
    objectPool = ObjectPool<std::type_index, std::shared_ptr<BaseObject>>();
    _gameObjectsPool = ObjectPool<std::string, engine::ObjectRef>();
    pooledObjIds_.clear();
}

void ObjectPoolManager::Recycle(BaseObject* o) {
    if (!o) return;
    std::shared_ptr<BaseObject> shared = o->weak_from_this().lock();
    if (!shared) {
        LogUtility::Error("ObjectPoolManager: recycled an object the pool did not hand out");
        return;
    }
    Recycle(shared);
}

void ObjectPoolManager::Recycle(const std::shared_ptr<BaseObject>& o) {
    // A second recycle (same frame or later, while it waits in the pool) would let two holders
    // share one object.
    if (!o || o->Recycled) return;
    o->Active = false;
    o->Recycled = true;
    _toRecycle.push_back(o);
    o->OnRecycle();
}

void ObjectPoolManager::AddObject(const std::shared_ptr<BaseObject>& o, bool delay) {
    if (!o || o->Id == 0 || _objectMap.count(o->Id)) return;
    if (delay) {
        _toAdd.push_back(o);
        return;
    }
    Enter(o);
}

void ObjectPoolManager::Enter(const std::shared_ptr<BaseObject>& o) {
    if (o->Id == 0 || _objectMap.count(o->Id)) return;
    _objectMap.emplace(o->Id, o);
    if (o->updates_) {
        // Ids rise, so an object joins at the end; only one entered again by hand may not.
        if (walk_.empty() || walk_.back()->Id < o->Id) {
            walk_.push_back(o.get());
        } else if (walking_) {
            joinedInWalk_.push_back(o.get());
        } else {
            auto at = std::lower_bound(walk_.begin(), walk_.end(), o->Id,
                                       [](const BaseObject* w, int32_t id) { return w->Id < id; });
            walk_.insert(at, o.get());
        }
        o->walked_ = true;
    }
    o->OnStart();
}

void ObjectPoolManager::ForgetTable() {
    for (BaseObject* o : walk_) o->walked_ = false;
    for (BaseObject* o : joinedInWalk_) o->walked_ = false;
    walk_.clear();
    joinedInWalk_.clear();
    ++tableEpoch_;
    if (walking_) retired_.push_back(std::move(_objectMap));  // a hook of it may still be running
    _objectMap = ObjectMap();
}

void ObjectPoolManager::Clear() {
    for (auto& [id, o] : _objectMap) objectPool.Recycle(ClassOf(*o), o);
    for (auto& o : _toAdd) objectPool.Recycle(ClassOf(*o), o);
    _objectIdOrder = 0;
    ForgetTable();
    _toAdd.clear();
    _toRecycle.clear();
    objectPool.Clear();
}

size_t ObjectPoolManager::ActiveCount() const {
    size_t n = 0;
    for (auto& [id, o] : _objectMap) n += o->Active ? 1 : 0;
    return n;
}

void ObjectPoolManager::Update() {
    // 1. The hooks, in id order, over the table as it stands: objects handed out by a hook join
    // the end of the walk list, past where this walk stops, and start next frame.
    const size_t n = walk_.size();
    const uint64_t epoch = tableEpoch_;
    walking_ = true;
    bool failed = false;
    try {
        for (size_t i = 0; i < n && tableEpoch_ == epoch; ++i) {
            BaseObject* o = walk_[i];
            if (o->Active) o->OnUpdate();
        }
    } catch (const std::exception& e) {
        failed = true;
        LogUtility::ErrorFormat("ObjectPoolManager: OnUpdate failed: {0}", std::string(e.what()));
    } catch (...) {
        failed = true;
        LogUtility::Error("ObjectPoolManager: OnUpdate failed");
    }
    walking_ = false;
    retired_.clear();
    if (!joinedInWalk_.empty()) {
        for (BaseObject* o : joinedInWalk_) {
            auto at = std::lower_bound(walk_.begin(), walk_.end(), o->Id,
                                       [](const BaseObject* w, int32_t id) { return w->Id < id; });
            walk_.insert(at, o);
        }
        joinedInWalk_.clear();
    }
    if (failed) return;  // the deferred lists wait for the next pass

    // 2. Deferred adds, including those appended while this runs.
    for (size_t i = 0; i < _toAdd.size(); ++i) {
        std::shared_ptr<BaseObject> o = _toAdd[i];
        Enter(o);
    }
    _toAdd.clear();

    // 3. Recycled objects leave the table for their class pool.
    bool leftWalk = false;
    for (size_t i = 0; i < _toRecycle.size(); ++i) {
        std::shared_ptr<BaseObject> o = _toRecycle[i];
        auto it = _objectMap.find(o->Id);
        if (it != _objectMap.end() && it->second == o) {
            _objectMap.erase(it);
            if (o->walked_) {
                o->walked_ = false;
                leftWalk = true;
            }
        }
        objectPool.Recycle(ClassOf(*o), o);
    }
    _toRecycle.clear();
    if (leftWalk) std::erase_if(walk_, [](const BaseObject* o) { return !o->walked_; });
}

// ---- scene objects ----

engine::ObjectRef ObjectPoolManager::RequestObj(const std::string& objName, engine::GameObject* father) {
    if (objName.empty()) return {};
    for (;;) {
        engine::ObjectRef pooled = _gameObjectsPool.Request(objName);
        if (!pooled || pooled->IsDestroyed()) {
            if (_gameObjectsPool.Count(objName) > 0) continue;  // destroyed behind our back
            break;
        }
        pooledObjIds_.erase(pooled->id());
        if (father) {
            engine::Vector3 world = pooled->WorldPosition();
            pooled->SetParent(father);
            pooled->SetWorldPosition(world);
        }
        return pooled;
    }
    return Instantiate(objName, father);
}

void ObjectPoolManager::RecycleObj(const std::string& objName, engine::GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (pooledObjIds_.count(obj->id())) return;  // already idle: pooling it twice hands it out twice
    obj->SetActive(false);
    obj->SetParent(&gameObject());
    obj->SetWorldPosition(kParking);
    _gameObjectsPool.Recycle(objName, engine::ObjectRef(obj));
    pooledObjIds_.insert(obj->id());
}

void ObjectPoolManager::PreCreateGameObject(const std::string& objName) {
    engine::ObjectRef obj = RequestObj(objName, &gameObject());
    RecycleObj(objName, obj.get());
}

void ObjectPoolManager::ClearAllCacheObj() {
    for (auto& [name, list] : _gameObjectsPool.objectPoolList)
        for (auto& ref : list)
            if (ref) ref->Destroy();
    _gameObjectsPool.Clear();
    pooledObjIds_.clear();
}

size_t ObjectPoolManager::IdleObjCount(const std::string& objName) const {
    auto it = _gameObjectsPool.objectPoolList.find(objName);
    if (it == _gameObjectsPool.objectPoolList.end()) return 0;
    size_t n = 0;
    for (auto& ref : it->second) n += ref ? 1 : 0;
    return n;
}

size_t ObjectPoolManager::IdleObjCount() const {
    size_t n = 0;
    for (auto& [name, list] : _gameObjectsPool.objectPoolList)
        for (auto& ref : list) n += ref ? 1 : 0;
    return n;
}
