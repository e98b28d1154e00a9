#pragma once
// The draw list: what a camera shows, back to front. The window draws exactly this list.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

// Every enabled renderer on an active object, ordered by sorting layer (its place in the
// layer order), then sortingOrder (lower first), then the camera's transparency sort distance of
// its bounds' centre (further first), then creation (earlier first). The pointers are valid
// until objects are next destroyed (the end of the frame); do not keep them.
std::vector<Renderer*> GatherDrawList(const Camera& camera);

// Whether `a` is drawn before (behind) `b` by `camera`'s order.
bool DrawsBefore(const Camera& camera, const Renderer& a, const Renderer& b);

}  // namespace engine
