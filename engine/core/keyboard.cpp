/*
 * Stamps each key press with the number of the frame that will see it, and answers queries by
 * comparing stamps with the current frame. The state is built on first use, together with an Async
 * hook that moves the mark and drops past presses. Engine teardown discards it, and without an
 * engine presses are ignored and queries give false.
 */
#include "engine/core/keyboard.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct KeyState {
    int64_t updateMark = 0;                            // the last frame whose hooks have begun
    std::vector<std::pair<int32_t, int64_t>> presses;  // key, the frame that sees it
};

std::unique_ptr<KeyState> gKeys;

int64_t KeyFrame() { return Engine::Current().clock().FrameCount(); }

KeyState* Keys() {
    if (!Engine::Exists()) return nullptr;
    if (!gKeys) {
        gKeys = std::make_unique<KeyState>();
        gKeys->updateMark = KeyFrame();
        Engine::Current().AddFrameHook(FramePhase::Async, [] {
            if (!gKeys) return;
            gKeys->updateMark = KeyFrame();
            std::erase_if(gKeys->presses, [](const auto& p) { return p.second < KeyFrame(); });
        });
        Engine::AtReset([] { gKeys.reset(); });
    }
    return gKeys.get();
}

}  // namespace

bool Keyboard::GetKeyDown(int32_t key) {
    const KeyState* s = Keys();
    if (!s) return false;
    for (const auto& [k, frame] : s->presses)
        if (k == key && frame == KeyFrame()) return true;
    return false;
}

void Keyboard::KeyDown(int32_t key) {
    KeyState* s = Keys();
    if (!s) return;
    const int64_t frame = KeyFrame();
    // In frame 7 with its hook already run (mark 7), a press is stamped 8. Early in frame 8 the
    // mark is still 7, so a press is stamped 8 too.
    s->presses.emplace_back(key, s->updateMark >= frame ? frame + 1 : frame);
}

}  // namespace engine
