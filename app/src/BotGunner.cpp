#include "BotGunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "levels/Level.h"
#include "player/Aim.h"
#include "player/AimMovement.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/CharacterGunShooting.h"

namespace app {

namespace {

const engine::Vec2 kCanvas{720, 1280};
const engine::Vec2 kFingerHome{360, 640};
// How far a finger moves in one frame at most, in window pixels.
constexpr float kMaxDragPerFrame = 30;
// Finger pixels per canvas pixel of the barrel's way to its goal: under one so the gun,
// which eases toward where it is turned, does not overshoot.
constexpr float kDragGain = 0.25f;
// The icon this far from the barrel, with no target held, is out of line.
constexpr float kDrift = 100;
// The barrel this close to the rest point is on it.
constexpr float kOnRest = 12;
// Frames with the finger up before the icon has glided home.
constexpr int kSettleFrames = 20;
// A finger this far from home lifts and comes down there again, as a hand on a phone does.
constexpr float kReach = 320;
// Share of each frame's measured target motion taken into its running velocity.
constexpr float kVelocitySmoothing = 0.2f;
// A target followed this long without going is out of reach for now (behind cover, or
// beyond where the gun turns): it is passed over for a while.
constexpr double kPatience = 4;
constexpr double kPassedOverFor = 10;
// What a lesser skill costs: the seconds a new target is looked at before the hand moves,
// how far the aim wanders off (canvas pixels) and how slow the hand is, all at skill 0.
constexpr double kSlowestReaction = 0.6;
constexpr float kWidestWander = 70;
constexpr float kSlowestHand = 0.35f;

bool OnScreen(engine::Vec3 seen) {
    return seen.z > 0 && seen.x >= 0 && seen.x <= kCanvas.x && seen.y >= 0 && seen.y <= kCanvas.y;
}

engine::Vec2 Flat(engine::Vec3 point) {
    return {point.x, point.y};
}

}  // namespace

BotGunner::BotGunner(float skill) : skill_(std::clamp(skill, 0.0f, 1.0f)) {}

engine::FrameInput BotGunner::Step(const game::Level& level, double now, BotFinger& finger) {
    // Looked up once a level: the search walks the whole level.
    if (&level != level_) {
        level_ = &level;
        aim_ = level.object().GetComponentInChildren<game::Aim>();
    }
    const game::Aim* aim = aim_;
    const auto view = aim ? aim->Projection() : std::nullopt;
    const game::CharacterGunShooting* gun =
        level.CharacterGunMovement ? level.CharacterGunMovement->CurrentGun() : nullptr;
    if (!aim || !view || !aim->AimMovement || !gun || !gun->BulletSpawnPos || !gun->GunData)
        return finger.down ? finger.Lift() : finger.Rest();

    const engine::Vec2 icon = Flat(aim->AimMovement->AimIconPosition());
    if (finger.down) {
        liftedFrames_ = 0;
    } else if (++liftedFrames_ >= kSettleFrames && glm::distance(icon, lastIcon_) < 0.5f) {
        rest_ = icon;
        restSeen_ = true;
    }
    lastIcon_ = icon;
    const engine::Node& muzzle = *gun->BulletSpawnPos;
    const engine::Vec3 from = muzzle.Position();
    // Where the barrel points on the screen, for a target this far away.
    auto aimedAt = [&](float distance) {
        return Flat(view->WorldToCanvasPoint(from + muzzle.Forward() * distance));
    };

    if (target_ && now - followedSince_ > kPatience) {
        passedOver_[passedOverNext_++ % passedOver_.size()] = {target_, now + kPassedOverFor};
        target_ = nullptr;
    }
    const game::TargetToShoot* target = Follow(level, *view, aimedAt(100), now);
    if (!target) {
        // Nothing to shoot: the barrel goes home and the finger lifts, ready for the next.
        if (!finger.down) return finger.Rest();
        const engine::Vec2 aimed = aimedAt(100);
        if (glm::distance(aimed, rest_) >= kOnRest) return Steer(aimed, rest_, finger);
        phase_ = Phase::Lifted;
        return finger.Lift();
    }
    Track(*target, now);
    const engine::Vec3 lead = Lead(from, gun->GunData->BulletSpeed);
    const engine::Vec2 aimed = aimedAt(glm::distance(lead, from));
    const bool held = aim->AimTarget.Get() != nullptr;

    switch (phase_) {
        case Phase::Lifted:
            if (finger.down) return finger.Lift();
            if (!restSeen_ || rest_ != icon) return finger.Rest();
            phase_ = Phase::Hunting;
            lastAimed_ = aimed;
            lastDrag_ = {0, 0};
            return finger.Press(kFingerHome);
        case Phase::Hunting:
            if (!finger.down || glm::distance(finger.at, kFingerHome) > kReach) {
                phase_ = Phase::Lifted;
                return finger.Lift();
            }
            if (!held && glm::length(lastDrag_) < 4 && glm::distance(icon, aimed) > kDrift) {
                phase_ = Phase::Lining;
                return finger.Rest();
            }
            // A new target is looked at for a moment before the hand moves.
            if (now - followedSince_ < (1 - skill_) * kSlowestReaction) return finger.Rest();
            return Steer(aimed, Flat(view->WorldToCanvasPoint(lead)) + Wander(now), finger);
        case Phase::Lining:
            if (glm::distance(aimed, rest_) < kOnRest) {
                phase_ = Phase::Lifted;
                return finger.Lift();
            }
            return Steer(aimed, rest_, finger);
    }
    return finger.Rest();
}

// How much nearer on the screen a target seems than it is, to a player who has learned what
// each kind is worth: a barrel brings its building down with everyone inside, a wall only
// stops bullets.
float BotGunner::Preference(const game::TargetToShoot& target) {
    using Kind = game::GameConstants::ShootTargetTypes;
    switch (target.shootTargetType) {
        case Kind::barrel:
            return 0.3f;
        case Kind::building:
            return 8;
        default:
            return 1;
    }
}

bool BotGunner::PassedOver(const game::TargetToShoot* target, double now) const {
    return std::any_of(passedOver_.begin(), passedOver_.end(), [&](const PassedOverTarget& p) {
        return p.target == target && now < p.until;
    });
}

const game::TargetToShoot* BotGunner::Follow(const game::Level& level,
                                             const engine::CanvasProjection& view,
                                             engine::Vec2 aimed, double now) {
    const game::TargetToShoot* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& handle : level.TargetsToShoot) {
        const game::TargetToShoot* candidate = handle.Get();
        if (!candidate || !candidate->isVisible || PassedOver(candidate, now)) continue;
        const engine::Vec3 seen = view.WorldToCanvasPoint(candidate->node().Position());
        if (!OnScreen(seen)) continue;
        // The one being followed is kept for as long as it can be seen.
        if (candidate == target_) return target_;
        const float gap = glm::distance(Flat(seen), aimed) * Preference(*candidate);
        if (gap < best) {
            best = gap;
            nearest = candidate;
        }
    }
    return nearest;
}

