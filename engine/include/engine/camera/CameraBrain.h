#pragma once
// Drives the main camera: sits next to the Camera and, once a frame after the frame hooks,
// moves its own node and sets the Camera's lens to match the winning virtual camera. When the
// winner changes it blends there over `defaultBlendTime` seconds of game time, starting from
// wherever it is at that moment, so an interrupted blend never jumps. The first camera it ever
// follows (or the first after a time with none live) is cut to, since there is nothing to
// blend from. With no live virtual camera it leaves the node alone.

// A brain always sits next to a Camera; whoever holds one usually wants the other.
#include "engine/Component.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraPose.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Component {
    GUNWALE_COMPONENT(CameraBrain)

    float defaultBlendTime = 2;  // seconds of scaled game time; zero or less cuts

    void DeclareFields(Fields& f) override;

    float DefaultBlendTime() const { return defaultBlendTime; }
    // The camera being followed or blended to; nullptr when none is live.
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return blending_; }

    // Called by the rig once a frame with the winning live camera (nullptr: none).
    void Follow(VirtualCamera* winner, float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SwitchTo(VirtualCamera& winner);
    CameraPose Blended(const CameraPose& target);
    void Show(const CameraPose& pose);

    Handle<VirtualCamera> active_;
    // Whether a camera was followed last frame; a destroyed one still counts, so its
    // successor is blended to.
    bool following_ = false;
    // The pose shown last frame before shake; blends start from it.
    CameraPose output_;
    CameraPose blendFrom_;
    float blendDuration_ = 0;
    double blendElapsed_ = 0;
    bool blending_ = false;
    // Game time scaled by the frequency gain, so changing the gain never jumps the shake.
    double noiseTime_ = 0;
};

}  // namespace engine
