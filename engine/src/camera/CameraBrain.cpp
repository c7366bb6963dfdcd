/*
 * Drives the camera on its object from whichever virtual camera Follow is given, cutting or
 * blending when that choice changes. Follow picks up a switch, advances the blend, stores the
 * resulting pose in output_ and shows it with shake added. The brain joins the CameraRig when
 * enabled and leaves it when disabled.
 */
#include "engine/camera/CameraBrain.h"

#include "camera/CameraNoise.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

namespace {
// Frame times summed in floating point fall a hair short of the blend time; a blend that is
// this close to its end has ended.
constexpr double kBlendEndSlack = 1e-5;
}  // namespace

void CameraBrain::DeclareFields(Fields& f) {
    f("defaultBlendTime", defaultBlendTime);
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return active_.Get();
}

void CameraBrain::OnEnabled() {
    // Clearing following_ makes the first Follow after enabling cut, since there is no earlier
    // pose worth blending from.
    following_ = false;
    blending_ = false;
    active_ = nullptr;
    CameraRig::For(scene()).AddBrain(*this);
}

void CameraBrain::OnDisabled() {
    if (auto* rig = scene().GetSystem<CameraRig>()) rig->RemoveBrain(*this);
}

void CameraBrain::Follow(VirtualCamera* winner, float deltaTime) {
    if (!winner) {
        active_ = nullptr;
        following_ = false;
        blending_ = false;
        return;
    }
    if (winner->Id() != active_.Id()) {
        SwitchTo(*winner);
    } else if (blending_) {
        // Not advanced on the frame of the switch, so a blend starts exactly from the old pose.
        blendElapsed_ += deltaTime;
    }
    output_ = Blended(winner->Pose());
    // Summing scaled steps lets the frequency gain change without a jump in the shake.
    noiseTime_ += static_cast<double>(deltaTime) * output_.noiseFrequencyGain;
    Show(output_);
}

void CameraBrain::SwitchTo(VirtualCamera& winner) {
    active_ = winner;
    bool cut = !following_ || defaultBlendTime <= 0;
    following_ = true;
    blending_ = !cut;
    if (cut) return;
    // output_ is the last pose without shake, so a switch in mid-blend starts from the view
    // reached so far.
    blendFrom_ = output_;
    blendDuration_ = defaultBlendTime;
    blendElapsed_ = 0;
}

CameraPose CameraBrain::Blended(const CameraPose& target) {
    if (!blending_) return target;
    if (blendElapsed_ + kBlendEndSlack >= blendDuration_) {
        blending_ = false;
        return target;
    }
    // The target is the winner's current pose each frame, so a moving camera is still met at the
    // end. Halfway through a 2 s blend t is 0.5.
    float t = static_cast<float>(blendElapsed_ / blendDuration_);
    return BlendPoses(blendFrom_, target, EaseInOut(t));
}

void CameraBrain::Show(const CameraPose& pose) {
    Vec3 position = pose.position;
    Quat rotation = pose.rotation;
    if (pose.noiseAmplitudeGain != 0) {
        CameraShake shake = SampleShake(noiseTime_, pose.noiseAmplitudeGain);
        // The offset is in the camera's own axes and must be turned by the rotation before shake
        // is added to it.
        position += rotation * shake.offset;
        rotation = rotation * EulerRotation(shake.degrees);
    }
    node().SetPositionAndRotation(position, rotation);
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
