#pragma once
// Shrinks its object to nothing over the game's contraction time, from the moment it exists:
// debris that melts away.

#include "engine/Component.h"

namespace game {

class ContractionAnimation : public engine::Component {
    GUNWALE_COMPONENT(ContractionAnimation)

    float contractionTime() const;

    // From the present scale to zero over `_seconds`, one share per physics step.
    engine::Routine Contraction(float _seconds);

protected:
    void OnCreated() override;
};

}  // namespace game
