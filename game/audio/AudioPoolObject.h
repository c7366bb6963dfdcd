#pragma once
// One pooled audio source: busy from the moment it is taken until its life time of game time
// has passed, whether or not it played.

#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioPoolObject : public engine::Component {
    GUNWALE_COMPONENT(AudioPoolObject)

    engine::Handle<engine::AudioSource> Source;
    float lifeTime = 5;

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine Life();
};

}  // namespace game
