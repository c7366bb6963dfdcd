#pragma once
// The built-in player: it taps PLAY, fights the level with its gunner (BotGunner.h), taps
// the end screen's button, and prints one line per level played. It reads only what is on
// the screen: the buttons shown, the aim icon, the barrel and the targets in view. It draws
// no random numbers, so a seeded run plays the same game.

#include <cstdio>
#include <optional>
#include <string>

#include "BotFinger.h"
#include "BotGunner.h"
#include "BotShopper.h"
#include "engine/input/InputSource.h"

namespace engine {
class Scene;
}

namespace app {

// How the bot plays.
struct BotPlay {
    bool shops = false;  // visits the shop before each level (BotShopper.h)
    float skill = 1;     // how well it aims (BotGunner.h)
};

class Autoplay : public engine::InputSource {
public:
    // With no `out` the bot plays without a word.
    Autoplay(engine::Scene& scene, int levels, BotPlay play = {}, std::FILE* out = stdout);

    engine::FrameInput TakeFrame() override;
    // Every level asked for has been played to its end.
    bool Done() const { return played_ >= levels_; }
    int Played() const { return played_; }

private:
    engine::FrameInput Tap(const std::string& button);
    engine::FrameInput Aim();
    void Report();

    engine::Scene& scene_;
    int levels_;
    std::FILE* out_;
    int played_ = 0;
    bool tapping_ = false;  // pressed on a button; lifted over it next frame
    bool reported_ = false;
    double startedAt_ = -1;  // game time the level being played started
    BotFinger finger_;
    bool shops_ = false;
    float skill_ = 1;
    BotGunner gunner_;                   // a new one for every level
    std::optional<BotShopper> shopper_;  // the visit before the next level
    double endedAt_ = 0;
    int coinsBefore_ = 0;
};

}  // namespace app
