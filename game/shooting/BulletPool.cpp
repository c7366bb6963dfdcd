/*
 * Hands out bullets by scanning a list for an inactive object, so the active flag is the sole
 * record of what is in use. A bullet comes back when its object is switched off, with no call to
 * the pool.
 */
#include "shooting/BulletPool.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shooting/Bullet.h"

namespace game {

void BulletPool::DeclareFields(engine::Fields& f) {
    f("AutoExpand", AutoExpand);
    f("Prefab", Prefab);
    f("Pool", Pool);
}

void BulletPool::CreatePool(int _poolSize) {
    for (int i = 0; i < _poolSize; ++i)
        CreatePoolElement(false);
}

// Bullets made ahead of need start inactive and so free; one made on demand starts active, as it
// is handed out at once.
Bullet& BulletPool::CreatePoolElement(bool _isActiveByDefault) {
    engine::SceneObject& copy = scene().Instantiate(Prefab->object(), &object());
    copy.SetActive(_isActiveByDefault);
    Bullet& bullet = *copy.GetComponent<Bullet>();
    Pool.push_back(bullet);
    return bullet;
}

Bullet* BulletPool::HasFreeElement() {
    for (const engine::Handle<Bullet>& entry : Pool) {
        Bullet* bullet = entry.Get();
        if (bullet && !bullet->object().ActiveInHierarchy()) {
            // Activating claims the bullet, so the next scan passes over it.
            bullet->object().SetActive(true);
            return bullet;
        }
    }
    return nullptr;
}

Bullet& BulletPool::GetFreeElement() {
    if (Bullet* bullet = HasFreeElement()) return *bullet;
    if (AutoExpand) return CreatePoolElement(true);
    throw std::runtime_error("No Free Elements");
}

void BulletPool::DisableBulletPool() {
    // Switching off a bullet in flight frees it; one already free stays free.
    for (const engine::Handle<Bullet>& entry : Pool) {
        if (Bullet* bullet = entry.Get()) bullet->object().SetActive(false);
    }
}

}  // namespace game
