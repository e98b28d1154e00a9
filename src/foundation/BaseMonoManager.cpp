/*
 * Finds or creates the parentless root object, kept across scene loads, that the scene-attached
 * managers hang their own objects under.
 */
#include "foundation/BaseMonoManager.h"

namespace manager_detail {

engine::GameObject* ManagerRoot() {
    if (auto* root = engine::GameObject::Find("ManagerRoot"); root && !root->parent()) return root;
    auto root = engine::GameObject::Create("ManagerRoot");
    root->DontDestroyOnLoad();
    return root.get();
}

}  // namespace manager_detail
