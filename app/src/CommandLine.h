#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<uint64_t> seed;
    std::optional<int64_t> frames;
    std::string contentDir;  // empty: the built-in content folder
    std::string dataDir;     // empty: the player's data folder
    bool checkContent = false;
    // Levels the built-in bot plays from the saved progress; 0: a person plays.
    int autoplay = 0;
    bool autoplayShop = false;           // the bot spends its coins in the shop between levels
    std::optional<float> autoplaySkill;  // how well the bot aims, 0 to 1; none: 1

    // Analytics: a collector to post the events to (empty: none, nothing leaves the
    // machine), and printing what was reported instead of playing.
    std::string analyticsUrl;
    bool analyticsDump = false;
    // The testers' panel: always there in a debug build, on request in a release one.
#ifdef NDEBUG
    bool debugPanel = false;
#else
    bool debugPanel = true;
#endif

    // The window.
    int width = 720;  // portrait, as on a phone
    int height = 1280;
    bool fullscreen = false;
    bool vsync = true;
    bool gles = false;  // draw through OpenGL ES 3.0, the GL a phone has
    // As a phone: no mouse cursor, the pointer is a finger (no hover), and the game stops
    // while the window is out of focus.
    bool phone = false;
    // Bands at the top and bottom of the screen, in pixels, that the interface keeps out of,
    // as a phone's notch and home bar.
    int safeTop = 0;
    int safeBottom = 0;
    std::string screenshot;  // write a PNG of the window after the last frame, then exit
    bool debugOverlay = false;

    // Input and what happened, for replays and their checks.
    std::string record;    // write the seed and every frame's input here
    std::string replay;    // play the input recorded here instead of the devices'
    std::string eventLog;  // write one line per gameplay event here
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
