/*
 * Keeps a row of sea pieces running on ahead of the character by moving the nearest piece to the
 * far end. TempLocationPieces is held in order from near to far, and a physics step moves at most
 * one piece.
 */
#include "levels/LocationGenerator.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "levels/CurrentLevel.h"
#include "levels/LocationPiece.h"
#include "levels/ObjectForwardMovement.h"

namespace game {

void LocationGenerator::DeclareFields(engine::Fields& f) {
    f("character", character).Required();
    f("piecesHolder", piecesHolder).Required();
    f("distanceToSpawn", distanceToSpawn);
}

// The holder's children have to stand from near to far, since their order becomes the order of the
// row.
void LocationGenerator::OnCreated() {
    TempLocationPieces.clear();
    for (engine::Node* child : piecesHolder->node().Children()) {
        // The content check holds every child to carrying a piece.
        if (LocationPiece* piece = child->object().GetComponent<LocationPiece>())
            TempLocationPieces.push_back(piece);
    }
}

void LocationGenerator::InitLocationGenerator() {
    const bool decor = isLevelWithDecor();
    for (const auto& piece : TempLocationPieces) {
        piece->LocationPiecesObjectForwardMovement->InitMovement();
        if (decor) piece->ChangeDecor();
    }
}

void LocationGenerator::OnPhysicsStep() {
    // Nothing is moved while time stands still, and front and back need a piece to exist.
    if (time().TimeScale() <= 0 || TempLocationPieces.empty()) return;
    engine::Node& far = TempLocationPieces.back()->node();
    if (glm::distance(character->Position(), far.Position()) >= distanceToSpawn) return;
    // Copied, not referenced: after the rotate below, the front slot holds a different piece.
    const engine::Handle<LocationPiece> near = TempLocationPieces.front();
    const engine::Vec3 farEnd = far.Position();
    near->node().SetPosition({farEnd.x, farEnd.y, farEnd.z + kPieceLength});
    // Moves the first entry to the back, so A, B, C becomes B, C, A and matches the new positions.
    std::rotate(TempLocationPieces.begin(), TempLocationPieces.begin() + 1,
                TempLocationPieces.end());
    if (isLevelWithDecor()) near->ChangeDecor();
}

bool LocationGenerator::isLevelWithDecor() const {
    const Level* level = CurrentLevelOrNull();
    // With no level being played, pieces still move but keep their decor.
    if (!level) return false;
    using Kind = GameConstants::LevelTypes;
    return level->LevelType == Kind::classic || level->LevelType == Kind::classicRaid ||
           level->LevelType == Kind::boss;
}

}  // namespace game
