#pragma once
// The home map's pointer receivers: they turn the engine's pointer events into the taps, drags
// and long presses of the home base, keeping touches with a second finger down and touches over
// the UI away from the map. Building views derive from DragThrowTilemapItemReceiver, so a drag
// that starts on a building pans the map unless that building is being edited; the ground pans
// the map under its own drags.
#include <limits>

#include "engine/core/object.h"
#include "engine/eventsystem/pointer_events.h"
#include "engine/physics/collider2d.h"
#include "foundation/Callback.h"

// The engine's six pointer handlers, doing nothing.
class MonoReceiver : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    void OnBeginDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnEndDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerClick(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerDown(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerUp(engine::PointerEventData& eventData) override { (void)eventData; }
};

class TilemapItemReceiver : public MonoReceiver {
  public:
    using PointerAction = Action<engine::PointerEventData>;

    bool drag = false;
    bool press = false;
    float pressTime = 0;
    // The next click is swallowed (a long press fired since the last pointer down).
    bool skipClick = false;

    PointerAction OnBeginDragPassEvent, OnDragPassEvent, OnEndDragPassEvent, OnPointerClickPassEvent,
        OnPointerDownPassEvent, OnPointerUpPassEvent;
    Action<> OnPointerPressOverPassEvent;

    // How long a press must last to be a long press; never, unless a subclass says.
    virtual float PointerPressOverTime() const { return std::numeric_limits<float>::max(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The press timer.
    void LateUpdate() override;

  protected:
    virtual void OnBeginDragPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnDragPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnEndDragPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnPointerClickPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnPointerDownPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnPointerUpPass(engine::PointerEventData& eventData) { (void)eventData; }
    virtual void OnPointerPressOverPass() {}

  private:
    // A second finger down, or the pointer over the UI: the map hears nothing.
    static bool Filtered();
};

// Drags that start here pan the map through the ground, unless this is the view being edited.
class DragThrowTilemapItemReceiver : public TilemapItemReceiver {
  protected:
    void OnBeginDragPass(engine::PointerEventData& eventData) override;
    void OnDragPass(engine::PointerEventData& eventData) override;
    void OnEndDragPass(engine::PointerEventData& eventData) override;

  private:
    bool IsEdited() const;
};

// The map's ground: a trigger box over the whole map bounds catches what no building takes, and
// its drags pan the camera.
class BaseGround : public TilemapItemReceiver {
  public:
    static BaseGround* Instance();

    engine::BoxCollider2D* BaseCollider() const { return baseCollider_.get(); }
    engine::ObjectRef MapRoot;
    engine::ObjectRef EntityRoot;

    void Awake() override;
    void Start() override;

  protected:
    void OnBeginDragPass(engine::PointerEventData& eventData) override;
    void OnDragPass(engine::PointerEventData& eventData) override;
    void OnEndDragPass(engine::PointerEventData& eventData) override;

  private:
    // Fits the box to the grid's map bounds (the grid may come after the ground in its scene).
    void FitCollider();
    engine::ComponentRef<engine::BoxCollider2D> baseCollider_;
};
