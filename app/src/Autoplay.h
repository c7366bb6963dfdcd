#pragma once
// The built-in player: it taps PLAY, drags the finger so the aim icon closes on the nearest
// target it can see, taps the end screen's button, and prints one line per level played.
// It reads only what is on the screen: the buttons shown, the aim icon and the screen points
// of the targets in view. It draws no random numbers, so a seeded run plays the same game.

#include <cstdio>
#include <string>

#include "engine/Math.h"
#include "engine/input/InputSource.h"

namespace engine {
class Scene;
}

namespace app {

class Autoplay : public engine::InputSource {
public:
    Autoplay(engine::Scene& scene, int levels, std::FILE* out = stdout);

    engine::FrameInput TakeFrame() override;
    // Every level asked for has been played to its end.
    bool Done() const { return played_ >= levels_; }
    int Played() const { return played_; }

private:
    engine::FrameInput Tap(const std::string& button);
    engine::FrameInput Aim();
    engine::FrameInput Lift();
    engine::FrameInput Still() const;
    void Report();

    engine::Scene& scene_;
    int levels_;
    std::FILE* out_;
    int played_ = 0;
    bool down_ = false;
    bool tapping_ = false;  // pressed on a button; lifted over it next frame
    bool reported_ = false;
    double startedAt_ = -1;  // game time the level being played started
    engine::Vec2 pointer_{360, 640};
    engine::Vec2 lastDrag_{0, 0};
    engine::Vec2 lastAimed_{0, 0};
    engine::Vec2 answer_{1, 1};  // +1 where the gun follows a drag, -1 where it turns against it
    double endedAt_ = 0;
    int coinsBefore_ = 0;
};

}  // namespace app
