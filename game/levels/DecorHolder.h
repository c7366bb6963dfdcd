#pragma once
// One decor variant of a sea piece: the elements shown together.

#include <vector>

#include "engine/Component.h"

namespace game {

class DecorationElement;

class DecorHolder : public engine::Component {
    GUNWALE_COMPONENT(DecorHolder)

    void DeclareFields(engine::Fields& f) override;

    // Turns every element anew, in list order.
    void InitDecorHolder();

private:
    std::vector<engine::Handle<DecorationElement>> decorationElements;
};

}  // namespace game
