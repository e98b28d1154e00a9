#pragma once
// Keys as the game reads them: which keys went down in this frame. The window's key events (and
// tests) feed it; headless, nothing does. The same frame rule as the world pointer
// (engine/core/pointer.h): a key pressed before a frame's hooks begin belongs to that frame, one
// pressed during or after them to the next, and each press is seen in exactly one frame.
#include <cstdint>

namespace engine {

class Keyboard {
  public:
    // Keys by their lower-case character ('a', 's', '1'); other keys by codes from 256 up.
    static bool GetKeyDown(int32_t key);

    // The feed.
    static void KeyDown(int32_t key);
};

}  // namespace engine
