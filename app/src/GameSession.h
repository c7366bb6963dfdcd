#pragma once
// One run of the game, headless or windowed: the scene with the player's saved progress, the
// platform services and the checked content. Front ends add their own systems between Open
// and Start.

#include <string>

#include "CommandLine.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"

namespace app {

// Exit statuses the game reports.
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadContent = 2;
inline constexpr int kExitNoSavedProgress = 1;

class GameSession {
public:
    // Opens the saved progress and loads and checks the content; on failure prints why and
    // returns the exit status, else 0. Nothing in the scene runs yet.
    int Open(const Options& options);
    // Brings the scene to life: the hub loads the game and shows the menu.
    void Start();
    // The application is closing: the hub stops the game before anything is torn down.
    void End() { scene.NotifyQuit(); }

    engine::Scene scene;
    engine::ContentSource source;
    engine::LoadedContent loaded;
};

std::string ContentFolder(const Options& options);

// Reads and checks the content in `folder` into `scene`; prints every problem on failure.
bool LoadGameContent(const std::string& folder, engine::Scene& scene, engine::ContentSource& source,
                     engine::LoadedContent& loaded);

}  // namespace app
