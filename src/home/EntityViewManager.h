#pragma once
// The view registry: finds a fixed building's scene object, makes movable and temporary views
// from bundle assets, keeps the fixed and movable views by building id and destroys them. It
// holds handles: a view destroyed with its scene leaves an entry that tests empty and is skipped.
#include <cstdint>
#include <map>

#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "home/EntityView.h"

namespace Kestrov::Entity {

class EntityViewManager : public BaseMonoManager<EntityViewManager> {
  public:
    std::map<int32_t, engine::ComponentRef<EntityView>> EntityViewDic;

    // A fixed view: the entity root's child named by the id (nullptr when there is none).
    BuildEntityView* CreatEntityView(const BuildEntityViewData& data);
    // A movable view made from its asset, standing on its cell and occupying it.
    FreeBuildEntityView* CreatEntityView(const FreeBuildEntityViewData& data);
    // The editor's temporary view: made from its asset, on its cell, id 0, unregistered.
    EntityView* CreatEntityView(const TempEntityViewData& data);

    // The live registered view of that id, or nullptr.
    EntityView* GetEntityView(int32_t uid) const;
    void DestroyEntityView(int32_t uid);
    void DestroyAllEntityView();

  protected:
    void OnInitialize() override;
    void OnRelease() override { DestroyAllEntityView(); }

  private:
    void Register(int32_t uid, EntityView* view);
};

}  // namespace Kestrov::Entity

using Kestrov::Entity::EntityViewManager;
