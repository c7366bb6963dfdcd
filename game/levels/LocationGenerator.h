#pragma once
// The endless sea: a short chain of pieces sliding past the player's boat. Whenever the boat
// comes within distanceToSpawn of the far end, the near end piece moves 100 units beyond it
// and, in levels with decor, shows a new decor. Nothing is made or destroyed while playing.

#include <vector>

#include "engine/Component.h"

namespace game {

class LocationPiece;

class LocationGenerator : public engine::Component {
    GUNWALE_COMPONENT(LocationGenerator)

    // The pieces' length along z: a recycled piece goes exactly this far beyond the far end.
    static constexpr float kPieceLength = 100;

    // From the near end (next to recycle) to the far end; filled from piecesHolder's children.
    std::vector<engine::Handle<LocationPiece>> TempLocationPieces;
    float distanceToSpawn = 550;

    void DeclareFields(engine::Fields& f) override;

    // Starts every piece's mover and, in levels with decor, dresses each piece.
    void InitLocationGenerator();

    const engine::SceneObject* PiecesHolder() const { return piecesHolder.Get(); }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    bool isLevelWithDecor() const;

    engine::Handle<engine::Node> character;
    engine::Handle<engine::SceneObject> piecesHolder;
};

}  // namespace game
