#include "engine/core/pointer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// A press or release waiting for the frame in which it becomes visible.
struct PointerEvent {
    bool down = false;
    bool overUI = false;
    int64_t frame = 0;
};

struct PointerState {
    // The last frame whose hooks have begun (marked by an async-phase hook, which runs every frame
    // just before the start hooks, the fixed steps and the per-frame hooks; the fixed phase may
    // run several times in a frame or not at all).
    int64_t updateMark = 0;
    std::deque<PointerEvent> pending;
    bool held = false;
    bool overUI = false;
    int64_t downFrame = -1;
    int64_t upFrame = -1;
    Vector2 position;
    // Per-frame views, taken when the frame is marked: the primary pointer's movement, the other
    // fingers and the wheel.
    Vector2 primaryMark;
    Vector2 primaryDelta;
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 mark;  // the position at the last frame mark
        bool up = false;
    };
    std::vector<Finger> fingers;               // live, in press order
    std::vector<Input::Touch> visibleFingers;  // as the frame sees them
    Vector2 scrollPending;
    Vector2 scrollVisible;
};

constexpr size_t kMaxPending = 64;
constexpr size_t kMaxFingers = 10;

void MarkFrame(PointerState& s) {
    s.primaryDelta = s.position - s.primaryMark;
    s.primaryMark = s.position;
    s.visibleFingers.clear();
    for (auto& f : s.fingers) {
        if (f.up) continue;
        s.visibleFingers.push_back({f.id, f.position, f.position - f.mark});
        f.mark = f.position;
    }
    std::erase_if(s.fingers, [](const PointerState::Finger& f) { return f.up; });
    s.scrollVisible = s.scrollPending;
    s.scrollPending = {};
}

std::unique_ptr<PointerState> gState;

int64_t Frame() { return Engine::Current().clock().FrameCount(); }

void Apply(PointerState& s, const PointerEvent& e) {
    if (e.down) {
        s.held = true;
        s.overUI = e.overUI;
        s.downFrame = e.frame;
    } else {
        s.held = false;
        s.upFrame = e.frame;
    }
}

void Commit(PointerState& s, int64_t frame) {
    while (!s.pending.empty() && s.pending.front().frame <= frame) {
        Apply(s, s.pending.front());
        s.pending.pop_front();
    }
}

PointerState* State() {
    if (!Engine::Exists()) return nullptr;
    if (!gState) {
        gState = std::make_unique<PointerState>();
        // Made between frames or inside one: either way this frame's Update is not waited for.
        gState->updateMark = Frame();
        Engine::Current().AddFrameHook(FramePhase::Async, [] {
            if (!gState) return;
            gState->updateMark = Frame();
            MarkFrame(*gState);
        });
        Engine::AtReset([] { gState.reset(); });
    }
    return gState.get();
}

// The state as the current frame sees it.
PointerState* Visible() {
    PointerState* s = State();
    if (s) Commit(*s, Frame());
    return s;
}

void Arrive(bool down, bool overUI) {
    PointerState* s = Visible();
    if (!s) return;
    const int64_t frame = Frame();
    PointerEvent e;
    e.down = down;
    e.overUI = overUI;
    e.frame = s->updateMark >= frame ? frame + 1 : frame;
    s->pending.push_back(e);
    // A flood of events in one frame: the oldest take effect early rather than pile up.
    while (s->pending.size() > kMaxPending) {
        Apply(*s, s->pending.front());
        s->pending.pop_front();
    }
    Commit(*s, frame);
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const PointerState* s = button == 0 ? Visible() : nullptr;
    return s && s->downFrame == Frame();
}

bool Input::GetMouseButton(int button) {
    const PointerState* s = button == 0 ? Visible() : nullptr;
    return s && s->held;
}

bool Input::GetMouseButtonUp(int button) {
    const PointerState* s = button == 0 ? Visible() : nullptr;
    return s && s->upFrame == Frame();
}

Vector3 Input::mousePosition() {
    const PointerState* s = State();
    return s ? Vector3{s->position.x, s->position.y, 0} : Vector3{};
}

int Input::touchCount() {
    const PointerState* s = Visible();
    if (!s) return 0;
    return (s->held ? 1 : 0) + int(s->visibleFingers.size());
}

bool Input::IsPointerOverUI() {
    const PointerState* s = Visible();
    return s && s->overUI;
}

void Input::PointerDown(Vector2 screen, bool overUI) {
    if (PointerState* s = State()) s->position = s->primaryMark = screen;
    Arrive(true, overUI);
}

void Input::PointerMove(Vector2 screen) {
    if (PointerState* s = State()) s->position = screen;
}

void Input::PointerUp(Vector2 screen) {
    if (PointerState* s = State()) s->position = screen;
    Arrive(false, false);
}

void Input::FingerDown(int fingerId, Vector2 screen) {
    PointerState* s = State();
    if (!s) return;
    for (auto& f : s->fingers)
        if (f.id == fingerId && !f.up) {
            f.position = screen;
            return;
        }
    if (s->fingers.size() >= kMaxFingers) return;
    s->fingers.push_back({fingerId, screen, screen, false});
}

void Input::FingerMove(int fingerId, Vector2 screen) {
    if (PointerState* s = State())
        for (auto& f : s->fingers)
            if (f.id == fingerId && !f.up) f.position = screen;
}

void Input::FingerUp(int fingerId, Vector2 screen) {
    if (PointerState* s = State())
        for (auto& f : s->fingers)
            if (f.id == fingerId && !f.up) {
                f.position = screen;
                f.up = true;
            }
}

Input::Touch Input::GetTouch(int index) {
    const PointerState* s = Visible();
    if (!s || index < 0) return {};
    if (s->held) {
        if (index == 0) return {0, s->primaryMark, s->primaryDelta};
        --index;
    }
    if (size_t(index) < s->visibleFingers.size()) return s->visibleFingers[size_t(index)];
    return {};
}

Vector2 Input::mouseScrollDelta() {
    const PointerState* s = State();
    return s ? s->scrollVisible : Vector2{};
}

void Input::Scroll(Vector2 notches) {
    if (PointerState* s = State()) s->scrollPending += notches;
}

bool Input::GetPinch(float& previousDistance, float& distance) {
    const int count = touchCount();
    if (count == 2) {
        const Touch a = GetTouch(0), b = GetTouch(1);
        previousDistance = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        distance = Vector2::Distance(a.position, b.position);
        return true;
    }
    const Vector2 wheel = mouseScrollDelta();
    if (count == 0 && wheel.y != 0) {
        // Any base distance serves: only the change counts.
        constexpr float kBase = 1000;
        previousDistance = kBase;
        distance = kBase + wheel.y * kWheelPinchPixels;
        return true;
    }
    return false;
}

void Input::Track() { State(); }

}  // namespace engine
