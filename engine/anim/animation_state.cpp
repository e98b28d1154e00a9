/*
 * Keeps time for named clips on numbered tracks; no pose is computed here. SetAnimation and
 * SetEmptyAnimation put a new entry in a track's slot, Update moves the entries on by the frame's
 * ticks, and Complete tells listeners when a clip or a loop ends. Time is counted in whole ticks,
 * with seconds only at the edges. Entries are shared, because a listener may replace or clear the
 * very track that is calling it.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// A frame much longer than a clip (a stall, a huge step) raises a few loop ends, not thousands.
constexpr int64_t kMaxLoopEndsPerUpdate = 8;

float Seconds(int64_t ticks) { return static_cast<float>(Clock::TicksToSeconds(ticks)); }

int64_t Ticks(float seconds) {
    // Zero, negative, NaN and infinite lengths all become 0 ticks, so no bad float reaches the
    // integer conversion.
    return seconds > 0 && std::isfinite(seconds) ? Clock::SecondsToTicks(seconds) : 0;
}

int64_t CurrentFrame() { return Engine::Exists() ? Engine::Current().clock().FrameCount() : 0; }

}  // namespace

// ---- data -----------------------------------------------------------------------------------

void SkeletonData::SetClip(const std::string& name, float seconds) {
    // Written as !(seconds > 0) rather than seconds <= 0 so that NaN is caught too.
    if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
    for (auto& c : clips_)
        if (c.name == name) {
            // Entries already playing keep the length they copied at their start; only later
            // SetAnimation calls see the new one.
            c.duration = seconds;
            return;
        }
    clips_.push_back({name, seconds});
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

// ---- entries --------------------------------------------------------------------------------

float TrackEntry::Duration() const { return Seconds(durationTicks_); }
float TrackEntry::TrackTime() const { return Seconds(trackTicks_); }
float TrackEntry::MixDuration() const { return Seconds(mixDurationTicks_); }
float TrackEntry::MixTime() const { return Seconds(mixTicks_); }

// With a clip of 100 ticks at track time 250, a loop stands at 50 and a single play stays at 100.
// A loop exactly at its end reads 0. The first check also keeps the modulo from dividing by zero.
float TrackEntry::AnimationTime() const {
    if (durationTicks_ <= 0) return 0;
    if (loop_) return Seconds(trackTicks_ % durationTicks_);
    return Seconds(std::min(trackTicks_, durationTicks_));
}

// ---- events ---------------------------------------------------------------------------------

TrackEntryEvent::Id TrackEntryEvent::Add(Key key, Handler handler) {
    Id id = next_++;
    listeners_.push_back({id, std::move(key), std::make_shared<Handler>(std::move(handler))});
    return id;
}

void TrackEntryEvent::Remove(Id id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void TrackEntryEvent::Remove(const Key& key) {
    // Walks from the back, so when a key was added twice only the newest listener goes. A reverse
    // iterator's base is one place further on, hence std::next before erasing.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if (it->key == key) {
            listeners_.erase(std::next(it).base());
            return;
        }
}

bool TrackEntryEvent::Contains(const Key& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.key == key; });
}

// Calls a snapshot that shares the handlers, so listeners may add or remove others while it runs.
// One removed meanwhile still gets this call; one added waits for the next.
void TrackEntryEvent::Invoke(TrackEntry& entry) const {
    if (listeners_.empty()) return;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto& l : listeners_) snapshot.push_back(l.fn);
    for (const auto& fn : snapshot)
        if (*fn) (*fn)(entry);
}

// ---- state ----------------------------------------------------------------------------------

AnimationState::AnimationState(const SkeletonData& data, const Component* host) : data_(&data), host_(host) {}

std::string AnimationState::HostName() const {
    if (!host_) return "a clip player";
    return "the clip player of " + host_->gameObject().name();
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& animationName,
                                                         bool loop) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        Log::Error(HostName() + ": no track " + std::to_string(trackIndex) + " for clip \"" + animationName +
                   "\"");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->track_ = trackIndex;
    e->name_ = animationName;
    e->loop_ = loop;
    // Update skips an entry in the frame it was made, so it starts at time 0 whatever order the
    // frame runs in.
    e->bornFrame_ = CurrentFrame();
    if (const AnimationClip* clip = data_->FindAnimation(animationName)) {
        e->hasClip_ = true;
        e->durationTicks_ = Ticks(clip->duration);
        e->nextEndTicks_ = e->durationTicks_;
    } else {
        Log::Error(HostName() + ": no clip \"" + animationName + "\"; it completes at once");
    }
    if (static_cast<int>(tracks_.size()) <= trackIndex) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    // The previous entry is dropped without a Complete call and without a mix.
    tracks_[static_cast<size_t>(trackIndex)] = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    auto current = GetCurrent(trackIndex);
    if (!current) return nullptr;
    const int64_t mix = Ticks(mixDuration);
    if (mix <= 0) {
        ClearTrack(trackIndex);
        return nullptr;
    }
    // Asking again neither restarts the mix nor changes its length.
    if (current->empty_) return current;  // already mixing out
    auto e = std::make_shared<TrackEntry>();
    e->track_ = trackIndex;
    e->name_ = std::string(TrackEntry::kEmptyName);
    e->empty_ = true;
    e->mixDurationTicks_ = mix;
    e->bornFrame_ = CurrentFrame();
    // The old clip is only held from here on: Update advances the mix time, not the clip, so it
    // raises no more ends.
    e->mixingFrom_ = std::move(current);
    tracks_[static_cast<size_t>(trackIndex)] = e;
    return e;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (int i = 0; i < TrackCount(); ++i) SetEmptyAnimation(i, mixDuration);
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex >= 0 && trackIndex < TrackCount()) tracks_[static_cast<size_t>(trackIndex)] = nullptr;
}

// Drops the slots themselves, so TrackCount becomes 0, while ClearTrack leaves an empty slot.
void AnimationState::ClearTracks() { tracks_.clear(); }

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= TrackCount()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

std::string AnimationState::CurrentName(int trackIndex) const {
    auto e = GetCurrent(trackIndex);
    return e && !e->empty_ ? e->name_ : std::string();
}

float AnimationState::CurrentTime(int trackIndex) const {
    auto e = GetCurrent(trackIndex);
    return e && !e->empty_ ? e->AnimationTime() : 0.f;
}

void AnimationState::Update(int64_t ticks, int64_t frame) {
    if (ticks < 0) ticks = 0;
    // By index: a listener may set, clear or add tracks while it runs.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* e = tracks_[i].get();
        if (!e || e->bornFrame_ == frame) continue;
        if (e->empty_) {
            e->mixTicks_ += ticks;
            // This may free the entry, so e must not be used afterwards.
            if (e->mixTicks_ >= e->mixDurationTicks_) tracks_[i] = nullptr;
            continue;
        }
        const int64_t before = e->trackTicks_;
        e->trackTicks_ += ticks;
        // nextEndTicks_ caches the next end, which spares most frames the divisions below.
        if (e->trackTicks_ < e->nextEndTicks_) continue;
        int64_t ends = 0;
        if (e->loop_ && e->durationTicks_ > 0) {
            // For a clip of 100 ticks going from 250 to 550, loops is 5, ends is 5 - 2 = 3 and the
            // next end is 600. Ends above the cap are dropped, not postponed, as the next end
            // comes from the full count.
            const int64_t loops = e->trackTicks_ / e->durationTicks_;
            ends = std::min(loops - before / e->durationTicks_, kMaxLoopEndsPerUpdate);
            e->nextEndTicks_ = (loops + 1) * e->durationTicks_;
        } else {
            // A loop of zero length lands here too and ends once instead of dividing by zero.
            if (e->completions_ == 0 && e->trackTicks_ >= e->durationTicks_) ends = 1;
            e->nextEndTicks_ = std::numeric_limits<int64_t>::max();  // a clip played once ends once
        }
        if (ends <= 0) continue;
        std::shared_ptr<TrackEntry> hold = tracks_[i];  // a listener may replace or clear it
        for (int64_t k = 0; k < ends; ++k) {
            // Checked before each call: a listener may have shrunk the tracks or put another entry
            // here, and the old entry's remaining ends are then not raised.
            if (i >= tracks_.size() || tracks_[i] != hold) break;
            ++hold->completions_;
            Complete.Invoke(*hold);
        }
    }
}

}  // namespace engine
