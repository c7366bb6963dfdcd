/*
 * Keeps the bullets in the Pool list and hands them out through pool_, which works on that same
 * list. CreatePool stocks it with inactive copies ahead of use.
 */
#include "shooting/BulletPool.h"

#include "shooting/Bullet.h"

namespace game {

void BulletPool::DeclareFields(engine::Fields& f) {
    f("AutoExpand", AutoExpand);
    f("Prefab", Prefab).Required();
    f("Pool", Pool);
}

void BulletPool::CreatePool(int _poolSize) {
    for (int i = 0; i < _poolSize; ++i)
        CreatePoolElement(false);
}

Bullet& BulletPool::CreatePoolElement(bool _isActiveByDefault) {
    return pool_.AddCopy(*Prefab, object(), _isActiveByDefault);
}

Bullet* BulletPool::HasFreeElement() {
    return pool_.TakeFree();
}

Bullet& BulletPool::GetFreeElement() {
    // A bullet made while growing is created active because it goes straight to the caller.
    return pool_.Take(AutoExpand, [this]() -> Bullet& { return CreatePoolElement(true); });
}

void BulletPool::DisableBulletPool() {
    pool_.DisableAll();
}

}  // namespace game
