/*
 * Registers the home components under the names that templates use for them.
 */
#include "home/HomeTemplates.h"

#include "engine/assets/object_template.h"
#include "home/EntityView.h"
#include "home/PolygonCollider2DMakerEx.h"

namespace Kestrov::Entity {

void RegisterHomeComponents() {
    // This one name stands for all three, which are registered together.
    if (engine::TemplateRegistry::Has("FreeBuildEntityView")) return;
    engine::TemplateRegistry::Register<FreeBuildEntityView>("FreeBuildEntityView");
    engine::TemplateRegistry::Register<BuildEntityView>("BuildEntityView");
    engine::TemplateRegistry::Register<PolygonCollider2DMakerEx>("PolygonCollider2DMakerEx");
}

}  // namespace Kestrov::Entity
