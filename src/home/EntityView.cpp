/*
 * Places building views on the home map and turns taps, long presses and destruction into events
 * that carry the building uid. EntityView::Init sets footprint, collider and parent and is the
 * first step of both derived Init methods. A movable view then takes its uid and goes through
 * SetPosition, which keeps GridInfamation's records in step with where it stands. The cell last
 * read from the grid is remembered, so occupancy can still be released once the grid has gone.
 */
#include "home/EntityView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/json/record_io.h"
#include "engine/render/renderer.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "home/GridRoot.h"

namespace Kestrov::Entity {
namespace {

// A static list, so that OriginShapes can return a reference that stays valid when a view has no
// footprint yet.
const CellList& NoCells() {
    static const CellList none;
    return none;
}

// Every renderer of the object and its children.
void ForEachRenderer(const engine::GameObject& obj, const std::function<void(const engine::Renderer&)>& f) {
    for (const auto& c : obj.components())
        if (const auto* r = dynamic_cast<const engine::Renderer*>(c.get()); r && !r->IsDestroyed()) f(*r);
    for (const auto& child : obj.children())
        if (!child->IsDestroyed()) ForEachRenderer(*child, f);
}

}  // namespace

// ---- EntityView

engine::Vector3Int EntityView::PosInt() const {
    // While there is a grid the cell is worked out afresh from the current position, so it follows
    // any move of the object, not just those made through SetPosition.
    if (GridRoot* grid = GridRoot::Instance()) {
        lastCell_ = grid->CellPosInt(gameObject().WorldPosition());
        return *lastCell_;
    }
    // Views that go with their scene may outlive its grid by a moment: their cells are the last known.
    return lastCell_.value_or(engine::Vector3Int{});
}

void EntityView::NoteCell(engine::Vector3 worldPos) const {
    if (GridRoot* grid = GridRoot::Instance()) lastCell_ = grid->CellPosInt(worldPos);
}

const CellList& EntityView::OriginShapes() const { return originShapes_ ? *originShapes_ : NoCells(); }

void EntityView::Init(const EntityViewData& entityViewData) {
    originShapes_ = entityViewData.originShapes;
    if (!polygonCollider2DMakerEx)
        polygonCollider2DMakerEx = gameObject().GetComponent<PolygonCollider2DMakerEx>();
    // A scene object whose outline was traced when it was made keeps it: tracing is the costly step.
    if (PolygonCollider2DMakerEx* maker = polygonCollider2DMakerEx.get())
        if (!maker->PolyCollider() || maker->PolyCollider()->pathCount() == 0)
            maker->CreatePolygon2DColliderPoints();
    if (BaseGround* ground = BaseGround::Instance(); ground && ground->EntityRoot) {
        engine::GameObject* root = ground->EntityRoot.get();
        if (gameObject().parent() != root) {
            // Reparented where it stands.
            const engine::Vector3 at = gameObject().WorldPosition();
            gameObject().SetParent(root);
            gameObject().SetWorldPosition(at);
        }
    }
    uiFocus_ = engine::ObjectRef(gameObject().FindChild("UIFocus"));
    // Noted here so that PosInt has an answer even if the grid goes before anyone asks for the
    // cell.
    NoteCell(gameObject().WorldPosition());
}

void EntityView::Release() {
    if (IsDestroyed()) return;
    try {
        gameObject().Destroy();
    } catch (...) {
        // Already on its way out.
    }
}

float EntityView::GetVisibleTop() const {
    // Minus infinity gives way to the first renderer's edge; if it is still there at the end, no
    // renderer was found. Upper edges at 2.5 and 4 give 4.
    float top = -std::numeric_limits<float>::infinity();
    ForEachRenderer(gameObject(),
                    [&](const engine::Renderer& r) { top = std::max(top, r.bounds().max().y); });
    return std::isinf(top) ? gameObject().WorldPosition().y : top;
}

float EntityView::GetVisibleBotton() const {
    float bottom = -std::numeric_limits<float>::infinity();
    ForEachRenderer(gameObject(),
                    [&](const engine::Renderer& r) { bottom = std::max(bottom, r.bounds().min().y); });
    return std::isinf(bottom) ? gameObject().WorldPosition().y : bottom;
}

// ---- BuildEntityView

void BuildEntityView::Init(const BuildEntityViewData& constEntityViewData) {
    EntityView::Init(constEntityViewData);
    uid_ = constEntityViewData.uid;
}

void BuildEntityView::OnDestroy() {
    EventDispatcher::Dispatch(EventDefine::Eve_OnBuildEntityViewDestroy, static_cast<int64_t>(UID()));
}

void BuildEntityView::OnPointerClickPass(engine::PointerEventData&) {
    EventDispatcher::Dispatch(EventDefine::Eve_OnBuildEntityViewOnPointerClickPass,
                              static_cast<int64_t>(UID()));
}

// ---- FreeBuildEntityView

void FreeBuildEntityView::Init(const BuildEntityViewData& constEntityViewData) {
    // BuildEntityView::Init is bypassed and its one further step, storing the uid, is done on the
    // next line. That has to come before SetPosition, which records the cells under the uid.
    EntityView::Init(constEntityViewData);
    SetUID(constEntityViewData.uid);
    const auto* free = dynamic_cast<const FreeBuildEntityViewData*>(&constEntityViewData);
    // A record of another kind leaves the view with footprint, parent and uid, but with no cells
    // recorded for it.
    if (!free) {
        LogUtility::Error("FreeBuildEntityView.Init: the view of " + std::to_string(UID()) +
                          " needs a FreeBuildEntityViewData");
        return;
    }
    GridRoot* grid = GridRoot::Instance();
    if (!grid) {
        LogUtility::Error("FreeBuildEntityView.Init: there is no grid to stand on");
        return;
    }
    SetPosition(grid->CellCenter(free->position));
}

void FreeBuildEntityView::SetPosition(engine::Vector3 position) {
    auto* cells = GridInfamation::Instance();
    // Removal has to come before the move: it finds the cells through PosInt, which follows the
    // object. With a footprint of (0,0) and (1,0), a view going from cell (3,2) to (5,2) frees
    // (3,2) and (4,2), then takes (5,2) and (6,2). After the move the old cells could no longer be
    // found.
    cells->RemoveEntityOccupys(*this);
    gameObject().SetWorldPosition(position);
    NoteCell(position);
    cells->AddEntityOccupys(*this);
}

void FreeBuildEntityView::OnDestroy() {
    // The event is dispatched before the cells are freed, so a listener called at once still finds
    // them occupied.
    BuildEntityView::OnDestroy();
    // Without the occupancy manager there is nothing to free (and the engine may be going).
    if (GridInfamation::Exists()) GridInfamation::Instance()->RemoveEntityOccupys(*this);
}

// Replaces the base event rather than adding to it: a tap on a movable view raises this one alone.
void FreeBuildEntityView::OnPointerClickPass(engine::PointerEventData&) {
    EventDispatcher::Dispatch(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass,
                              static_cast<int64_t>(UID()));
}

void FreeBuildEntityView::OnPointerPressOverPass() {
    EventDispatcher::Dispatch(EventDefine::Eve_OnFreeBuildEntityViewPointerPressOverPass,
                              static_cast<int64_t>(UID()));
}

namespace {
struct FreeViewFields {
    // Optional, so that a field left out can be told from one given as 0.
    std::optional<float> pointerPressOverTime;
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("pointerPressOverTime", &FreeViewFields::pointerPressOverTime));
};
}  // namespace

bool FreeBuildEntityView::ApplyTemplateFields(const engine::json::Json& fields) {
    if (fields.is_null() || fields.empty()) return true;
    FreeViewFields f;
    engine::json::Error err;
    // A failed read returns before the assignment, so pointerPressOverTime keeps its earlier
    // value.
    if (!engine::json::Read(fields, f, &err)) {
        LogUtility::Error("FreeBuildEntityView fields: " + err.ToString());
        return false;
    }
    if (f.pointerPressOverTime) pointerPressOverTime = *f.pointerPressOverTime;
    return true;
}

}  // namespace Kestrov::Entity
