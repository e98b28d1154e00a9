/*
 * Copies a loaded sprite's size, pivot and scale into a BattlePicture, so the result holds no
 * reference to the asset.
 */
#include "battle/BattlePicture.h"

#include "foundation/assets/AssetBundleManager.h"

std::optional<BattlePicture> LoadBattlePicture(const std::string& name) {
    auto picture = AssetBundleManager::Instance()->LoadAsset<engine::Sprite>(name);
    if (!picture) return std::nullopt;
    return BattlePicture{name, picture->size(), picture->pivot(), picture->pixelsPerUnit()};
}
