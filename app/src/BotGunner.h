#pragma once
// The bot's eye and hand while a level is live. It looks at what a player sees: the targets
// in view, its own aim icon, where the barrel points and how fast its shots fly; and it
// drags the finger to lay the barrel ahead of the target it follows, by the target's
// motion over the shots' flight, as a player learns to lead a moving boat. Like a player it
// learns what targets are worth: barrels first, walls last, and one it cannot get at after
// a while of trying is left for later.
//
// A drag turns the gun and moves the aim rectangle together, but not always by the same
// amount on the screen: the rectangle drifts off the barrel over a long chase and whenever
// the gun meets its turning limit. The gun only fires while the rectangle holds a target,
// so when the icon has drifted too far from the barrel the bot lays the barrel on the
// rectangle's rest point and lifts the finger: the rectangle glides home, the gun stays,
// and the two line up again.

#include <array>

#include "BotFinger.h"
#include "engine/Math.h"
#include "engine/camera/CanvasProjection.h"

namespace game {
class Aim;
class Level;
class TargetToShoot;
}  // namespace game

namespace app {

class BotGunner {
public:
    // Skill 1 plays as well as the bot can; 0.5 is a casual player's aim and reaction time.
    explicit BotGunner(float skill = 1);

    // One frame of play in a live level, at game time `now`.
    engine::FrameInput Step(const game::Level& level, double now, BotFinger& finger);

private:
    enum class Phase { Hunting, Lining, Lifted };

    const game::TargetToShoot* Follow(const game::Level& level,
                                      const engine::CanvasProjection& view, engine::Vec2 aimed,
                                      double now);
    bool PassedOver(const game::TargetToShoot* target, double now) const;
    static float Preference(const game::TargetToShoot& target);
    void Track(const game::TargetToShoot& target, double now);
    engine::Vec3 Lead(engine::Vec3 from, float bulletSpeed) const;
    engine::Vec2 Wander(double now) const;
    engine::FrameInput Steer(engine::Vec2 from, engine::Vec2 to, BotFinger& finger);
    void Learn(engine::Vec2 aimed);

    float skill_ = 1;
    const game::Level* level_ = nullptr;  // the level the bot plays, and its aim
    const game::Aim* aim_ = nullptr;
    Phase phase_ = Phase::Lifted;
    int liftedFrames_ = 0;
    engine::Vec2 rest_{360, 640};  // where the icon settles with the finger up
    bool restSeen_ = false;
    engine::Vec2 lastIcon_{0, 0};

    const game::TargetToShoot* target_ = nullptr;
    engine::Vec3 seenAt_{0, 0, 0};  // the target's last world position
    double seenTime_ = 0;
    double followedSince_ = 0;
    engine::Vec3 velocity_{0, 0, 0};

    // Targets out of reach for now, until the game time given; the oldest make way.
    struct PassedOverTarget {
        const game::TargetToShoot* target = nullptr;
        double until = 0;
    };
    std::array<PassedOverTarget, 8> passedOver_{};
    size_t passedOverNext_ = 0;

    engine::Vec2 lastAimed_{0, 0};
    engine::Vec2 lastDrag_{0, 0};
    engine::Vec2 answer_{1, 1};  // +1 where the gun follows a drag, -1 where it turns against it
};

}  // namespace app
