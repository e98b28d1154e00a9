#pragma once
// Where sources send their sound. The default backend plays nothing and records every start, so
// tests can check what was heard; a real output backend replaces it with SetBackend.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioData;

struct AudioPlay {
    uint64_t source = 0;  // the AudioSource's id
    std::string clip;
    std::shared_ptr<const AudioData> data;  // the clip's sound; none for a silent stand-in
    bool oneShot = false;
    bool loop = false;
    float volume = 1;  // the source's volume times the one-shot scale
    bool mute = false;
    int64_t frame = 0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    virtual void Stop(uint64_t source) = 0;
    virtual void SetVolume(uint64_t source, float volume, bool mute) = 0;
};

class NullAudioBackend : public AudioBackend {
  public:
    void Play(const AudioPlay& play) override { plays_.push_back(play); }
    void Stop(uint64_t) override { ++stops_; }
    void SetVolume(uint64_t, float, bool) override {}

    const std::vector<AudioPlay>& plays() const { return plays_; }
    // Starts of that clip; bundle names ignore case, so this does too.
    size_t Count(const std::string& clip) const;
    size_t stops() const { return stops_; }
    void Clear() {
        plays_.clear();
        stops_ = 0;
    }

  private:
    std::vector<AudioPlay> plays_;
    size_t stops_ = 0;
};

class Audio {
  public:
    // The current backend: a NullAudioBackend until one is set; reset with the engine.
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The recording backend, or nullptr when another one is set.
    static NullAudioBackend* Recorder();
    // The backend if one is installed, without installing one (for tear-down paths).
    static AudioBackend* Existing();
    static uint64_t NextSourceId();
};

}  // namespace engine
