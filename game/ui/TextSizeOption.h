#pragma once
// The larger-text comfort option: every text under this object one size up while the player
// has it on, back to its authored size when off. It follows the saved option from its first
// frame and whenever settings are applied.

#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

class TextSizeOption : public engine::Component {
    GUNWALE_COMPONENT(TextSizeOption)

    // How much larger "larger" is; labels are authored with room for it.
    float largerScale = 1.2f;

    void DeclareFields(engine::Fields& f) override;

    void ApplySavedSize();

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    struct AuthoredSize {
        engine::Handle<engine::Text> text;
        float fontSize;
    };
    std::vector<AuthoredSize> authored_;
};

}  // namespace game
