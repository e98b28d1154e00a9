/*
 * Binds the type names found in object templates to the component classes that animate objects,
 * clip players and animators.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/assets/object_template.h"

namespace engine {

void RegisterAnimComponents() {
    TemplateRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    TemplateRegistry::Register<Animator>("Animator");
}

}  // namespace engine
