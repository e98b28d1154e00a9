#pragma once
// The world: every scene object, the component update lists, scenes and their loading.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Component;

using SceneBuilder = std::function<void()>;

class World {
public:
    World();
    ~World();
    static World& Current();
    static bool Exists();

    // Scenes are registered by name with a builder that creates their objects.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Both take effect in the next frame's load phase; the async form completes then, failed when
    // the builder threw.
    bool LoadScene(const std::string& name);
    AsyncOperation LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    int SceneLoadCount() const { return sceneLoads_; }

    void ForEachObject(const std::function<void(GameObject&)>& f) const;
    GameObject* Find(std::string_view name) const;
    size_t ObjectCount() const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }

    // Frame phases driven by the engine.
    void RunPendingLoads();
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();

    // Internal bookkeeping for objects and components.
    uint64_t NextObjectId() { return nextObjectId_++; }
    void AddRoot(std::shared_ptr<GameObject> obj);
    std::shared_ptr<GameObject> RemoveRoot(GameObject* obj);
    void RegisterComponent(const std::shared_ptr<Component>& c);
    void QueueDestroy(GameObject* obj);
    // Destroys every non-persistent root now (the load phase of a scene change).
    void DestroySceneObjects();

private:
    bool LoadNow(const std::string& name);  // false when the builder failed
    template <class F>
    void ForEachComponent(F&& f);

    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<Component>> components_;  // creation order
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::map<std::string, SceneBuilder> scenes_;
    struct PendingLoad {
        std::string name;
        AsyncOperation op;
    };
    std::vector<PendingLoad> pendingLoads_;
    std::string activeScene_;
    int sceneLoads_ = 0;
    uint64_t nextObjectId_ = 1;
};

}  // namespace engine
