#pragma once
// The audio backend a window run installs: SDL2_mixer plays the WAV and Ogg clips of the bundles.
// Each source owns the mixer channels it plays on (its own clip, looping or not, and its
// one-shots); its volume and mute apply to all of them, so the music fades as the game turns its
// source's volume and keeps playing silently while muted.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine::window {

class MixerBackend : public AudioBackend {
  public:
    // Nothing, with the reason, when there is no sound device.
    static std::unique_ptr<MixerBackend> Open(std::string* error);
    ~MixerBackend() override;

    void Play(const AudioPlay& play) override;
    void Stop(uint64_t source) override;
    void SetVolume(uint64_t source, float volume, bool mute) override;

    // Channels playing now (tests, diagnostics).
    int PlayingChannels() const;

    struct Impl;

  private:
    explicit MixerBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::window
