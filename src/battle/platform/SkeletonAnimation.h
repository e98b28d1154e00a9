#pragma once
// Stand-in for the platform's skeleton clip player until engine/anim lands. There is no
// skeleton: each clip is a name and a duration from the template ("clips": {"Idle": 1.0, ...}).
// Playing a clip on a track raises Complete at the end of every loop (once for a clip played
// once); a clip the template does not list is logged and completes on the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/record.h"

namespace battle_platform {

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    double duration = 0;
    double trackTime = 0;
    bool completedOnce = false;
    bool empty = false;  // an empty animation: mixing out to the set-up pose
};

class TrackPlayer {
public:
    using CompleteHandler = std::function<void(const TrackEntry&)>;

    // Plays the clip on the track, replacing what the track played.
    TrackEntry* SetAnimation(int trackIndex, const std::string& name, bool loop);
    // Mixes the track out to nothing over `mixDuration`.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* GetCurrent(int trackIndex);
    // The completion notification; handlers are keyed so that one can unsubscribe itself.
    int AddComplete(CompleteHandler handler);
    void RemoveComplete(int key);
    size_t CompleteHandlerCount() const { return complete_.size(); }

    void Update(double dt);

    std::map<std::string, double> clips;
    std::string owner;  // for the log

private:
    std::map<int, TrackEntry> tracks_;
    std::vector<std::pair<int, CompleteHandler>> complete_;
    int nextKey_ = 1;
};

class SkeletonAnimation : public engine::Component {
public:
    TrackPlayer AnimationState;
    // Back to the set-up pose; nothing to do without bones.
    void SetSlotsToSetupPose() { ++setupPoseCount; }
    int setupPoseCount = 0;

    bool ApplyTemplateFields(const engine::json::Json& fields);
    void Awake() override;
    void Update() override;
};

}  // namespace battle_platform
