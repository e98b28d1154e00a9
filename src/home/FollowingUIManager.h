#pragma once
// UI pinned over objects of the home map (the buildings' titles): each pinned component is moved
// to its object's place on the UI late in every frame and after every camera move, and those that
// ask for it are rescaled at every zoom so that they keep their size against the map. The table
// holds handles to both sides; an entry whose component or object is gone is dropped.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/object.h"
#include "foundation/BaseMonoManager.h"

class FollowingUIManager : public BaseMonoManager<FollowingUIManager> {
  public:
    struct FollowingUIData {
        std::weak_ptr<engine::ui::Object> gObject;
        engine::ObjectRef transform;
        engine::Vector3 offest;
        bool scale = false;
    };

    std::map<int32_t, FollowingUIData> FlowUIDic;
    std::vector<int32_t> valIds;

    // The scale of UI standing over the map: the camera's uiScale over its orthographic size (1
    // without a map camera).
    static float PinnedScale();
    // Where a component goes, in its parent's coordinates, to stand over a world point.
    static engine::Vector3 UIPosOver(const engine::ui::Object& obj, engine::Vector3 world);

    // Pins the component over the object (plus the offset) and returns its handle: 1, 2, 3 and on,
    // never given twice in a run. The component's scale is left as it is.
    int32_t SetFollowUI(const std::shared_ptr<engine::ui::Object>& gObject, engine::GameObject* transform,
                        engine::Vector3 offest, bool scale);
    // Unpins and returns the component (left alive); nullptr for a handle not in the table.
    std::shared_ptr<engine::ui::Object> CancelFollowUI(int32_t handle);
    // Unpins and disposes the component.
    void DeleteFollowUI(int32_t handle);
    const FollowingUIData* Find(int32_t handle) const;
    void Instance_OnCameraBoost();

    void LateUpdate() override;

  protected:
    void OnInitialize() override;
    void OnRelease() override;

  private:
    void Hook(bool value);
    void Follow();
    int32_t _handle = 0;
};
