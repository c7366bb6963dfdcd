/*
 * Readies a scene in one constructor: the preference store and recording haptics go in first, then
 * content is loaded against that scene and instantiated into it.
 */
#include "ShippedGame.h"

#include <memory>
#include <stdexcept>

#include "core/GameContent.h"
#include "engine/Haptics.h"
#include "engine/prefs/PreferenceStore.h"

namespace bench {

ShippedGame::ShippedGame() {
    scene_.AddSystem(engine::PreferenceStore::Open(data_.Path()));
    scene_.AddSystem(std::make_unique<engine::RecordingHaptics>());
    content_ = game::LoadGameContent(GUNWALE_CONTENT_DIR, scene_);
    if (!content_.content) {
        // The members are already built, so this throw destroys them in reverse: scene, content,
        // then folder.
        throw std::runtime_error("the shipped content has problems:\n" + content_.problems.Text());
    }
    content_.content->InstantiateScene(scene_);
}

}  // namespace bench
