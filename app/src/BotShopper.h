#pragma once
// Between levels the bot can visit the shop the way a simple player does: it looks through
// the weapons for the first one it does not own and buys it when it has the coins; otherwise
// it upgrades the weapon it fights with, if it can pay for that. One purchase per visit, then
// it closes the shop. Like the rest of the bot it reads the screen only: which buttons show,
// the prices on them, the weapon's name and the coins.

#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace app {

class BotShopper {
public:
    // The button to tap next, or nothing to wait a frame.
    std::optional<std::string> Next(const engine::Scene& scene, int coins);
    // Back on the menu after the visit.
    bool Finished() const { return step_ == Step::Done; }

private:
    enum class Step { Open, Browse, Look, Upgrade, Close, Done };

    std::optional<std::string> After(Step next, std::string button);

    Step step_ = Step::Open;
    int wait_ = 0;      // frames left for the screen to answer the last tap
    int browsed_ = 0;   // taps on the next-weapon button this visit
    std::string name_;  // the weapon shown before the last of them
};

}  // namespace app
