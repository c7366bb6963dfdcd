/*
 * Fires one trigger on the target animator when the component starts.
 */
#include "effects/AnimatorRandomize.h"

#include "engine/Random.h"
#include "engine/render/Animator.h"

namespace game {

void AnimatorRandomize::DeclareFields(engine::Fields& f) {
    f("targetAnimator", targetAnimator).Required();
    f("triggerNames", triggerNames).MinCount(1);
}

void AnimatorRandomize::OnStart() {
    if (triggerNames.empty()) return;
    // The upper bound is left out: three names give k 0, 1 or 2.
    const int k = random().Range(0, static_cast<int>(triggerNames.size()));
    targetAnimator->SetTrigger(triggerNames[static_cast<size_t>(k)]);
}

}  // namespace game
