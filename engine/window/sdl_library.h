#pragma once
// One initialisation of SDL and its image and font libraries, shared by whoever needs them (the
// window, the offscreen canvas, the audio backend); the last user to go shuts them down.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::window {

class SdlUse {
  public:
    enum Subsystem : uint32_t { kNone = 0, kVideo = 1, kAudio = 2 };
    // Nothing, with SDL's reason in `error`, when a subsystem does not start.
    static std::unique_ptr<SdlUse> Start(uint32_t subsystems, std::string* error);
    ~SdlUse();
    SdlUse(const SdlUse&) = delete;
    SdlUse& operator=(const SdlUse&) = delete;

    struct Core;

  private:
    SdlUse(std::shared_ptr<Core> core, uint32_t sdlFlags) : core_(std::move(core)), flags_(sdlFlags) {}
    std::shared_ptr<Core> core_;
    uint32_t flags_;
};

}  // namespace engine::window
