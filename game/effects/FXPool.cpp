/*
 * Hands out two kinds of effect by separate routes. Explosions go through pool_, which works on
 * the Pool list and calls back into CreatePoolElement to grow, while impacts are found by a plain
 * scan of their own list. PlayExplosion builds on GetFreeElement and so shakes the camera too;
 * HasFreeElement and the impacts do not.
 */
#include "effects/FXPool.h"

#include "effects/FXPoolObject.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"
#include "player/CharacterTransport.h"
#include "player/GameCamera.h"

namespace game {

void FXPool::DeclareFields(engine::Fields& f) {
    f("AutoExpand", AutoExpand);
    f("impactholder", impactholder).Required();
    f("impactPrefab", impactPrefab).Required();
    f("impactPool", impactPool);
    f("holder", holder).Required();
    f("Prefabs", Prefabs).MinCount(1);
    f("Pool", Pool);
}

void FXPool::CreatePool(int _poolSize) {
    // Three rounds with two templates add six explosions.
    for (int i = 0; i < _poolSize; ++i) {
        for (const auto& prefab : Prefabs)
            CreatePoolElement(*prefab, false);
    }
}

FXPoolObject& FXPool::CreatePoolElement(const FXPoolObject& _prefab, bool _isActiveByDefault) {
    return pool_.AddCopy(_prefab, holder->object(), _isActiveByDefault);
}

FXPoolObject* FXPool::HasFreeElement() {
    return pool_.TakeFree();
}

FXPoolObject& FXPool::GetFreeElement() {
    ShakePlayerCamera();
    return pool_.Take(AutoExpand, [this]() -> FXPoolObject& {
        const int pick = random().Range(0, static_cast<int>(Prefabs.size()));
        return CreatePoolElement(*Prefabs[static_cast<size_t>(pick)], true);
    });
}

FXPoolObject& FXPool::PlayExplosion(engine::Vec3 _position) {
    FXPoolObject& explosion = GetFreeElement();
    explosion.object().SetActive(false);
    explosion.node().SetPosition(_position);
    explosion.object().SetActive(true);
    return explosion;
}

void FXPool::ShakePlayerCamera() {
    const Level* level = CurrentLevelOrNull();
    // Between levels, or in a level without a transport, the shake is skipped and the request goes
    // on.
    if (level && level->CharacterTransport)
        level->CharacterTransport->GameCamera->ShakeCamera(1, 0.25f);
}

FXPoolObject& FXPool::GetImpactEffect() {
    for (const auto& entry : impactPool) {
        FXPoolObject* impact = entry.Get();
        // Empty entries are passed over. Nothing marks the returned impact as taken, so until the
        // caller activates it the next call returns the same one.
        if (impact && !impact->object().ActiveInHierarchy()) return *impact;
    }
    engine::SceneObject& copy =
        scene().Instantiate(impactPrefab->object(), &impactholder->object());
    return *copy.GetComponent<FXPoolObject>();
}

void FXPool::DisableFXPool() {
    pool_.DisableAll();
}

}  // namespace game
