/*
 * Ties one pooled drop to a pooled scene object for as long as the drop lies on the board.
 * InitItem requests the object under the prefab name from the item's row and places it, Fly moves
 * it with a tween that ends in the caller's callback, and OnRecycle stops the tween and gives the
 * object back. A drop may end up without a scene object, so the methods test the reference before
 * they use it.
 */
#include "battle/DropItem.h"

#include <utility>

#include "engine/render/sprite_renderer.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/FIconHelper.h"

namespace {
constexpr const char* kCommonItem = "Item_com";
constexpr const char* kIconPath = "JiangLi_2D/JinBi_TiaoDong/JinBi_Animation/Img";
}  // namespace

void DropItem::InitItem(int32_t itemId, int32_t itemNum, engine::GameObject* rootObj, engine::Vector3 pos) {
    _pos = pos;
    _itemId = itemId;
    _itemNum = itemNum;
    _excelData = DB::ItemData::Get(itemId);
    _prefab = _excelData ? _excelData->Prefab : std::string();
    _obj = ObjectPoolManager::Instance()->RequestObj(_prefab, rootObj);
    auto* o = _obj.get();
    if (!o) return;
    if (!rootObj) o->SetParent(nullptr);  // no root in this scene: the scene's top level
    if (_prefab == kCommonItem) {
        const std::string url = FIconHelper::GetIconUrl(_excelData->Icon, "Sprite");
        _sprite = url.empty() ? std::nullopt : engine::Sprite::FromUIItem(url);
        if (auto* img = o->FindInChildren(kIconPath))
            if (auto* renderer = img->GetComponent<engine::SpriteRenderer>()) renderer->sprite = _sprite;
    }
    o->SetWorldPosition(pos);
    o->SetName("Item_" + std::to_string(itemId));
    if (!o->activeSelf()) o->SetActive(true);
}

const std::string& DropItem::Name() const {
    static const std::string none;
    return _excelData ? _excelData->Name : none;
}

int64_t DropItem::GetObjInstanceId() const {
    auto* o = _obj.get();
    return o ? static_cast<int64_t>(o->id()) : -1;
}

engine::Vector3 DropItem::GetObjPos() const {
    auto* o = _obj.get();
    return o ? o->WorldPosition() : engine::Vector3{0, 0, 0};
}

void DropItem::Fly(engine::Vector3 target, float duration, std::function<void()> arrived) {
    auto* o = _obj.get();
    if (!o) return;
    // The running tween is stopped before its handle is overwritten, because afterwards nothing
    // here could reach it.
    _tweener.Kill();
    _tweener = engine::Tweens::Move(*o, target, duration);
    _tweener.OnComplete(std::move(arrived));
}

void DropItem::OnRecycle() {
    BaseObject::OnRecycle();
    // The pooled scene object serves the next drop: its old flight must not move it, nor land.
    _tweener.Kill();
    _tweener = {};
    // Must come before _obj is cleared, and _prefab must still hold the name that InitItem used
    // for the request.
    if (auto* o = _obj.get()) ObjectPoolManager::Instance()->RecycleObj(_prefab, o);
    _obj = {};
    _sprite.reset();
}