void BotGunner::Track(const game::TargetToShoot& target, double now) {
    const engine::Vec3 at = target.node().Position();
    if (&target != target_) {
        target_ = &target;
        followedSince_ = now;
        velocity_ = {0, 0, 0};
    } else if (now > seenTime_) {
        const engine::Vec3 moved = (at - seenAt_) / static_cast<float>(now - seenTime_);
        velocity_ += (moved - velocity_) * kVelocitySmoothing;
    }
    seenAt_ = at;
    seenTime_ = now;
}

engine::Vec3 BotGunner::Lead(engine::Vec3 from, float bulletSpeed) const {
    if (bulletSpeed <= 0) return seenAt_;
    // Where the target will be when a shot fired now reaches it, refined a few times.
    float flight = glm::distance(seenAt_, from) / bulletSpeed;
    for (int pass = 0; pass < 3; ++pass)
        flight = glm::distance(seenAt_ + velocity_ * flight, from) / bulletSpeed;
    // A lesser player leads by less than the target moves.
    return seenAt_ + velocity_ * flight * (0.3f + 0.7f * skill_);
}

// The unsteadiness of a lesser player's aim: a slow, smooth drift around the goal, the same
// for the same game time so a seeded run still replays.
engine::Vec2 BotGunner::Wander(double now) const {
    const float reach = (1 - skill_) * kWidestWander;
    const float t = static_cast<float>(now);
    return reach * engine::Vec2{std::sin(t * 2.3f), std::cos(t * 1.7f)};
}

engine::FrameInput BotGunner::Steer(engine::Vec2 from, engine::Vec2 to, BotFinger& finger) {
    Learn(from);
    const float hand = kSlowestHand + (1 - kSlowestHand) * skill_;
    engine::Vec2 drag = (to - from) * kDragGain * hand * answer_;
    const float length = glm::length(drag);
    if (length > kMaxDragPerFrame * hand) drag *= kMaxDragPerFrame * hand / length;
    lastDrag_ = drag;
    return finger.DragBy(drag);
}

// Which way the gun answers a drag is learned from how it answered the last one.
void BotGunner::Learn(engine::Vec2 aimed) {
    const engine::Vec2 moved = aimed - lastAimed_;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(lastDrag_[axis]) > 2 && std::abs(moved[axis]) > 1)
            answer_[axis] = (moved[axis] > 0) == (lastDrag_[axis] > 0) ? 1.0f : -1.0f;
    }
    lastAimed_ = aimed;
}

}  // namespace app
