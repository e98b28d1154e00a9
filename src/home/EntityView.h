#pragma once
// The scene objects that draw the buildings on the home map, take their taps, long presses and
// drags, carry their traced colliders and the anchors of their title ("Name") and of the
// editor's bubble ("UIFocus"). Views know nothing of entities: they raise named events.
//   EntityView          the base: footprint, collider, anchors
//   BuildEntityView     a fixed building's view (a ready-made object of the scene)
//   FreeBuildEntityView a movable building's view, made from a bundle asset; it stands on a cell
//                       and occupies cells. The editor's temporary view is one too, with id 0.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/json/record.h"
#include "home/GridCells.h"
#include "home/GridInfamation.h"
#include "home/MapReceivers.h"
#include "home/PolygonCollider2DMakerEx.h"

namespace Kestrov::Entity {

// What a view is made from (filled by the entity registry or the building shop).
struct EntityViewData {
    virtual ~EntityViewData() = default;
    SharedCells originShapes;  // the footprint, relative to the view's cell
};

struct BuildEntityViewData : EntityViewData {
    int32_t uid = 0;  // the building id
};

struct FreeBuildEntityViewData : BuildEntityViewData {
    engine::Vector3Int position;
    bool rotete = false;  // carried, not read
    std::string prefab;   // the bundle asset the view is made from
};

struct TempEntityViewData : EntityViewData {
    engine::Vector3Int position;
    bool rotete = false;
    std::string prefab;
    int32_t shopId = 0;   // the building shop row
    int32_t buildID = 0;  // the building table id
    int32_t cost = 0;     // the wood price shown in the bubble
};

class EntityView : public DragThrowTilemapItemReceiver {
  public:
    // The outline builder on the asset or scene object (looked up on the object when unset).
    engine::ComponentRef<PolygonCollider2DMakerEx> polygonCollider2DMakerEx;

    // The grid cell under the view's position (the last one known once the grid is gone).
    virtual engine::Vector3Int PosInt() const;
    virtual const CellList& OriginShapes() const;
    const SharedCells& SharedOriginShapes() const { return originShapes_; }
    // The direct child "UIFocus", over which the editor's bubble stands (nullptr: none).
    engine::GameObject* UIFocus() const { return uiFocus_.get(); }

    // Footprint, collider, parent (the ground's entity root) and anchor.
    virtual void Init(const EntityViewData& entityViewData);
    // Destroys the view's scene object (at the end of the frame); never fails.
    virtual void Release();
    // The largest upper edge and the largest lower edge over the view's renderers (the view's
    // own height without renderers).
    virtual float GetVisibleTop() const;
    virtual float GetVisibleBotton() const;

  protected:
    // Remembers the cell of a world position while the grid is there to say.
    void NoteCell(engine::Vector3 worldPos) const;

  private:
    SharedCells originShapes_;
    engine::ObjectRef uiFocus_;
    mutable std::optional<engine::Vector3Int> lastCell_;
};

class BuildEntityView : public EntityView {
  public:
    using EntityView::Init;

    virtual int32_t UID() const { return uid_; }
    virtual void Init(const BuildEntityViewData& constEntityViewData);

    void OnDestroy() override;

  protected:
    void OnPointerClickPass(engine::PointerEventData& eventData) override;
    void SetUID(int32_t uid) { uid_ = uid; }

  private:
    int32_t uid_ = 0;
};

class FreeBuildEntityView : public BuildEntityView, public IOccupyEntityView {
  public:
    using BuildEntityView::Init;

    engine::ObjectRef RotateRoot;  // set on the asset; not read
    // How long a press must be held to count as a long press (0: never).
    float pointerPressOverTime = 0;

    int32_t UID() const override { return BuildEntityView::UID(); }
    engine::Vector3Int PosInt() const override { return EntityView::PosInt(); }
    const CellList& OriginShapes() const override { return EntityView::OriginShapes(); }

    float PointerPressOverTime() const override { return pointerPressOverTime; }
    // The record must be a FreeBuildEntityViewData: the view then stands on its cell.
    void Init(const BuildEntityViewData& constEntityViewData) override;
    // Moves the view, its cell occupancy with it.
    void SetPosition(engine::Vector3 position);

    void OnDestroy() override;
    // Template fields: pointerPressOverTime (seconds).
    bool ApplyTemplateFields(const engine::json::Json& fields);

  protected:
    void OnPointerClickPass(engine::PointerEventData& eventData) override;
    void OnPointerPressOverPass() override;
};

}  // namespace Kestrov::Entity
