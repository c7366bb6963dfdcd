#pragma once
// The scene's clocks, readable by every component.

#include <cstdint>

namespace engine {

struct Time {
    // Scaled seconds of game time per physics step.
    static constexpr float kFixedDeltaTime = 0.02f;
    // The longest real frame the loop accepts; a stall must not flood the physics steps.
    static constexpr float kMaxFrameDelta = 0.1f;

    float deltaTime = 0;          // scaled seconds this frame
    float unscaledDeltaTime = 0;  // real seconds this frame, clamped
    float fixedDeltaTime = kFixedDeltaTime;
    double time = 0;  // scaled seconds since the scene began
    double unscaledTime = 0;
    double fixedTime = 0;  // scaled seconds of physics steps taken
    uint64_t frameCount = 0;
    uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;
    // How far this frame is from the last physics step towards the next, in [0, 1): the
    // fraction of a step left over once the frame's steps have run. Nodes are drawn this far
    // between their poses around the last step.
    float physicsAlpha = 0;

    float TimeScale() const { return timeScale_; }
    // Scales game time; 0 pauses physics steps and seconds waits. Negative values read as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

private:
    float timeScale_ = 1;
};

}  // namespace engine
