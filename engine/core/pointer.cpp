#include "engine/core/pointer.h"

#include <cstdint>
#include <deque>
#include <memory>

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
};

constexpr size_t kMaxPending = 64;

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
            if (gState) gState->updateMark = Frame();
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

int Input::touchCount() { return GetMouseButton(0) ? 1 : 0; }

bool Input::IsPointerOverUI() {
    const PointerState* s = Visible();
    return s && s->overUI;
}

void Input::PointerDown(Vector2 screen, bool overUI) {
    if (PointerState* s = State()) s->position = screen;
    Arrive(true, overUI);
}

void Input::PointerMove(Vector2 screen) {
    if (PointerState* s = State()) s->position = screen;
}

void Input::PointerUp(Vector2 screen) {
    if (PointerState* s = State()) s->position = screen;
    Arrive(false, false);
}

void Input::Track() { State(); }

}  // namespace engine
