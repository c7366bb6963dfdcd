#pragma once
// Bullet's machinery for one scene: the dynamics world the solver runs in and the query world
// that holds every collider on its own (see FilterGroups.h). Both use DBVT broadphases, which
// keep static scenery in a tree of its own and only revisit what moved.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine::detail {

struct BulletWorlds {
    BulletWorlds()
        : solverDispatcher(&configuration),
          dynamics(&solverDispatcher, &solverBroadphase, &solver, &configuration),
          queryDispatcher(&configuration),
          query(&queryDispatcher, &queryBroadphase, &configuration) {
        // Static colliders refresh their bounds only when they move.
        dynamics.setForceUpdateAllAabbs(false);
        query.setForceUpdateAllAabbs(false);
        // Boats carry their crews' colliders along every step. Bounds stretched ahead of the
        // motion by their own size mean a mover is refiled, and looked at for new pairs, every
        // few steps instead of every one; contacts are still found on the exact shapes.
        queryBroadphase.setVelocityPrediction(2);
        solverBroadphase.setVelocityPrediction(2);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher solverDispatcher;
    btDbvtBroadphase solverBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    btCollisionDispatcher queryDispatcher;
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query;
};

}  // namespace engine::detail
