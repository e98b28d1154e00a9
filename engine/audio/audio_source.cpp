/*
 * Tracks the playback of one main clip and forwards starts, stops and volume changes to the audio
 * backend. Play and Stop set the playing state, and Update advances the time and ends or wraps it.
 * One-shots go straight to the backend and leave that state alone.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace engine {

namespace {
float Clamp01(float v) {
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}
int64_t FrameNow() { return Engine::Exists() ? Engine::Current().clock().FrameCount() : 0; }
}  // namespace

AudioSource::AudioSource() : id_(Audio::NextSourceId()) {}

void AudioSource::SetVolume(float v) {
    float c = Clamp01(v);
    // Comparing after clamping skips the backend call when nothing changes, such as going from 1
    // to 5. The clamp also keeps NaN out, which would never compare equal.
    if (c == volume_) return;
    volume_ = c;
    Audio::Backend().SetVolume(id_, volume_, mute_);
}

void AudioSource::SetMute(bool m) {
    if (m == mute_) return;
    mute_ = m;
    Audio::Backend().SetVolume(id_, volume_, mute_);
}

AudioPlay AudioSource::Describe(const AudioClip& c, bool oneShot, float scale) const {
    AudioPlay p;
    p.source = id_;
    p.clip = c.name();
    p.data = c.data();
    p.oneShot = oneShot;
    // A one-shot never loops, even on a looping source.
    p.loop = !oneShot && loop;
    p.volume = volume_ * scale;
    p.mute = mute_;
    p.frame = FrameNow();
    return p;
}

void AudioSource::Play() {
    if (!clip) return;
    // A restart sends Stop before the new Play under the same id.
    if (playing_) Audio::Backend().Stop(id_);
    playing_ = true;
    time_ = 0;
    Audio::Backend().Play(Describe(*clip, false, 1));
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0;
    Audio::Backend().Stop(id_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& one, float volumeScale) {
    if (!one) return;
    Audio::Backend().Play(Describe(*one, true, Clamp01(volumeScale)));
}

void AudioSource::Update() {
    if (!playing_ || !clip) return;
    time_ += Engine::Current().clock().UnscaledDeltaTime();
    const double length = clip->length();
    if (length <= 0) return;  // unknown length: plays until stopped
    if (time_ < length) return;
    if (loop) {
        // Keeps the overshoot: 2.25 seconds into a 2-second clip becomes 0.25. The backend is not
        // called, as it was told about looping at the start.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnDestroy() {
    // Uses Existing() so that destroying a source during tear-down does not install a new backend.
    if (playing_)
        if (AudioBackend* b = Audio::Existing()) b->Stop(id_);
    playing_ = false;
}

}  // namespace engine
