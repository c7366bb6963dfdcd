#pragma once
// The raid levels' minigun: the player's shot; the game camera shakes with every one.

#include "shooting/CharacterGunShooting.h"

namespace game {

class MinigunCharcterGunShooting : public CharacterGunShooting {
    GUNWALE_COMPONENT(MinigunCharcterGunShooting)

    void OnShoot() override;
};

}  // namespace game
