/*
 * Moves one node by laying offsets over a captured rest pose: a sine idle sway, and triggered
 * kicks that snap out and ease back. SetTrigger only marks motions; the next Update starts the
 * marked ones, advances the clocks and the idle weight, then writes the pose. pending_ and
 * kickTime_ follow motions by index, and a negative kickTime_ means that motion is not running.
 * Rebind drops whatever is in flight and returns to the starting state.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Where a kick is, from 0 (rest) to 1 (full offset), a fraction `u` of the way through: a
// snap out over the first fifth, then an eased return.
float KickCurve(float u) {
    constexpr float kPeak = 0.2f;
    if (u <= 0 || u >= 1) return 0;
    // At u = 0.1, out is 0.5 and the result 0.75; at u = 0.6, back is 0.5 and the result 0.5. Both
    // branches reach 1 at kPeak, so the curve has no jump.
    if (u < kPeak) {
        float out = 1 - u / kPeak;
        return 1 - out * out;
    }
    float back = (u - kPeak) / (1 - kPeak);
    return 1 - back * back * (3 - 2 * back);
}

}  // namespace

void Animator::DeclareFields(Fields& f) {
    f("target", target);
    f("idleOffset", idleOffset);
    f("idleRotation", idleRotation);
    f("idlePeriod", idlePeriod);
    f("playIdle", playIdle);
    f("motions", motions);
}

// Marks every motion with this name, so one trigger can start a kick and stop the idle together.
// Setting it twice before an Update still starts each motion once.
void Animator::SetTrigger(std::string_view name) {
    pending_.resize(motions.size(), 0);
    for (size_t i = 0; i < motions.size(); ++i) {
        if (motions[i].trigger == name) pending_[i] = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    // pending_ may be shorter than motions when no trigger or update has sized it yet, so both
    // bounds are needed.
    for (size_t i = 0; i < pending_.size() && i < motions.size(); ++i) {
        if (motions[i].trigger == name) pending_[i] = 0;
    }
}

void Animator::Rebind() {
    if (!restCaptured_) CaptureRest();
    std::fill(pending_.begin(), pending_.end(), 0);
    std::fill(kickTime_.begin(), kickTime_.end(), -1.0f);
    idle_ = playIdle;
    // The weight jumps instead of fading. With idleTime_ at 0 the swing is 0, so even a playing
    // idle starts from the rest pose.
    idleWeight_ = playIdle ? 1 : 0;
    idleTime_ = 0;
    // Makes Pose write again; a part that had settled would otherwise stay where other code put
    // it.
    settled_ = false;
    Pose();
}

void Animator::Update(float seconds) {
    if (!restCaptured_) CaptureRest();
    pending_.resize(motions.size(), 0);
    kickTime_.resize(motions.size(), -1.0f);
    for (size_t i = 0; i < motions.size(); ++i) {
        if (!pending_[i]) continue;
        pending_[i] = 0;
        Start(motions[i], i);
    }
    // Runs after the starts, so a new kick already advances by this step. A negative step counts
    // as zero.
    Advance(std::max(seconds, 0.0f));
    Pose();
}

bool Animator::IsKicking() const {
    return std::any_of(kickTime_.begin(), kickTime_.end(), [](float t) { return t >= 0; });
}

void Animator::OnFrame() {
    Update(time().deltaTime);
}

void Animator::OnDisabled() {
    // A pooled model comes back in its rest pose.
    if (restCaptured_) Rebind();
}

// An unset target means the animator's own node. A set one may still yield null, which CaptureRest
// and Pose check for.
Node* Animator::Target() const {
    return target.Id().IsNone() ? &node() : target.Get();
}

void Animator::CaptureRest() {
    // Taken at the first update rather than at creation: a copy is placed after its hooks
    // have run.
    restCaptured_ = true;
    idle_ = playIdle;
    idleWeight_ = playIdle ? 1 : 0;
    if (Node* part = Target()) {
        restPosition_ = part->LocalPosition();
        restRotation_ = part->LocalRotation();
    }
}

void Animator::Start(const AnimatorMotion& motion, size_t index) {
    switch (motion.action) {
        case AnimatorAction::kick:
            // Pose divides by the duration, so a kick without a positive one never starts.
            // Triggering a running kick restarts it from 0.
            if (motion.duration > 0) kickTime_[index] = 0;
            break;
        case AnimatorAction::stopIdle:
            idle_ = false;
            break;
        case AnimatorAction::startIdle:
            idle_ = true;
            break;
    }
}

void Animator::Advance(float seconds) {
    for (size_t i = 0; i < kickTime_.size(); ++i) {
        if (kickTime_[i] < 0) continue;
        kickTime_[i] += seconds;
        if (kickTime_[i] >= motions[i].duration) kickTime_[i] = -1;
    }
    float fade = seconds / kIdleFadeSeconds;
    // Moves from the current weight, so reversing the idle halfway through a fade causes no jump.
    idleWeight_ = std::clamp(idleWeight_ + (idle_ ? fade : -fade), 0.0f, 1.0f);
    // The clock stops while the idle is fully faded out, so the sway later resumes at the same
    // phase.
    if (idleWeight_ > 0) idleTime_ += seconds;
}

void Animator::Pose() {
    Node* part = Target();
    if (!part) return;
    bool moving = idleWeight_ > 0 || IsKicking();
    // Once a part has settled at rest the animator lets go of it, so code may place it.
    if (!moving && settled_) return;
    // settled_ is still false on the first pass without movement, so that pass writes the exact
    // rest pose once before letting go.
    settled_ = !moving;

    Vec3 offset{0, 0, 0};
    Vec3 degrees{0, 0, 0};
    if (idleWeight_ > 0 && idlePeriod > 0) {
        float swing =
            idleWeight_ * std::sin(2 * std::numbers::pi_v<float> * idleTime_ / idlePeriod);
        offset += idleOffset * swing;
        degrees += idleRotation * swing;
    }
    for (size_t i = 0; i < kickTime_.size(); ++i) {
        if (kickTime_[i] < 0) continue;
        float k = KickCurve(kickTime_[i] / motions[i].duration);
        offset += motions[i].offset * k;
        degrees += motions[i].rotation * k;
    }
    // Built from the rest pose each time rather than from the current one, so errors do not pile
    // up over frames.
    part->SetLocalPosition(restPosition_ + offset);
    part->SetLocalRotation(restRotation_ * EulerRotation(degrees));
}

}  // namespace engine
