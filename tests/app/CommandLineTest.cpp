/*
 * Tests the command line at two depths. Some tests call ParseCommandLine alone, which puts a
 * complaint in `error` and the values in `options`, so no game is started. Others go through
 * app::Run in this process and capture the standard streams, to check the exit status and what the
 * player is told. The last compares the option names in the usage text with those in the manual
 * page, so a new option has to be added to both.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "Run.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using app::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto result = ParseCommandLine({"--headless", "--frames", "12", "--seed", "42"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.frames, 12);
    EXPECT_EQ(result.options.seed, 42u);
    EXPECT_FALSE(result.options.help);
}

TEST(CommandLine, ReadsTheWindowAndReplayOptions) {
    // --screenshot is accepted here because --frames comes with it; without frames or a replay it
    // is an error, as NamesWhatIsWrong shows.
    auto result = ParseCommandLine({"--size", "1080x1920", "--fullscreen", "--no-vsync",
                                    "--screenshot", "menu.png", "--frames", "30", "--record",
                                    "play.rec", "--event-log", "events.txt", "--debug-overlay"});
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.width, 1080);
    EXPECT_EQ(result.options.height, 1920);
    EXPECT_TRUE(result.options.fullscreen);
    EXPECT_FALSE(result.options.vsync);
    EXPECT_EQ(result.options.screenshot, "menu.png");
    EXPECT_EQ(result.options.record, "play.rec");
    EXPECT_EQ(result.options.eventLog, "events.txt");
    EXPECT_TRUE(result.options.debugOverlay);
    EXPECT_EQ(ParseCommandLine({}).options.width, 720);
}

TEST(CommandLine, ReadsThePhoneOptions) {
    auto result = ParseCommandLine({"--phone", "--gles", "--safe-area", "88,34"});
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.phone);
    EXPECT_TRUE(result.options.gles);
    EXPECT_EQ(result.options.safeTop, 88);
    EXPECT_EQ(result.options.safeBottom, 34);
    // Neither --phone nor the insets change the default height. The insets fit: 1280 - 88 - 34
    // leaves 1158 pixels, well above the 64 that must remain.
    EXPECT_EQ(result.options.height, 1280);
    auto plain = ParseCommandLine({}).options;
    EXPECT_FALSE(plain.phone || plain.gles);
    EXPECT_EQ(plain.safeTop + plain.safeBottom, 0);
}

TEST(CommandLine, AWindowWithoutADisplaySaysWhatToDoInstead) {
    // Copied into a string before the variable is removed, since the pointer getenv returns may
    // not survive a change to the environment.
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    support::TempFolder data;
    testing::internal::CaptureStderr();
    // Without --headless the run needs a window. Failing to get one gives status 1, not the 2 that
    // a wrong command line gives.
    int status = app::Run({"--frames", "3", "--data-dir", data.Path().string()});
    std::string said = testing::internal::GetCapturedStderr();
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run"), std::string::npos) << said;
}

TEST(CommandLine, CheckContentTakesAnOptionalFolder) {
    // What follows --check-content here is another option, so it is not taken as the folder.
    auto alone = ParseCommandLine({"--check-content", "--headless"});
    EXPECT_TRUE(alone.options.checkContent);
    EXPECT_EQ(alone.options.contentDir, "");
    EXPECT_TRUE(alone.options.headless);

    // --check-content and --content both put their folder in contentDir.
    auto withFolder = ParseCommandLine({"--check-content", "levels/test"});
    EXPECT_EQ(withFolder.options.contentDir, "levels/test");
    EXPECT_EQ(ParseCommandLine({"--content", "x"}).options.contentDir, "x");
    EXPECT_EQ(ParseCommandLine({"--data-dir", "saves"}).options.dataDir, "saves");
}

TEST(CommandLine, NamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The rows cover missing values, values out of range, trailing characters as in '12x', and
    // options that need or exclude each other. 'nan' has its own row because it compares false
    // with both bounds, so a check for below 0 or above 1 alone would let it through. In the last
    // row each inset is valid by itself, but 300 - 200 - 40 leaves 60 pixels, under the minimum of
    // 64.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "0"}, "--frames: '0' is not a number of frames >= 1"},
        {{"--autoplay", "0"}, "--autoplay: '0' is not a number of levels >= 1"},
        {{"--autoplay-shop"}, "--autoplay-shop needs --autoplay N: it tells the bot how to play"},
        {{"--autoplay-skill", "0.5"},
         "--autoplay-skill needs --autoplay N: it tells the bot how to play"},
        {{"--autoplay", "1", "--autoplay-skill", "1.5"},
         "--autoplay-skill: '1.5' is not a skill from 0 to 1"},
        {{"--autoplay", "1", "--autoplay-skill", "nan"},
         "--autoplay-skill: 'nan' is not a skill from 0 to 1"},
        {{"--autoplay", "2", "--replay", "x"},
         "--autoplay and --replay cannot be used together: both play"},
        {{"--frames", "12x"}, "--frames: '12x' is not a number of frames >= 1"},
        {{"--seed", "-3"}, "--seed: '-3' is not a whole number >= 0"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--content"}, "--content needs a folder"},
        {{"--size", "720"}, "--size: '720' is not a size WxH from 64x64 to 16384x16384"},
        {{"--size", "10x10"}, "--size: '10x10' is not a size WxH from 64x64 to 16384x16384"},
        {{"--size", "720x-5"}, "--size: '720x-5' is not a size WxH from 64x64 to 16384x16384"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
        {{"--screenshot", "x.png"},
         "--screenshot needs --frames N (or a --replay): the frames to run first"},
        {{"--screenshot", "x.png", "--frames", "3", "--headless"},
         "--screenshot needs a window; it cannot be used with --headless"},
        {{"--replay"}, "--replay needs a file"},
        {{"--data-dir", ""}, "--data-dir: an empty name is not a folder"},
        {{"--content", ""}, "--content: an empty name is not a folder"},
        {{"--check-content", ""}, "--check-content: an empty name is not a folder"},
        {{"--event-log", ""}, "--event-log: an empty name is not a file"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--safe-area"}, "--safe-area needs the insets TOP,BOTTOM in pixels"},
        {{"--safe-area", "40"}, "--safe-area: '40' is not TOP,BOTTOM in whole pixels >= 0"},
        {{"--safe-area", "40,-1"}, "--safe-area: '40,-1' is not TOP,BOTTOM in whole pixels >= 0"},
        {{"--safe-area", "4.5,0"}, "--safe-area: '4.5,0' is not TOP,BOTTOM in whole pixels >= 0"},
        {{"--size", "200x300", "--safe-area", "200,40"},
         "--safe-area: insets of 200 and 40 pixels leave less than 64 of a window 300 pixels tall"},
    };
    for (const Case& c : cases) {
        // The whole message is compared, so rewording it in the parser means rewording it here.
        // EXPECT lets the remaining rows run after one fails.
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
}

// Hostile and ordinary command lines run as a player would start them: each gives its exit
// status and, where something is wrong, the line that says what.
TEST(CommandLine, ExitStatusSaysHowItWent) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string says;  // a line, or part of one, the run must write to standard error
    };
    support::TempFolder data;
    const std::string dataDir = data.Path().string();
    // A data folder that cannot be created is only a warning and the run still ends with 0, while
    // a recording, event log or replay that cannot be used ends it with 2. /dev/full opens
    // normally and fails when written to, so it tests the write error; passing dataDir where a
    // file is expected tests the failure to open. These paths and the system's error texts are
    // those of Linux.
    const Case cases[] = {
        {{"--help"}, 0, ""},
        {{"--version"}, 0, ""},
        {{"--headless", "--frames", "3", "--seed", "7", "--data-dir", dataDir}, 0, ""},
        {{"--headless", "--data-dir", "/proc/gunwale-cannot-be-here"},
         0,
         "warning: progress will not be saved: cannot create the preference folder "
         "'/proc/gunwale-cannot-be-here': No such file or directory\n"},
        {{"--bogus"}, 2, "gunwale: unknown option '--bogus'\n"},
        {{"--headless", "--data-dir", ""},
         2,
         "gunwale: --data-dir: an empty name is not a folder\n"},
        {{"--headless", "--frames", "3", "--record", "/dev/full", "--data-dir", dataDir},
         2,
         "gunwale: cannot write the recording /dev/full: No space left on device\n"},
        {{"--headless", "--record", dataDir, "--data-dir", dataDir},
         2,
         "gunwale: cannot create the recording " + dataDir + ": Is a directory\n"},
        {{"--headless", "--event-log", "/proc/no-such-folder/events", "--data-dir", dataDir},
         2,
         "gunwale: cannot create the event log /proc/no-such-folder/events: No such file or "
         "directory\n"},
        {{"--headless", "--replay", dataDir, "--data-dir", dataDir},
         2,
         "gunwale: " + dataDir + ": cannot open the replay: it is a folder, not a file\n"},
        {{"--check-content"}, 0, ""},
        {{"--check-content", "/nonexistent/gunwale"}, 2, "/nonexistent/gunwale"},
        {{"--headless", "--content", "/nonexistent/gunwale", "--data-dir", dataDir}, 2, "problem"},
    };
    for (const Case& c : cases) {
        // gtest allows one capture per stream at a time, so both are ended in every pass. The
        // standard output is thrown away, as the table describes only standard error.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = app::Run(c.arguments);
        testing::internal::GetCapturedStdout();
        std::string said = testing::internal::GetCapturedStderr();
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + " ";
        EXPECT_EQ(status, c.status) << line << "\n" << said;
        // A search, not a comparison, so a row may give part of a line and other output may
        // surround it.
        EXPECT_NE(said.find(c.says), std::string::npos) << line << "\n" << said;
    }
}

namespace {

// Every "--name" in a text; the manual page writes a hyphen as "\-".
std::set<std::string> OptionsNamed(std::string text) {
    // Erases the backslash and keeps the hyphen, so "\-\-seed" becomes "--seed". Each pass removes
    // one backslash, so the loop ends when no pair is left.
    for (size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.erase(at, 1);
    std::set<std::string> names;
    // A letter has to follow the two hyphens, so a bare "--" is no option, and the match stops
    // before a value such as the N in "--autoplay N". The set folds repeated mentions into one.
    std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

}  // namespace

TEST(CommandLine, TheManualPageDescribesTheOptionsHelpLists) {
    std::set<std::string> help = OptionsNamed(app::UsageText());
    std::set<std::string> manual = OptionsNamed(support::ReadFile(GUNWALE_MAN_PAGE));
    // Guards the comparison below: if the pattern stopped matching, two empty sets would be equal
    // and the test would pass without checking anything.
    EXPECT_GE(help.size(), 20u);
    EXPECT_EQ(manual, help);
}
