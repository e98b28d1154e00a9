/*
 * Keeps time for named clips on numbered tracks and tells subscribers when a clip ends. The
 * template supplies the durations, and each frame advances every track by the clock's delta time.
 * Completions are gathered during the walk over the tracks and raised after it, so a handler can
 * change what is playing.
 */
#include "battle/platform/SkeletonAnimation.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle_platform {

TrackEntry* TrackPlayer::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    TrackEntry e;
    e.trackIndex = trackIndex;
    e.animationName = name;
    e.loop = loop;
    auto it = clips.find(name);
    if (it == clips.end()) {
        engine::Log::Warning("skeleton " + owner + ": no clip \"" + name + "\"");
        // Not looping with duration 0 makes the next Update complete it once, so code waiting for
        // the clip's end still gets its call.
        e.loop = false;
        e.duration = 0;
    } else {
        e.duration = it->second;
    }
    tracks_[trackIndex] = e;
    // Map nodes do not move, so the pointer stays valid, but a later animation on this track
    // overwrites the entry it points to.
    return &tracks_[trackIndex];
}

TrackEntry* TrackPlayer::SetEmptyAnimation(int trackIndex, float mixDuration) {
    TrackEntry e;
    e.trackIndex = trackIndex;
    e.empty = true;
    e.duration = mixDuration;
    e.completedOnce = true;  // mixing out raises nothing
    tracks_[trackIndex] = e;
    return &tracks_[trackIndex];
}

TrackEntry* TrackPlayer::GetCurrent(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() || it->second.empty ? nullptr : &it->second;
}

int TrackPlayer::AddComplete(CompleteHandler handler) {
    const int key = nextKey_++;
    complete_.emplace_back(key, std::move(handler));
    return key;
}

void TrackPlayer::RemoveComplete(int key) {
    std::erase_if(complete_, [key](const auto& h) { return h.first == key; });
}

void TrackPlayer::Update(double dt) {
    std::vector<TrackEntry> finished;
    for (auto& [index, e] : tracks_) {
        if (e.empty) continue;
        e.trackTime += dt;
        // A looped clip of duration 0 must stay out of the loop below, which would never end; it
        // completes once instead.
        if (e.loop && e.duration > 0) {
            // One long frame can cover several loops: with duration 1.0, time 0.9 and dt 1.3 the
            // time reaches 2.2, two completions are queued and 0.2 remains.
            while (e.trackTime >= e.duration) {
                e.trackTime -= e.duration;
                finished.push_back(e);
            }
        } else if (!e.completedOnce && e.trackTime >= e.duration) {
            e.completedOnce = true;
            finished.push_back(e);
        }
    }
    for (const auto& e : finished) {
        auto handlers = complete_;  // a handler may unsubscribe itself or subscribe another
        for (auto& [key, h] : handlers)
            if (h) h(e);
    }
}

bool SkeletonAnimation::ApplyTemplateFields(const engine::json::Json& fields) {
    if (!fields.contains("clips")) return true;
    const auto& c = fields["clips"];
    if (!c.is_object()) return false;
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (!it.value().is_number() || it.value().get<double>() < 0) return false;
        AnimationState.clips[it.key()] = it.value().get<double>();
    }
    return true;
}

void SkeletonAnimation::Awake() { AnimationState.owner = gameObject().name(); }

void SkeletonAnimation::Update() {
    AnimationState.Update(engine::Engine::Current().clock().DeltaTime());
}

}  // namespace battle_platform
