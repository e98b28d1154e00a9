/*
 * Holds the process-wide audio output and the counter that numbers sources. The output is created
 * on first use, as a recorder unless another was set, and an engine reset drops it and restarts
 * the numbering at 1.
 */
#include "engine/audio/audio_backend.h"

#include "engine/assets/abx1.h"
#include "engine/core/engine.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend;
    uint64_t nextSource = 1;
};
State& Current() {
    static State s;
    return s;
}
void Install(std::unique_ptr<AudioBackend> backend) {
    State& s = Current();
    bool first = !s.backend;
    // Replacing a backend destroys the previous one here, along with any plays it recorded.
    s.backend = std::move(backend);
    // A later engine starts with a fresh recorder.
    if (first && Engine::Exists()) Engine::AtReset([] { Current() = State(); });
}
}  // namespace

size_t NullAudioBackend::Count(const std::string& clip) const {
    const std::string wanted = ToLowerAscii(clip);
    size_t n = 0;
    for (auto& p : plays_) n += ToLowerAscii(p.clip) == wanted ? 1 : 0;
    return n;
}

AudioBackend& Audio::Backend() {
    if (!Current().backend) Install(std::make_unique<NullAudioBackend>());
    return *Current().backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    Install(std::move(backend));
}

// Goes through Backend(), so asking for the recorder installs one when nothing is set yet.
NullAudioBackend* Audio::Recorder() { return dynamic_cast<NullAudioBackend*>(&Backend()); }

AudioBackend* Audio::Existing() { return Current().backend.get(); }

uint64_t Audio::NextSourceId() { return Current().nextSource++; }

}  // namespace engine
