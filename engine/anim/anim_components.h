#pragma once
// Registers the template component types of engine/anim: "SkeletonAnimation" and "Animator".
// The registry is emptied with the engine, so call it at every start-up.
namespace engine {

void RegisterAnimComponents();

}  // namespace engine
