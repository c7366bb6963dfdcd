#pragma once
// The one pool every gun takes its bullets from: the first free bullet, activated as it is
// taken. The pool only ever grows, and only when AutoExpand allows it.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"

namespace game {

class Bullet;

class BulletPool : public engine::Component {
    GUNWALE_COMPONENT(BulletPool)

    bool AutoExpand = false;
    engine::Handle<Bullet> Prefab;
    std::vector<engine::Handle<Bullet>> Pool;

    void DeclareFields(engine::Fields& f) override;

    void CreatePool(int _poolSize);
    // The first free bullet, already active; nullptr when none is free.
    Bullet* HasFreeElement();
    // A free bullet, already active; grows the pool when allowed, else throws
    // std::runtime_error("No Free Elements").
    Bullet& GetFreeElement();
    void DisableBulletPool();

private:
    Bullet& CreatePoolElement(bool _isActiveByDefault);

    engine::ObjectPool<Bullet> pool_{*this, Pool, {.pick = engine::PoolPick::FirstFree}};
};

}  // namespace game
