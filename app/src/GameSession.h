#pragma once
// One run of the game, headless or windowed: the scene with the player's saved progress, the
// platform services, the checked content, and the input with its replay, recording and event
// log. Front ends add their own systems between Open and Start, then call Frame until done
// and End.

#include <filesystem>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "ContentLocation.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"
#include "engine/input/InputSource.h"
#include "input/InputFeed.h"

namespace app {

// Exit statuses the game reports.
inline constexpr int kExitBadCommandLine = 2;
inline constexpr int kExitBadContent = 2;
inline constexpr int kExitBadInputFile = 2;  // a replay, recording or event log
inline constexpr int kExitBotStuck = 3;      // the bot could not finish its levels

class GameSession {
public:
    // Opens the replay, recording and event log the options name, then the saved progress
    // (in memory, with a warning, when it cannot be written), and loads and checks the
    // content; on failure prints why and returns the exit status, else 0. Nothing in the
    // scene runs yet.
    int Open(const Options& options);
    // Brings the scene to life: the hub loads the game and shows the menu, and the testers'
    // panel when asked for.
    void Start();
    // One frame: its input from the replay, else from `live` (nullptr: none), recorded if
    // asked, then the scene's frame.
    void Frame(float seconds, engine::InputSource* live = nullptr);
    // The application is closing: the hub stops the game before anything is torn down, then
    // the recording and the event log are flushed. Returns the exit status: 0, or
    // kExitBadInputFile (said why) if they could not be written.
    int End();

    // The frames the replay being played holds; 0 when none plays.
    size_t ReplayFrameCount() const { return input ? input->ReplayFrameCount() : 0; }

    engine::Scene scene;
    std::filesystem::path contentFolder;  // where the content was found, once open
    engine::LoadedContent loaded;
    std::unique_ptr<InputFeed> input;

private:
    bool debugPanel_ = false;
};

// The content the options point to (see ContentLocation.h); when there is none, the folder is
// empty and the reason has been printed.
ContentLocation FindContent(const Options& options);
// --data-dir, else the player's data folder (which throws std::runtime_error when the
// environment names none).
std::filesystem::path DataFolder(const Options& options);

// Reads and checks the content in `folder` into `scene`; prints every problem on failure.
bool LoadCheckedContent(const std::string& folder, engine::Scene& scene,
                        engine::LoadedContent& loaded);

}  // namespace app
