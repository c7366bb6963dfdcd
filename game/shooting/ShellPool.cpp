/*
 * Reuses a fixed list of bodies, telling idle from busy by the active flag alone. The scan takes
 * the first idle case, clears its old motion, places it and throws it.
 */
#include "shooting/ShellPool.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ShellPool::DeclareFields(engine::Fields& f) {
    f("shellPool", shellPool);
}

void ShellPool::PlaceShell(engine::Vec3 pos, engine::Vec3 scale) {
    for (const auto& entry : shellPool) {
        engine::Rigidbody* shell = entry.Get();
        if (!shell || shell->object().ActiveSelf()) continue;
        // Switching the case on also marks it as taken for the next scan.
        shell->object().SetActive(true);
        engine::Node& node = shell->node();
        node.SetLocalRotation(engine::IdentityRotation());
        // A reused case forgets the flight it had.
        shell->SetVelocity({0, 0, 0});
        shell->SetAngularVelocity({0, 0, 0});
        node.SetPosition(pos);
        node.SetLocalScale(scale);
        engine::Random& dice = random();
        const int a = dice.Range(1, 2);
        const int b = dice.Range(1, 2);
        // The push goes towards negative x and positive y in whole numbers: a = 1 and b = 1 give
        // (-1, 1, 0).
        shell->AddForce(engine::Vec3(float(-a), float(b), 0), engine::ForceMode::VelocityChange);
        const int x = dice.Range(-2, 2);
        const int y = dice.Range(-2, 2);
        const int z = dice.Range(-2, 2);
        // Each axis may draw 0, so the spin differs from case to case and can be none at all.
        shell->AddTorque(engine::Vec3(float(x), float(y), float(z)),
                         engine::ForceMode::VelocityChange);
        return;
    }
}

}  // namespace game
