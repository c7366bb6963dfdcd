// The windowed run on a machine without a display: one clear line and a way out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Run.h"
#include "support/TempFolder.h"
#include "window/Window.h"

namespace {

// Unsets environment variables for the life of the object and puts them back after.
class Unset {
public:
    explicit Unset(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_) {
            const char* value = std::getenv(name.c_str());
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name.c_str());
        }
    }
    ~Unset() {
        for (size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i]) setenv(names_[i].c_str(), saved_[i]->c_str(), 1);
        }
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

std::vector<std::string> LinesNaming(const std::string& text, const std::string& needle) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(needle) != std::string::npos) found.push_back(line);
    }
    return found;
}

}  // namespace

TEST(WindowWithoutDisplay, TheRunSaysSoInOneLineAndPointsToHeadlessAndXvfb) {
    Unset noDisplay({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    support::TempFolder data;

    testing::internal::CaptureStderr();
    int status = app::Run({"--frames", "1", "--data-dir", data.Path().string()});
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    std::vector<std::string> lines = LinesNaming(said, "display");
    ASSERT_EQ(lines.size(), 1u) << said;
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("xvfb-run"), std::string::npos) << lines[0];

    // The window alone reports the same, for anyone opening one.
    std::string error;
    EXPECT_EQ(app::Window::Open({}, error), nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}
