#pragma once
// The finger's aim while the hero may fire: a press above the hero starts aiming, dragging moves
// the marker to the first thing a ball would touch along the aimed direction and draws the aim
// line to it, dragging back below the hero cancels, and lifting the finger fires.
//
// Template fields: "aimObj" and "gunFirPos", paths below this object of the marker and the muzzle.
#include <string>

#include "engine/core/object.h"
#include "engine/json/record.h"

namespace engine {
class LineRenderer;
}

class AimTarget : public engine::Component {
  public:
    engine::ObjectRef AimObj;
    engine::ComponentRef<engine::LineRenderer> AimLine;
    engine::ObjectRef GunFirPos;
    engine::ObjectRef CriticalPointLeft;
    engine::ObjectRef CriticalPointRight;
    engine::Vector3 curTargetPos;
    engine::Vector3 curPlayerPos;
    bool isStartFire = false;  // the input lock
    bool isPress = false;
    engine::Vector3 firstPos;
    float bulletRadius = 0;

    // The muzzle and the unit direction from it to the marker (zero when they coincide).
    void GetFirePos(engine::Vector3& firPos, engine::Vector3& dir) const;
    void HideAimLine();
    void SetAimObjPos(engine::Vector3 pos);
    void SetAimLinePos(int idx, engine::Vector3 pos);
    // The aimed point: never lower than the line from the aim origin to the limit on the
    // pointer's side.
    engine::Vector3 DirectionRestriction(engine::Vector3 v, engine::GameObject* left);
    bool IsAimShown() const;

    bool ApplyTemplateFields(const engine::json::Json& fields);
    void Start() override;
    void Update() override;

  private:
    void Bind();
    void AimLaunch();
    void LineLaunch();
    void ShowAim(bool show);
    // The pointer in the world through the main camera; false without one.
    static bool PointerWorld(engine::Vector3& out);
    void FindFirstContact();

    std::string aimPath_ = "AimObj";
    std::string gunPath_ = "GunFirPos";
    bool bound_ = false;
};
