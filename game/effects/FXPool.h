#pragma once
// The explosions and bullet impacts of a level. Explosions come from `Pool`, a free one drawn
// at random whatever its template, growing by a copy of a random template of `Prefabs` only
// with AutoExpand; every request shakes the player's camera first, even one that fails.
// Impacts come from `impactPool` in list order, and when all are busy from a new copy of
// `impactPrefab` that the pool does not keep. Elements are never destroyed, only switched off.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectPool.h"

namespace game {

class FXPoolObject;

class FXPool : public engine::Component {
    GUNWALE_COMPONENT(FXPool)

    bool AutoExpand = false;
    engine::Handle<engine::Node> impactholder;  // parent of impacts made on demand
    engine::Handle<FXPoolObject> impactPrefab;
    std::vector<engine::Handle<FXPoolObject>> impactPool;
    engine::Handle<engine::Node> holder;  // parent of explosions the pool makes
    std::vector<engine::Handle<FXPoolObject>> Prefabs;
    std::vector<engine::Handle<FXPoolObject>> Pool;

    void DeclareFields(engine::Fields& f) override;

    // `_poolSize` rounds of one inactive explosion per template.
    void CreatePool(int _poolSize);
    // A free explosion drawn at random, left inactive; nullptr when none is free.
    FXPoolObject* HasFreeElement();
    // An explosion for the caller to place and activate: a free one (inactive), or with
    // AutoExpand a new one (already active); else throws std::runtime_error("No Free Elements").
    FXPoolObject& GetFreeElement();
    // An explosion played at `_position`: the request above, placed before it is switched on
    // so that it bursts there, not where it waited (a grown one is switched off first).
    FXPoolObject& PlayExplosion(engine::Vec3 _position);
    // The first free impact, left inactive, or a new copy the pool does not keep.
    FXPoolObject& GetImpactEffect();
    // Switches every explosion off; impacts free themselves.
    void DisableFXPool();

private:
    FXPoolObject& CreatePoolElement(const FXPoolObject& _prefab, bool _isActiveByDefault);
    void ShakePlayerCamera();

    engine::ObjectPool<FXPoolObject> pool_{
        *this, Pool, {.pick = engine::PoolPick::Random, .activateOnTake = false}};
};

}  // namespace game
