/*
 * Ties the component's life to the anim system's list of players and fills its clips and state
 * from the template. Awake joins the list, a change of activation wakes the player or puts it to
 * sleep, and OnDestroy or the destructor leaves.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>
#include <map>

#include "engine/anim/anim_system.h"
#include "engine/core/log.h"
#include "engine/json/record_io.h"

namespace engine {
namespace {

struct SkeletonFields {
    std::map<std::string, float> clips;
    std::string animationName;
    bool loop = false;
    static constexpr auto Members =
        json::Members(json::Member("clips", &SkeletonFields::clips),
                      json::Member("animationName", &SkeletonFields::animationName),
                      json::Member("loop", &SkeletonFields::loop));
};

}  // namespace

// With kNoSlot, as when Awake never ran, there is nothing to leave.
SkeletonAnimation::~SkeletonAnimation() {
    if (playerSlot_ != kNoSlot)
        if (AnimSystem* sys = AnimSystem::Peek()) sys->RemovePlayer(this);
}

void SkeletonAnimation::Awake() {
    WatchActivation();
    if (AnimSystem* sys = AnimSystem::Get()) sys->AddPlayer(this);
}

void SkeletonAnimation::OnHierarchyActiveChanged() {
    if (playerSlot_ == kNoSlot) return;
    if (AnimSystem* sys = AnimSystem::Peek()) sys->SetPlayerAwake(this, gameObject().activeInHierarchy());
}

void SkeletonAnimation::OnDestroy() {
    if (AnimSystem* sys = AnimSystem::Peek()) sys->RemovePlayer(this);
}

// An empty name clears the track; passed on, it would be looked up as a clip. `loop` is read at
// this call, so set it first.
void SkeletonAnimation::SetAnimationName(const std::string& name) {
    if (name.empty())
        state_.ClearTrack(0);
    else
        state_.SetAnimation(0, name, loop);
}

bool SkeletonAnimation::ApplyTemplateFields(const json::Json& fields) {
    json::Error err;
    json::ReadOptions strict;
    strict.rejectUnknown = true;
    SkeletonFields f;
    if (!json::Read(fields, f, &err, strict)) {
        Log::Error("SkeletonAnimation on " + gameObject().name() + ": " + err.ToString());
        return false;
    }
    for (const auto& [name, seconds] : f.clips) {
        // SetClip would quietly turn such a duration into 0; here the template is refused instead.
        // NaN needs the isfinite test, as it is not less than 0.
        if (!std::isfinite(seconds) || seconds < 0) {
            Log::Error("SkeletonAnimation on " + gameObject().name() + ": clip \"" + name +
                       "\" needs a duration of 0 seconds or more");
            return false;
        }
        skeleton_.data().SetClip(name, seconds);
    }
    // Clips are in place by now, so the starting animation can find its own.
    loop = f.loop;
    if (!f.animationName.empty()) state_.SetAnimation(0, f.animationName, loop);
    return true;
}

}  // namespace engine
