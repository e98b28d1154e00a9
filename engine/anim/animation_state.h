#pragma once
// The clip player's state: named clips played on numbered tracks, looping or once, on game time.
// There is no skeleton behind it: a clip is a name and a duration (from the template's data), and
// the state raises the completion events the game waits for.
//
//   auto entry = anim->state().SetAnimation(0, "Attack_1", false);
//   anim->state().Complete.Add({this, "AnimFinishCall"}, [this](TrackEntry& e) { AnimFinishCall(e); });
//
// Timing: an entry set during a frame starts counting in the next frame's tween phase. A looping
// clip completes at the end of every loop; a clip played once completes once and then holds its
// last frame on the track. A clip the data lacks is logged (error) and played as a clip of length
// 0: it completes in the next frame's tween phase (never inside SetAnimation, so a listener added
// right after the call still hears it), once, even when asked to loop and even at time scale 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

struct AnimationClip {
    std::string name;
    float duration = 0;  // seconds
};

// The clips a skeleton knows, by name.
class SkeletonData {
  public:
    // Adds the clip or changes its duration (a negative or non-finite duration counts as 0).
    void SetClip(const std::string& name, float seconds);
    const AnimationClip* FindAnimation(std::string_view name) const;
    const std::vector<AnimationClip>& clips() const { return clips_; }
    void Clear() { clips_.clear(); }

  private:
    std::vector<AnimationClip> clips_;
};

// One clip playing on one track. Shared: the state drops it from the track when it is replaced or
// cleared, and a holder may still read it (its time then stays where it stopped).
class TrackEntry {
  public:
    static constexpr std::string_view kEmptyName = "<empty>";

    int TrackIndex() const { return track_; }
    // The clip's name; "<empty>" for the entry that mixes a track out.
    const std::string& Name() const { return name_; }
    float Duration() const;  // seconds of one pass; 0 for a missing clip
    bool Loop() const { return loop_; }
    bool HasClip() const { return hasClip_; }
    bool IsEmptyAnimation() const { return empty_; }
    // Seconds since it started playing, and the time within the clip (wrapped while looping, held
    // at the end once a clip played once is done).
    float TrackTime() const;
    float AnimationTime() const;
    // Completed at least once, and how many times (loops).
    bool IsComplete() const { return completions_ > 0; }
    int CompleteCount() const { return completions_; }
    // While an empty entry mixes a track out: the clip fading out and the mix's progress.
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }
    float MixDuration() const;
    float MixTime() const;

  private:
    friend class AnimationState;
    // What every frame's update reads comes first, so that it shares the memory the update
    // fetches anyway.
    int64_t bornFrame_ = 0;
    int64_t trackTicks_ = 0;
    // The track time at which it next completes (or loops): below it a frame raises nothing.
    int64_t nextEndTicks_ = 0;
    int64_t durationTicks_ = 0;
    bool empty_ = false;
    bool loop_ = false;
    bool hasClip_ = false;
    int completions_ = 0;
    int track_ = 0;
    int64_t mixTicks_ = 0;
    int64_t mixDurationTicks_ = 0;
    std::string name_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

// A listener list of the state. Listeners are kept in the order added; registering the same key
// twice keeps two. Raising calls a snapshot of the list, so a listener may add or remove listeners
// (itself too) while it runs: the change applies from the next event.
class TrackEntryEvent {
  public:
    // Identity of a listener (owner + operation name), so it can be removed without its id.
    struct Key {
        const void* owner = nullptr;
        std::string name;
        bool operator==(const Key&) const = default;
    };
    using Handler = std::function<void(TrackEntry&)>;
    using Id = uint64_t;

    Id Add(Key key, Handler handler);
    Id Add(Handler handler) { return Add(Key{}, std::move(handler)); }
    void Remove(Id id);
    void Remove(const Key& key);  // the last one added with this key
    bool Contains(const Key& key) const;
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty(); }

    void Invoke(TrackEntry& entry) const;

  private:
    struct Listener {
        Id id;
        Key key;
        std::shared_ptr<Handler> fn;
    };
    std::vector<Listener> listeners_;
    Id next_ = 1;
};

class AnimationState {
  public:
    static constexpr int kMaxTracks = 16;

    // `data` and `host` (for log lines; may be null) outlive the state.
    explicit AnimationState(const SkeletonData& data, const Component* host = nullptr);

    // Plays the named clip on the track from its start, replacing what the track played (no
    // event for the replaced clip). None for a track outside [0, kMaxTracks).
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
    // Mixes the track out to nothing over `mixDuration` seconds (the fading clip raises no more
    // events), after which the track is clear. A mix of 0 or less clears it at once. None when the
    // track plays nothing.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
    void SetEmptyAnimations(float mixDuration);
    // Empties the track at once, without events.
    void ClearTrack(int trackIndex);
    void ClearTracks();

    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    // What a track shows: the clip's name ("" when none or mixing out) and its time in the clip.
    std::string CurrentName(int trackIndex = 0) const;
    float CurrentTime(int trackIndex = 0) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Raised for every track each time a clip completes (a loop's end, or a clip played once).
    TrackEntryEvent Complete;

    // Advances every track by `ticks` of game time; entries set during `frame` wait.
    void Update(int64_t ticks, int64_t frame);

    // Hints for a walk over many players, each a step ahead of the walk: the track list, then the
    // entries it holds. They change nothing.
    void PrefetchTracks() const { __builtin_prefetch(tracks_.data()); }
    void PrefetchEntries() const {
        for (const auto& t : tracks_) __builtin_prefetch(t.get());
    }

  private:
    std::string HostName() const;

    const SkeletonData* data_;
    const Component* host_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
