#pragma once
// Simple procedural motion for a model's parts: an idle bob that runs on its own, and motions
// that named triggers start (a gun's recoil on "Shoot", the idle bob stopping on
// "DisableIdleAnimation"). Designers choose what each trigger does in content:
//
//     {"type": "Animator", "fields": {
//        "target": "Barrel", "idleOffset": [0, 0.05, 0], "idlePeriod": 3,
//        "motions": [{"trigger": "Shoot", "action": "kick", "offset": [0, 0, -0.3],
//                     "duration": 0.2},
//                    {"trigger": "DisableIdleAnimation", "action": "stopIdle"}]}}
//
// A set trigger waits until the next update and is used up by it; triggers no motion names
// are ignored. The animator owns its target's local position and rotation while it moves
// it, so code that turns a part should turn the part's parent instead.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class AnimatorAction { kick = 0, stopIdle = 1, startIdle = 2 };

template <>
struct EnumNames<AnimatorAction> {
    static constexpr EnumEntry entries[] = {{0, "kick"}, {1, "stopIdle"}, {2, "startIdle"}};
};

// What one trigger does. A kick leaves the rest pose by `offset` (in the target's parent
// space) and `rotation` (degrees, in its own axes), peaks a fifth of the way through
// `duration` and eases back by its end.
struct AnimatorMotion {
    GUNWALE_RECORD(AnimatorMotion)
    std::string trigger;
    AnimatorAction action = AnimatorAction::kick;
    Vec3 offset{0, 0, -0.25f};
    Vec3 rotation{0, 0, 0};
    float duration = 0.15f;  // seconds of a kick

    void DeclareFields(Fields& f) {
        f("trigger", trigger);
        f("action", action);
        f("offset", offset);
        f("rotation", rotation);
        f("duration", duration);
    }
};

class Animator : public Component {
    GUNWALE_COMPONENT(Animator)

    Handle<Node> target;  // the part that moves; none: this object's own node
    // The idle bob: a sine of this amplitude in position (parent space) and in rotation
    // (degrees), one swing every `idlePeriod` seconds.
    Vec3 idleOffset{0, 0, 0};
    Vec3 idleRotation{0, 0, 0};
    float idlePeriod = 2;
    bool playIdle = true;  // whether the bob runs from the start and after a rebind
    std::vector<AnimatorMotion> motions;

    // Seconds over which a stopped or started bob fades, so the part never jumps.
    static constexpr float kIdleFadeSeconds = 0.25f;

    void DeclareFields(Fields& f) override;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Back to the rest pose: motions and pending triggers dropped, the bob as at the start.
    void Rebind();
    // Uses up the set triggers, then advances every motion by `seconds`; each frame does this
    // with the scene's scaled delta time.
    void Update(float seconds);

    bool IsIdlePlaying() const { return restCaptured_ ? idle_ : playIdle; }
    // Whether a kick is under way.
    bool IsKicking() const;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    Node* Target() const;
    void CaptureRest();
    void Start(const AnimatorMotion& motion, size_t index);
    void Advance(float seconds);
    void Pose();

    std::vector<char> pending_;    // per motion: triggered since the last update
    std::vector<float> kickTime_;  // per motion: seconds into its kick, < 0 when idle
    bool idle_ = true;
    float idleWeight_ = 1;
    float idleTime_ = 0;
    bool restCaptured_ = false;
    bool settled_ = true;  // the target sits at rest and nothing moves it
    Vec3 restPosition_{0, 0, 0};
    Quat restRotation_ = IdentityRotation();
};

}  // namespace engine
