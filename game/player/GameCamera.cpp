/*
 * Drives one virtual camera through its position, noise gain and field of view. A shake sets the
 * gain and a timer, which the physics step counts down until it clears the gain. A zoom is a
 * routine held in its own slot, so replacing a zoom leaves a running shake alone.
 */
#include "player/GameCamera.h"

#include <algorithm>

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "levels/CurrentLevel.h"

namespace game {

namespace {
// Having no level counts as not being in a raid, so the camera then takes DefaultPosition.
bool IsRaidLevel(const Level* level) {
    if (!level) return false;
    return level->LevelType == GameConstants::LevelTypes::classicRaid ||
           level->LevelType == GameConstants::LevelTypes::groundRaid;
}
}  // namespace

void GameCamera::DeclareFields(engine::Fields& f) {
    f("virtualCamera", virtualCamera).Required();
    f("ZoomTime", ZoomTime);
    f("ZoomInValue", ZoomInValue).Range(1, 179);
    f("ZoomOutValue", ZoomOutValue).Range(1, 179);
    f("DefaultPosition", DefaultPosition);
    f("MinigunPosition", MinigunPosition);
}

void GameCamera::ChangeCamraPosition() {
    const engine::Vec3 place =
        IsRaidLevel(CurrentLevelOrNull()) ? MinigunPosition : DefaultPosition;
    virtualCamera->node().SetPosition(place);
}

void GameCamera::ShakeCamera(float _intensity, float _time) {
    const GameStateController& hub = gameStateController();
    if (hub.isGameEnd) return StopSakeCamera();
    // The comfort option for players whom shaking makes unwell.
    constexpr float kReducedShake = 0.25f;
    // With the option on, an intensity of 4 gives a gain of 4 * 0.25 = 1; the duration stays the
    // same.
    virtualCamera->noiseAmplitudeGain =
        hub.SaveLoadContorller->IsReducedShake ? _intensity * kReducedShake : _intensity;
    shakeTimer = _time;
}

void GameCamera::StopSakeCamera() {
    virtualCamera->noiseAmplitudeGain = 0;
    shakeTimer = 0;
}

bool GameCamera::IsShaking() const {
    return virtualCamera->noiseAmplitudeGain != 0;
}

void GameCamera::Zoom(bool _isZoom) {
    if (cameraZooming) {
        zoomGlide.Stop();
        cameraZooming = false;
    }
    cameraZooming = true;
    const float from = virtualCamera->fieldOfView;
    // Each new glide starts its counter at 0. If every glide is replaced after its first step,
    // with ZoomTime 0.5 and a step of 0.02 s, a move from 60 to 40 covers 4% of what is left each
    // time: 59.2 first, then ever smaller changes.
    zoomGlide.Start(*this, ZoomCamera(from, _isZoom ? ZoomInValue : ZoomOutValue));
}

engine::Routine GameCamera::ZoomCamera(float _currentZoomValue, float _newZoomValue) {
    float counter = 0;
    while (counter < ZoomTime) {
        counter += time().fixedDeltaTime;
        const float t = std::clamp(counter / ZoomTime, 0.0f, 1.0f);
        virtualCamera->fieldOfView = _currentZoomValue + t * (_newZoomValue - _currentZoomValue);
        co_await engine::Wait::PhysicsStep();
    }
    cameraZooming = false;
}

void GameCamera::OnPhysicsStep() {
    if (shakeTimer <= 0) return;
    shakeTimer -= time().fixedDeltaTime;
    if (shakeTimer <= 0) virtualCamera->noiseAmplitudeGain = 0;
}

}  // namespace game
