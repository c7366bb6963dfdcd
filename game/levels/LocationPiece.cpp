/*
 * Keeps one decor variant showing on a sea piece by hiding the whole list before switching on a
 * randomly drawn entry.
 */
#include "levels/LocationPiece.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "levels/DecorHolder.h"
#include "levels/ObjectForwardMovement.h"

namespace game {

void LocationPiece::DeclareFields(engine::Fields& f) {
    f("LocationPiecesObjectForwardMovement", LocationPiecesObjectForwardMovement).Required();
    f("decorationVariants", decorationVariants).Required();
}

void LocationPiece::ChangeDecor() {
    for (const auto& variant : decorationVariants)
        variant->object().SetActive(false);
    // A piece without decor has nothing to show.
    if (decorationVariants.empty()) return;
    const int count = static_cast<int>(decorationVariants.size());
    // The draw indexes the list directly, so it has to stay below count; the variant shown before
    // can come up again.
    DecorHolder& chosen = *decorationVariants[static_cast<size_t>(random().Range(0, count))];
    chosen.object().SetActive(true);
    chosen.InitDecorHolder();
}

}  // namespace game
