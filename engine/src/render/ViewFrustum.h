#pragma once
// Whether a sphere reaches into what a camera sees.

#include "engine/Math.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

class Camera;

// A camera's view as the visibility pass tests it, worked out once for every sphere of a pass:
// the drawn eye and the sines and cosines of the view's half angles.
class ViewFrustum {
public:
    // The view of `camera` on a screen of the given aspect (width over height).
    ViewFrustum(const Camera& camera, float aspect);

    // True when any part of `bounds` lies between the clip planes and inside the edges of the
    // screen. The test is the sphere against the view's six planes: a sphere just off a corner
    // may pass, one that passes is never hidden.
    bool Reaches(const BoundingSphere& bounds) const;

private:
    Quat toView_;
    Vec3 eye_;
    float near_, far_;
    float cosHalfHeight_, sinHalfHeight_;
    float cosHalfWidth_, sinHalfWidth_;
};

}  // namespace engine
