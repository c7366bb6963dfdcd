#pragma once
// The wreck of a building: pieces placed in the building beforehand, inactive until it falls.
// Once shown, the pieces fall apart by physics and the wreck goes after the ruins' time.

#include "engine/Component.h"

namespace game {

class BuildingRagdoll : public engine::Component {
    GUNWALE_COMPONENT(BuildingRagdoll)

    float contractionTime() const;

protected:
    // The first time the wreck is shown.
    void OnCreated() override;

private:
    engine::Routine Life();
};

}  // namespace game
