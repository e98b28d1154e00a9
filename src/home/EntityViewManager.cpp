/*
 * Makes, finds and destroys the views of buildings. A fixed building's view is looked up in the
 * scene, the others are instantiated from a bundle asset; fixed and movable views are initialised
 * and then registered under their uid, while temporary ones stay outside the table. Which
 * CreatEntityView runs is settled at compile time by the static type of the record, so a
 * FreeBuildEntityViewData passed as a BuildEntityViewData takes the scene lookup.
 */
#include "home/EntityViewManager.h"

#include <string>
#include <vector>

#include "foundation/LogUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "home/GridRoot.h"
#include "home/HomeTemplates.h"

namespace Kestrov::Entity {
namespace {

// A new scene object from the bundle asset, or nullptr (logged).
std::shared_ptr<engine::GameObject> MakeFromAsset(const std::string& prefab) {
    // Runs on every call as well as from OnInitialize, so the registration has to stand being
    // repeated.
    RegisterHomeComponents();
    auto made = AssetBundleManager::Instance()->LoadPrefab(prefab);
    if (!made) {
        LogUtility::Error("EntityViewManager: no building asset " + prefab);
        return nullptr;
    }
    return made->Instantiate();
}

}  // namespace

void EntityViewManager::OnInitialize() { RegisterHomeComponents(); }

void EntityViewManager::Register(int32_t uid, EntityView* view) {
    auto it = EntityViewDic.find(uid);
    if (it != EntityViewDic.end()) {
        // Empty when the old view went with its scene. Registering the same view again just
        // rewrites the entry.
        EntityView* old = it->second.get();
        // One view per building: a second one takes the place of the first, which goes.
        if (old && old != view) {
            LogUtility::Warning("EntityViewManager: a second view for building " + std::to_string(uid));
            old->Release();
        }
    }
    EntityViewDic[uid] = engine::ComponentRef<EntityView>(view);
}

BuildEntityView* EntityViewManager::CreatEntityView(const BuildEntityViewData& data) {
    BaseGround* ground = BaseGround::Instance();
    engine::GameObject* root = ground ? ground->EntityRoot.get() : nullptr;
    engine::GameObject* obj = root ? root->FindChild(std::to_string(data.uid)) : nullptr;
    if (!obj || obj->IsDestroyed()) return nullptr;
    auto* view = obj->GetComponentInChildren<BuildEntityView>();
    if (!view) {
        LogUtility::Error("EntityViewManager: the scene object of building " + std::to_string(data.uid) +
                          " has no BuildEntityView");
        return nullptr;
    }
    view->Init(data);
    Register(view->UID(), view);
    return view;
}

FreeBuildEntityView* EntityViewManager::CreatEntityView(const FreeBuildEntityViewData& data) {
    auto obj = MakeFromAsset(data.prefab);
    if (!obj) return nullptr;
    auto* view = obj->GetComponentInChildren<FreeBuildEntityView>();
    if (!view) {
        LogUtility::Error("EntityViewManager: the asset " + data.prefab + " has no FreeBuildEntityView");
        // The object has already been instantiated, so it is destroyed rather than left behind
        // without a view.
        obj->Destroy();
        return nullptr;
    }
    view->Init(data);
    // Register comes after Init because a new view's UID() is 0 until Init has stored the record's
    // id.
    Register(view->UID(), view);
    return view;
}

EntityView* EntityViewManager::CreatEntityView(const TempEntityViewData& data) {
    auto obj = MakeFromAsset(data.prefab);
    if (!obj) return nullptr;
    auto* view = obj->GetComponentInChildren<EntityView>();
    if (!view) {
        LogUtility::Error("EntityViewManager: the asset " + data.prefab + " has no EntityView");
        obj->Destroy();
        return nullptr;
    }
    // The qualified call bypasses virtual dispatch; no uid is set and no cells are occupied. The
    // caller has to Release this view, since DestroyAllEntityView does not reach it.
    view->EntityView::Init(data);
    if (GridRoot* grid = GridRoot::Instance())
        view->gameObject().SetWorldPosition(grid->CellCenter(data.position));
    return view;
}

EntityView* EntityViewManager::GetEntityView(int32_t uid) const {
    auto it = EntityViewDic.find(uid);
    return it == EntityViewDic.end() ? nullptr : it->second.get();
}

void EntityViewManager::DestroyEntityView(int32_t uid) {
    auto it = EntityViewDic.find(uid);
    if (it == EntityViewDic.end()) return;
    EntityView* view = it->second.get();
    // The entry goes before the view, so a lookup made during the release finds nothing under the
    // uid.
    EntityViewDic.erase(it);
    if (view) view->Release();  // a view gone with its scene is skipped
}

void EntityViewManager::DestroyAllEntityView() {
    // The ids are copied first because DestroyEntityView erases from the map being walked.
    std::vector<int32_t> ids;
    for (const auto& [id, view] : EntityViewDic) ids.push_back(id);
    for (int32_t id : ids) DestroyEntityView(id);
}

}  // namespace Kestrov::Entity
