/*
 * Passes each request on to pool_, which is built over the Pool field, so declared elements and
 * those copied from Prefab at run time sit in one list.
 */
#include "audio/AudioPool.h"

#include "audio/AudioPoolObject.h"

namespace game {

void AudioPool::DeclareFields(engine::Fields& f) {
    f("AutoExpand", AutoExpand);
    f("Prefab", Prefab).Required();
    f("Pool", Pool);
}

void AudioPool::CreatePool(int _poolSize) {
    for (int i = 0; i < _poolSize; ++i)
        CreatePoolElement(false);
}

AudioPoolObject& AudioPool::CreatePoolElement(bool _isActiveByDefault) {
    return pool_.AddCopy(*Prefab, object(), _isActiveByDefault);
}

AudioPoolObject* AudioPool::HasFreeElement() {
    return pool_.TakeFree();
}

AudioPoolObject& AudioPool::GetElement() {
    // A grown element is created active, to match the already active ones a free pick returns.
    return pool_.Take(AutoExpand, [this]() -> AudioPoolObject& { return CreatePoolElement(true); });
}

void AudioPool::DisableBulletPool() {
    pool_.DisableAll();
}

}  // namespace game
