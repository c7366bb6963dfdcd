#pragma once
// Bullet's collision filter bits, as the physics world uses them.
//
// The query world holds one object per live collider and answers ray casts, sweeps and trigger
// overlaps. Its filter lets a pair form only where a contact could be delivered: at least one
// trigger, and at least one side under a body. Static scenery never pairs with itself however
// much of it there is.
//
// The dynamics world holds what the solver needs: bodies and the solid static colliders.

namespace engine::detail::filter {

inline constexpr int kStaticSolid = 1 << 0;
inline constexpr int kStaticTrigger = 1 << 1;
inline constexpr int kBodySolid = 1 << 2;
inline constexpr int kBodyTrigger = 1 << 3;
// Ray casts, sweeps and overlap tests: every collider answers them.
inline constexpr int kProbe = 1 << 4;
inline constexpr int kAnyCollider = kStaticSolid | kStaticTrigger | kBodySolid | kBodyTrigger;
inline constexpr int kAnyTrigger = kStaticTrigger | kBodyTrigger;

inline int QueryGroup(bool trigger, bool onBody) {
    if (onBody) return trigger ? kBodyTrigger : kBodySolid;
    return trigger ? kStaticTrigger : kStaticSolid;
}

// The colliders this one may overlap to make a contact.
inline int ContactMask(bool trigger, bool onBody) {
    if (trigger) return onBody ? kAnyCollider : kBodySolid | kBodyTrigger;
    return onBody ? kAnyTrigger : kBodyTrigger;
}

inline int QueryMask(bool trigger, bool onBody) {
    return ContactMask(trigger, onBody) | kProbe;
}

// Dynamics world.
inline constexpr int kSolverStatic = 1 << 0;
inline constexpr int kSolverBody = 1 << 1;
inline constexpr int kSolverStaticMask = kSolverBody;
inline constexpr int kSolverBodyMask = kSolverStatic | kSolverBody;

}  // namespace engine::detail::filter
