#pragma once
// The player's in-level camera: where its virtual camera sits for the level kind, the lens
// gliding in while the aim holds a target and out otherwise, and shakes on demand.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RoutineSlot.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class GameCamera : public engine::Component {
    GUNWALE_COMPONENT(GameCamera)

    engine::Handle<engine::VirtualCamera> virtualCamera;
    float ZoomTime = 0;      // seconds of one glide
    float ZoomInValue = 0;   // field of view, degrees, while a target is held
    float ZoomOutValue = 0;  // field of view, degrees, otherwise
    engine::Vec3 DefaultPosition{0, 0, 0};
    engine::Vec3 MinigunPosition{0, 0, 0};

    void DeclareFields(engine::Fields& f) override;

    // Places the virtual camera for the current level's kind: at the minigun in raid levels.
    void ChangeCamraPosition();
    // Replaces any running shake; after the game has ended it stops the shake instead. With the
    // reduced-shake option every shake is a quarter as strong.
    void ShakeCamera(float _intensity, float _time);
    // Asked every physics step: each request replaces the running glide with one from the
    // field of view reached so far, so direction changes never jump.
    void Zoom(bool _isZoom);

    bool IsShaking() const;
    bool IsZooming() const { return cameraZooming; }

protected:
    void OnPhysicsStep() override;

private:
    void StopSakeCamera();
    engine::Routine ZoomCamera(float _currentZoomValue, float _newZoomValue);

    float shakeTimer = 0;
    bool cameraZooming = false;
    engine::RoutineSlot zoomGlide;
};

}  // namespace game
