#pragma once
// The shared pool of short-lived audio sources that pooled sound players play through. Each
// element frees itself a fixed time after it was taken.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"

namespace game {

class AudioPoolObject;

class AudioPool : public engine::Component {
    GUNWALE_COMPONENT(AudioPool)

    bool AutoExpand = false;
    engine::Handle<AudioPoolObject> Prefab;
    std::vector<engine::Handle<AudioPoolObject>> Pool;

    void DeclareFields(engine::Fields& f) override;

    void CreatePool(int _poolSize);
    // The first free element, already active; nullptr when none is free.
    AudioPoolObject* HasFreeElement();
    // A free element, already active; grows the pool when allowed, else throws
    // std::runtime_error("No Free Elements").
    AudioPoolObject& GetElement();
    void DisableBulletPool();

private:
    AudioPoolObject& CreatePoolElement(bool _isActiveByDefault);

    engine::ObjectPool<AudioPoolObject> pool_{*this, Pool, {.pick = engine::PoolPick::FirstFree}};
};

}  // namespace game
