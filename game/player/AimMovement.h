#pragma once
// Moves the aim on screen: the detector rectangle with the finger's drag (gliding back to
// its rest when the finger lifts), the icon toward the chosen target or the rectangle, and
// the icon's colour by whether a target is held (from a colour-blind-safe palette when the
// player asks for it).

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

namespace game {

class Aim;
class GameConfig;
class GameStateController;

class AimMovement : public engine::Component {
    GUNWALE_COMPONENT(AimMovement)

    void DeclareFields(engine::Fields& f) override;

    void InitAimMovement(Aim& _aim);

    game::GameStateController& GameStateController() const;
    const GameConfig& config() const;
    // Where the aim icon stands on the aim's canvas, as the player sees it.
    engine::Vec3 AimIconPosition() const;

protected:
    void OnPhysicsStep() override;

private:
    void AimDetecterMovement();
    void AimIconMovement();
    // Moves `_moveObject` to the share `_speed` (clamped to [0, 1]) of the way from the icon's
    // present position to `_pos`: the start is the icon's position whichever object moves.
    void ChangeSightFrame(engine::Node& _moveObject, engine::Vec3 _pos, float _speed);

    engine::Color basicColor;
    engine::Color targetColor;
    engine::Handle<engine::Image> aimIconImage;
    engine::Handle<engine::Node> aimIcon;
    bool moveOnlyIcon = false;
    engine::Vec3 startPos{0, 0, 0};
    engine::Handle<game::Aim> aim;
};

}  // namespace game
