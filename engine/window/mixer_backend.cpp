/*
 * Plays decoded clips on SDL_mixer channels and remembers which play owns which channel. Play
 * decodes a clip once, takes a channel, stamps it with a new serial and files a voice under the
 * source; Stop and SetVolume later reach the channel through that voice. The mixer hands a
 * finished channel to another play, so a voice counts only while its serial still matches the
 * owner table.
 */
#include "engine/window/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "engine/window/sdl_library.h"

namespace engine::window {
namespace {

constexpr int kStartChannels = 32;

// Whether a sound server or card is there; without one SDL's attempt only fills the terminal
// with the sound library's complaints.
bool SoundDeviceLikely() {
    auto set = [](const char* n) {
        const char* v = std::getenv(n);
        return v && *v;
    };
    // A set variable is taken at its word; the sockets and device files below are looked for only
    // without one.
    if (set("SDL_AUDIODRIVER") || set("PULSE_SERVER") || set("PIPEWIRE_REMOTE")) return true;
    std::error_code ec;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::filesystem::path dir(run);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return true;
    }
    // With the error code given, a missing directory makes an empty loop rather than an exception.
    for (const auto& e : std::filesystem::directory_iterator("/dev/snd", ec))
        if (e.path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
}

struct Voice {
    int channel = -1;
    uint64_t serial = 0;  // which play owns the channel; a reused channel belongs to a later one
    float scale = 1;      // one-shots: their own scale on top of the source's volume
    bool oneShot = false;
};

struct SourceState {
    float volume = 1;
    bool mute = false;
    std::vector<Voice> voices;
};

// Clamped, then rounded to the mixer's 0 to 128: volume 0.5 with scale 0.5 gives 0.25, so 32.
int MixVolume(const SourceState& s, float scale) {
    if (s.mute) return 0;
    return static_cast<int>(std::clamp(s.volume * scale, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

struct MixerBackend::Impl {
    std::unique_ptr<SdlUse> sdl;
    bool open = false;
    // Keyed by address; the shared pointer beside each chunk keeps the clip alive, so its address
    // cannot come to mean another clip.
    std::map<const AudioData*, std::pair<std::shared_ptr<const AudioData>, Mix_Chunk*>> chunks;
    std::set<std::string> badClips;
    std::map<uint64_t, SourceState> sources;
    std::vector<uint64_t> owner;  // channel -> serial of the play on it
    uint64_t nextSerial = 1;

    ~Impl() {
        // The mixer closes here, before the members go; the SDL use is the member that must
        // outlast it.
        if (open) {
            Mix_HaltChannel(-1);
            for (auto& [_, c] : chunks)
                if (c.second) Mix_FreeChunk(c.second);
            Mix_CloseAudio();
            Mix_Quit();
        }
    }

    // A voice whose channel has finished or been handed to a later play is not live, and halting
    // it would cut off another sound.
    bool Live(const Voice& v) const {
        return v.channel >= 0 && v.channel < static_cast<int>(owner.size()) && owner[v.channel] == v.serial &&
               Mix_Playing(v.channel);
    }

    Mix_Chunk* Chunk(const std::shared_ptr<const AudioData>& data) {
        auto it = chunks.find(data.get());
        if (it != chunks.end()) return it->second.second;
        SDL_RWops* rw = SDL_RWFromConstMem(data->bytes().data(), static_cast<int>(data->bytes().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk && badClips.insert(data->name()).second)
            Log::Warning("audio: cannot decode the clip " + data->name() + ": " + Mix_GetError());
        // A failed decode is stored as null too, so the clip is not decoded again at every play.
        chunks[data.get()] = {data, chunk};
        return chunk;
    }

    int PlayOn(Mix_Chunk* chunk, bool loop) {
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            // Every channel busy: make room rather than drop the sound.
            const int n = Mix_AllocateChannels(-1);
            Mix_AllocateChannels(n + 16);
            // Serial 0 marks a channel nobody has played on; real serials start at 1.
            owner.resize(n + 16, 0);
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (ch >= static_cast<int>(owner.size())) owner.resize(ch + 1, 0);
        return ch;
    }
};

MixerBackend::MixerBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MixerBackend::~MixerBackend() = default;

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string* error) {
    if (!SoundDeviceLikely()) {
        if (error) *error = "no sound device";
        return nullptr;
    }
    auto m = std::make_unique<Impl>();
    m->sdl = SdlUse::Start(SdlUse::kAudio, error);
    if (!m->sdl) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("SDL_mixer: ") + Mix_GetError();
        // The destructor skips the mixer while `open` is false, so this path undoes Mix_Init
        // itself.
        Mix_Quit();
        return nullptr;
    }
    m->open = true;
    Mix_AllocateChannels(kStartChannels);
    m->owner.assign(kStartChannels, 0);
    return std::unique_ptr<MixerBackend>(new MixerBackend(std::move(m)));
}

void MixerBackend::Play(const AudioPlay& play) {
    Impl& m = *impl_;
    auto [it, fresh] = m.sources.try_emplace(play.source);
    SourceState& s = it->second;
    // Dead voices go first, so that the halts below touch only channels this source still owns.
    std::erase_if(s.voices, [&](const Voice& v) { return !m.Live(v); });
    if (!play.oneShot) {
        // A source plays one clip of its own at a time; what it plays tells its volume too.
        for (auto& v : s.voices)
            if (!v.oneShot) Mix_HaltChannel(v.channel);
        std::erase_if(s.voices, [](const Voice& v) { return !v.oneShot; });
        s.volume = play.volume;
        s.mute = play.mute;
    } else if (fresh) {
        s.mute = play.mute;
    }
    // By now the previous clip is halted and the new volume and mute are stored, even when there
    // is nothing to play.
    if (!play.data || play.data->bytes().empty()) return;  // a silent stand-in
    Mix_Chunk* chunk = m.Chunk(play.data);
    if (!chunk) return;
    Voice v;
    v.oneShot = play.oneShot;
    // Stored as a ratio so that later volume changes carry the one-shot along: 0.25 on a source at
    // 0.5 gives scale 0.5. A source at volume 0 gives 1 instead of a division by zero.
    v.scale = play.oneShot ? (s.volume > 0 ? play.volume / s.volume : 1.0f) : 1.0f;
    v.channel = m.PlayOn(chunk, play.loop);
    if (v.channel < 0) return;
    v.serial = m.nextSerial++;
    m.owner[v.channel] = v.serial;
    Mix_Volume(v.channel, MixVolume(s, v.scale));
    s.voices.push_back(v);
}

void MixerBackend::Stop(uint64_t source) {
    Impl& m = *impl_;
    auto it = m.sources.find(source);
    if (it == m.sources.end()) return;
    for (auto& v : it->second.voices)
        if (m.Live(v)) Mix_HaltChannel(v.channel);
    // The source's entry stays, and with it the volume and mute for its next one-shot.
    it->second.voices.clear();
}

void MixerBackend::SetVolume(uint64_t source, float volume, bool mute) {
    Impl& m = *impl_;
    // Makes the entry when the source has not played yet, so a volume set beforehand is there for
    // a first one-shot.
    SourceState& s = m.sources[source];
    s.volume = volume;
    s.mute = mute;
    for (auto& v : s.voices)
        if (m.Live(v)) Mix_Volume(v.channel, MixVolume(s, v.scale));
}

int MixerBackend::PlayingChannels() const { return Mix_Playing(-1); }

}  // namespace engine::window
