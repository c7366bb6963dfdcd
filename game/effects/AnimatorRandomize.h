#pragma once
// Starts one of an animator's animations, chosen at random, so copies of one model do not
// move in step.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatorRandomize : public engine::Component {
    GUNWALE_COMPONENT(AnimatorRandomize)

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnStart() override;

private:
    engine::Handle<engine::Animator> targetAnimator;
    std::vector<std::string> triggerNames;
};

}  // namespace game
