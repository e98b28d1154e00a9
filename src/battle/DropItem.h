#pragma once
// One drop lying on the board: a pooled copy of its item's ready-made object, carrying an item
// and a count until it has flown to the hero or to the HUD's gold counter.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "foundation/pool/BaseObject.h"
#include "tables/ItemData.h"

class DropItem : public BaseObject {
  public:
    virtual void InitItem(int32_t itemId, int32_t itemNum, engine::GameObject* rootObj, engine::Vector3 pos);

    const std::string& Name() const;
    int32_t ItemId() const { return _itemId; }
    int32_t ItemNum() const { return _itemNum; }
    engine::GameObject* Obj() const { return _obj.get(); }
    int64_t GetObjInstanceId() const;
    engine::Vector3 GetObjPos() const;

    // The flight of the current pass; a visual in flight is not sent again.
    bool IsFlying() const { return _tweener.IsActive(); }
    void Fly(engine::Vector3 target, float duration, std::function<void()> arrived);
    const std::optional<engine::Sprite>& Sprite() const { return _sprite; }

  protected:
    void OnRecycle() override;

  private:
    int32_t _itemId = 0;
    int32_t _itemNum = 0;
    engine::ObjectRef _obj;
    engine::Vector3 _pos;
    DB::ItemData::RowPtr _excelData;
    std::optional<engine::Sprite> _sprite;
    std::string _prefab;  // the pool name the scene object goes back under
    engine::Tween _tweener;
};
