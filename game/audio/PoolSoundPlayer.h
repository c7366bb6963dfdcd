#pragma once
// A sound player for sounds that come quickly one after another (hits): each play takes a
// short-lived source from the hub's audio pool, so the sounds overlap instead of cutting each
// other off.

#include "audio/SoundPlayer.h"

namespace game {

class PoolSoundPlayer : public SoundPlayer {
    GUNWALE_COMPONENT(PoolSoundPlayer)

    // Pooled sources take the settings when they play.
    void SetSoundSettings() override {}
    // Takes a pooled source even at volume 0, which then stays busy and silent for its life
    // time. A full pool that may not grow throws "No Free Elements".
    void PlaySound() override;
};

}  // namespace game
