#include "foundation/LogUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/pool/ObjectPoolManager.h"

// A template the bundles do not hold is the asset manager's failure to report.
engine::ObjectRef ObjectPoolManager::Instantiate(const std::string& objName, engine::GameObject* father) {
    std::shared_ptr<engine::ObjectTemplate> prefab = AssetBundleManager::Instance()->LoadPrefab(objName);
    if (!prefab) {
        LogUtility::ErrorFormat("ObjectPoolManager: no template {0}", objName);
        return {};
    }
    return engine::ObjectRef(prefab->Instantiate(father));
}
