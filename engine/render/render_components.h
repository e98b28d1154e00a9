#pragma once
// Registers the render components for templates: "Camera", "SpriteRenderer", "MeshRenderer",
// "LineRenderer" (their fields: see each header). Call once per engine, before templates are
// built; the registry is emptied with the engine.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
