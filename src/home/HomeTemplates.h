#pragma once
// The home base's components that building assets (templates) name by type. The registry is
// emptied with each engine; registering again is harmless.
namespace Kestrov::Entity {

void RegisterHomeComponents();

}  // namespace Kestrov::Entity
