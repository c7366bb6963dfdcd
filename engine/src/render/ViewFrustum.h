#pragma once
// Whether a sphere reaches into what a camera sees.

#include "engine/render/ShapeRenderer.h"

namespace engine {

class Camera;

// True when any part of `bounds` lies between the camera's clip planes and inside the edges
// of a screen of the given aspect (width over height). The test is the sphere against the
// view's six planes: a sphere just off a corner may pass, one that passes is never hidden.
bool SphereInView(const Camera& camera, const BoundingSphere& bounds, float aspect);

}  // namespace engine
