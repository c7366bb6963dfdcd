#pragma once
// One piece of the endless sea, 100 units long: its mover and its alternative decor sets.

#include <vector>

#include "engine/Component.h"

namespace game {

class DecorHolder;
class ObjectForwardMovement;

class LocationPiece : public engine::Component {
    GUNWALE_COMPONENT(LocationPiece)

    engine::Handle<game::ObjectForwardMovement> LocationPiecesObjectForwardMovement;

    void DeclareFields(engine::Fields& f) override;

    // Shows one variant drawn at random, its elements turned anew; the others are hidden.
    void ChangeDecor();

private:
    std::vector<engine::Handle<DecorHolder>> decorationVariants;
};

}  // namespace game
