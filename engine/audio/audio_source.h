#pragma once
// A component that plays clips: one clip of its own (Play/Stop, optionally looping) and any
// number of overlapping one-shots. Sound goes to the current AudioBackend.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource();

    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float v);  // kept within [0, 1]
    bool mute() const { return mute_; }
    void SetMute(bool m);

    // Starts `clip` from its beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }  // seconds into `clip`
    // Plays `one` over whatever else the source plays, at volume × scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& one, float volumeScale = 1);

    uint64_t sourceId() const { return id_; }

    // Sound follows real time: a paused game does not stop the music.
    void Update() override;
    void OnDestroy() override;

  private:
    AudioPlay Describe(const AudioClip& c, bool oneShot, float scale) const;

    uint64_t id_;
    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace engine
