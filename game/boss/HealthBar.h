#pragma once
// The floating hit-point bar over a boss turret or a torpedo: it turns to face the player's
// boat until the first hit that hurts, and eases to the new hit points over a second after
// each such hit. Its fill, a shape one unit wide scaled to the bar's width, shrinks toward
// the viewer's left as the slider falls.

#include "engine/Component.h"

namespace engine {
class Slider;
}

namespace game {

class HealthBar : public engine::Component {
    GUNWALE_COMPONENT(HealthBar)

    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Node> fill;  // scaled along x to the slider's share; may be empty

    void DeclareFields(engine::Fields& f) override;

    // Full at `hpValue`, facing the level's character target.
    void Init(float hpValue);
    // A hit left `hpValue`: the bar stops turning and eases there. The killing hit (0 or
    // less) leaves it as it was.
    void SetDamage(float hpValue);
    engine::Routine OnChangeSliderValue(engine::Handle<engine::Slider> slider, float hpValue,
                                        float seconds);

protected:
    void OnAfterFrame() override;

private:
    engine::Routine MoveState();
    void EnemyMove();

    engine::Handle<engine::Node> characterTarget;
    float fillWidth = 1;  // the fill's full x scale, read at Init
};

}  // namespace game
