#include "core/GameTypes.h"

#include "core/GameConfig.h"
#include "core/GunData.h"
#include "engine/content/ContentTypes.h"

namespace game {

void RegisterGameTypes(engine::ContentTypes& types) {
    types.AddAsset<GameConfig>();
    types.AddAsset<GunData>();
}

}  // namespace game
