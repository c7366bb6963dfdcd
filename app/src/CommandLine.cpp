/*
 * Turns the argument list into Options in one pass from left to right, then checks the options
 * against each other. The first bad argument stops the pass with a message in result.error; the
 * checks between options wait until the whole list is read, so the order in which options are
 * given does not matter to them. Options that take a value fetch it through two small lambdas that
 * move the loop index on, and numbers go through ParseNumber, which accepts nothing but a complete
 * number.
 */
#include "CommandLine.h"

#include <charconv>
#include <exception>

#include "engine/analytics/UploadUrl.h"

namespace app {

namespace {

// Succeeds only when the number fills the whole text: "12" passes, while "12x" stops early and ""
// has no digits. Leading spaces and a plus sign are refused, a minus sign is refused for unsigned
// types, and a number too large for the type is an error rather than wrapping round. On failure
// the value is left as it was, which may be uninitialised, so callers must test the result before
// reading it.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// The interface needs room to lay out in, whatever the insets take.
constexpr int kLeastSafeHeight = 64;

}  // namespace

// The limits and defaults are written out as plain text, so a change to an option in the parser
// has to be repeated here by hand.
std::string UsageText() {
    return "usage: gunwale [options]\n"
           "\n"
           "  --help            show this text and exit\n"
           "  --version         show the version and exit\n"
           "  --seed N          seed the random generator (a whole number >= 0)\n"
           "  --headless        run without a window, sound or GPU\n"
           "  --frames N        stop after N frames (N >= 1)\n"
           "  --content DIR     play the content in DIR instead of the built-in folder\n"
           "  --data-dir DIR    keep progress and settings in DIR\n"
           "                    (default: $XDG_DATA_HOME/gunwale or ~/.local/share/gunwale)\n"
           "  --check-content [DIR]\n"
           "                    check the content (of DIR, or the one played) and exit\n"
           "  --size WxH        window size in pixels (default 720x1280)\n"
           "  --fullscreen      fill the screen\n"
           "  --no-vsync        draw as fast as possible, for measuring\n"
           "  --gles            draw through OpenGL ES 3.0, as on a phone (default: OpenGL 3.3)\n"
           "  --phone           behave as a phone: no mouse cursor, the mouse acts as a finger\n"
           "  --safe-area T,B   keep the interface T pixels from the top and B from the bottom,\n"
           "                    out of a notch and a home bar\n"
           "  --screenshot FILE write a PNG of the window after the last frame and exit\n"
           "                    (use with --frames N or --replay FILE)\n"
           "  --debug-overlay   draw the enemies' routes over the scene\n"
           "  --record FILE     record the seed and every frame's input to FILE\n"
           "  --replay FILE     play back the input recorded in FILE\n"
           "  --event-log FILE  write one line per gameplay event to FILE\n"
           "  --autoplay N      the built-in bot plays N levels from the saved progress and\n"
           "                    prints one line per level, then the run ends (N >= 1)\n"
           "  --autoplay-shop   the bot also visits the shop before each level: it buys the\n"
           "                    next weapon when it has the coins, else upgrades its own\n"
           "  --autoplay-skill S\n"
           "                    how well the bot aims, from 0 to 1 (default 1; 0.5 plays\n"
           "                    with a casual player's aim and reaction time)\n"
           "  --analytics-url URL\n"
           "                    also post the reported events to the collector at URL\n"
           "                    (http or https; by default they stay in the data folder)\n"
           "  --analytics-dump  print the events reported from the data folder and exit\n"
           "  --debug-panel     show the testers' panel (always shown in debug builds)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the argument after the current one and steps i onto it, so the loop's own
        // increment moves past it: for "--seed 7" at index 0 it returns "7", leaves i at 1, and
        // the loop goes on at 2. The next argument is taken whatever it looks like, so "--seed
        // --headless" fails as a bad number. Null means the error is already set and the caller
        // has only to return.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs " + what;
                return nullptr;
            }
            return &arguments[++i];
        };
        // A folder or a file: an empty name would quietly mean the current folder, or fail
        // only once the game is running.
        auto name = [&](const char* what) -> const std::string* {
            const std::string* text = value(what);
            // A missing value has set its own error by now, so only text that is present but empty
            // gets this message.
            if (text && text->empty()) {
                result.error = argument + ": an empty name is not " + what;
                return nullptr;
            }
            return text;
        };
        // Help and version only set a flag and parsing goes on, so a bad argument later in the
        // list is still an error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--seed") {
            const std::string* text = value("a whole number");
            if (!text) return result;
            uint64_t seed;
            // The unsigned type does the range check: "-1" does not parse, so no separate test for
            // negative numbers is needed.
            if (!ParseNumber(*text, seed)) {
                result.error = "--seed: '" + *text + "' is not a whole number >= 0";
                return result;
            }
            options.seed = seed;
        } else if (argument == "--frames") {
            const std::string* text = value("a number of frames");
            if (!text) return result;
            int64_t frames;
            // The order matters: frames has no value until ParseNumber succeeds, and the || keeps
            // it from being compared before that.
            if (!ParseNumber(*text, frames) || frames < 1) {
                result.error = "--frames: '" + *text + "' is not a number of frames >= 1";
                return result;
            }
            options.frames = frames;
        } else if (argument == "--autoplay") {
            const std::string* text = value("a number of levels");
            if (!text) return result;
            int levels;
            // The checks at the end read 0 as "no autoplay asked for", so 0 must not get through
            // as a number of levels.
            if (!ParseNumber(*text, levels) || levels < 1) {
                result.error = "--autoplay: '" + *text + "' is not a number of levels >= 1";
                return result;
            }
            options.autoplay = levels;
        } else if (argument == "--autoplay-shop") {
            options.autoplayShop = true;
        } else if (argument == "--autoplay-skill") {
            const std::string* text = value("a skill from 0 to 1");
            if (!text) return result;
            float skill;
            // Written as "not inside the range" because from_chars also reads "nan" as a float.
            // Every comparison with NaN is false, so this form refuses it, where "skill < 0 ||
            // skill > 1" would let it through.
            if (!ParseNumber(*text, skill) || !(skill >= 0 && skill <= 1)) {
                result.error = "--autoplay-skill: '" + *text + "' is not a skill from 0 to 1";
                return result;
            }
            options.autoplaySkill = skill;
        } else if (argument == "--content") {
            const std::string* text = name("a folder");
            if (!text) return result;
            options.contentDir = *text;
        } else if (argument == "--data-dir") {
            const std::string* text = name("a folder");
            if (!text) return result;
            options.dataDir = *text;
        } else if (argument == "--size") {
            const std::string* text = value("a size WxH");
            if (!text) return result;
            size_t x = text->find('x');
            int width = 0, height = 0;
            // Splits at the first x: "720x1280" gives "720" and "1280", and "720x1280x2" fails
            // because "1280x2" is not a complete number. The test for a missing x has to come
            // first, since the substr calls rely on a real position.
            if (x == std::string::npos || !ParseNumber(text->substr(0, x), width) ||
                !ParseNumber(text->substr(x + 1), height) || width < 64 || height < 64 ||
                width > 16384 || height > 16384) {
                result.error =
                    "--size: '" + *text + "' is not a size WxH from 64x64 to 16384x16384";
                return result;
            }
            options.width = width;
            options.height = height;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--no-vsync") {
            options.vsync = false;
        } else if (argument == "--gles") {
            options.gles = true;
        } else if (argument == "--phone") {
            options.phone = true;
        } else if (argument == "--safe-area") {
            const std::string* text = value("the insets TOP,BOTTOM in pixels");
            if (!text) return result;
            size_t comma = text->find(',');
            int top = 0, bottom = 0;
            // The same split as for the size, here at the comma. Only each inset's own range is
            // checked; whether the two fit the window waits until the end, because a --size may
            // still follow.
            if (comma == std::string::npos || !ParseNumber(text->substr(0, comma), top) ||
                !ParseNumber(text->substr(comma + 1), bottom) || top < 0 || bottom < 0 ||
                top > 16384 || bottom > 16384) {
                result.error =
                    "--safe-area: '" + *text + "' is not TOP,BOTTOM in whole pixels >= 0";
                return result;
            }
            options.safeTop = top;
            options.safeBottom = bottom;
        } else if (argument == "--analytics-url") {
            const std::string* text = name("a collector's URL");
            if (!text) return result;
            // CheckUploadUrl reports a bad URL by throwing; turning that into result.error gives
            // the caller the same kind of failure as for any other option.
            try {
                engine::CheckUploadUrl(*text);
            } catch (const std::exception& error) {
                result.error = std::string("--analytics-url: ") + error.what();
                return result;
            }
            options.analyticsUrl = *text;
        } else if (argument == "--analytics-dump") {
            options.analyticsDump = true;
        } else if (argument == "--debug-panel") {
            options.debugPanel = true;
        } else if (argument == "--debug-overlay") {
            options.debugOverlay = true;
        } else if (argument == "--screenshot" || argument == "--record" || argument == "--replay" ||
                   argument == "--event-log") {
            const std::string* text = name("a file");
            if (!text) return result;
            // The last arm takes whatever the first three do not, so an option added to the
            // condition above needs an arm of its own here, or its file name would be stored as
            // the event log.
            std::string& target = argument == "--screenshot" ? options.screenshot
                                  : argument == "--record"   ? options.record
                                  : argument == "--replay"   ? options.replay
                                                             : options.eventLog;
            target = *text;
        } else if (argument == "--check-content") {
            options.checkContent = true;
            // The folder is optional, so the next argument is looked at before it is taken:
            // "--check-content --headless" leaves --headless to be read as an option. A folder
            // whose name starts with "--" can be given through --content instead. Both options
            // fill contentDir, so when both name a folder the later one stands.
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                const std::string* text = name("a folder");
                if (!text) return result;
                options.contentDir = *text;
            }
        } else {
            result.error = "unknown option '" + argument + "'";
            return result;
        }
    }
    // These checks form one chain, so when several combinations are wrong only the first is
    // reported.
    if (!options.record.empty() && !options.replay.empty()) {
        result.error = "--record and --replay cannot be used together";
    } else if (options.autoplayShop && options.autoplay == 0) {
        result.error = "--autoplay-shop needs --autoplay N: it tells the bot how to play";
    } else if (options.autoplaySkill && options.autoplay == 0) {
        result.error = "--autoplay-skill needs --autoplay N: it tells the bot how to play";
    } else if (options.autoplay > 0 && !options.replay.empty()) {
        result.error = "--autoplay and --replay cannot be used together: both play";
    } else if (!options.screenshot.empty() && !options.frames && options.replay.empty()) {
        // A picture is taken after the last frame, so the run must have an end: a frame count or a
        // recording to play back.
        result.error = "--screenshot needs --frames N (or a --replay): the frames to run first";
    } else if (options.safeTop + options.safeBottom > options.height - kLeastSafeHeight) {
        // For a window 1280 pixels tall the insets may add up to 1216: 700 and 516 pass, 700 and
        // 517 do not. A window of 64 leaves room for no insets at all. Each inset is at most
        // 16384, so the sum cannot overflow an int.
        result.error = "--safe-area: insets of " + std::to_string(options.safeTop) + " and " +
                       std::to_string(options.safeBottom) + " pixels leave less than " +
                       std::to_string(kLeastSafeHeight) + " of a window " +
                       std::to_string(options.height) + " pixels tall";
    } else if (!options.screenshot.empty() && options.headless) {
        result.error = "--screenshot needs a window; it cannot be used with --headless";
    }
    // When error is set, options may hold only the part read so far, so a caller has to look at
    // error first.
    return result;
}

}  // namespace app
