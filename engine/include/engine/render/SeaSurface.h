#pragma once
// The animated sea: a level square of water centred on its node, rising and falling in two
// wave trains. One per scene; the renderer draws the first live one.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SeaSurface : public Component {
    GUNWALE_COMPONENT(SeaSurface)

    Vec2 size{600, 600};  // extent in x and z, in world units
    Color deepColor{0.05f, 0.22f, 0.36f, 1};
    Color shallowColor{0.16f, 0.50f, 0.62f, 1};  // on the wave crests
    float waveHeight = 0.35f;                    // crest above the node, at most
    float waveLength = 14;                       // of the main train, in world units
    float waveSpeed = 3;                         // world units per second of game time

    void DeclareFields(Fields& f) override;

    // Height of the water above the node's level at a world point (x, z) at `seconds` of
    // game time; within [-waveHeight, waveHeight]. The renderer's sea shader mirrors this, so
    // something floating on it can ride the waves the player sees.
    float HeightAt(Vec2 worldXZ, double seconds) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
