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
    // Enters the component in the pending starts and in the lists of the frame hooks its class
    // defines; a destroyed component leaves them (its place is freed, the lists are compacted
    // at the end of the frame).
    void RegisterComponent(const std::shared_ptr<Component>& c);
    void UnregisterComponent(Component& c);
    // While a component pass runs, what a hook releases (a removed component, a destroyed object)
    // lives until the pass ends, so the hook that released it can still return into it.
    bool InPass() const { return passDepth_ > 0; }
    void KeepUntilPassEnds(std::shared_ptr<void> p);
    size_t HookedCount(int hook) const;  // live components in one hook's list
    void QueueDestroy(GameObject* obj);
    // Destroys every non-persistent root now (the load phase of a scene change).
    void DestroySceneObjects();

  private:
    friend class GameObject;
    bool LoadNow(const std::string& name);  // false when the builder failed
    // The components whose class defines one hook, in creation order. A destroyed one leaves a
    // hole until the next compaction.
    struct HookList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    template <class F>
    void RunPass(HookList& list, F&& f);
    void CompactHookLists();
    // Runs `run`, which destroys objects; the roots it destroys leave the list in one sweep at
    // the end instead of one by one.
    template <class F>
    void SweepingRoots(F&& run);

    std::vector<std::shared_ptr<GameObject>> roots_;
    HookList hookLists_[3];  // indexed by Component::HookPass
    int passDepth_ = 0;
    bool sweepingRoots_ = false;  // destroyed roots stay listed (as destroyed) until the sweep
    std::vector<std::shared_ptr<void>> keptForPass_;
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
