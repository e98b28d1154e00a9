/*
 * Registers the camera and the sprite, mesh and line renderers with the template registry, each
 * under a string equal to its class name.
 */
#include "engine/render/render_components.h"

#include "engine/assets/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderComponents() {
    TemplateRegistry::Register<Camera>("Camera");
    TemplateRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TemplateRegistry::Register<MeshRenderer>("MeshRenderer");
    TemplateRegistry::Register<LineRenderer>("LineRenderer");
}

}  // namespace engine
