// Where the game keeps its data, from the environment.

#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sets or unsets a variable for one test and puts back what was there.
class ScopedVariable {
public:
    // Checks which folder DefaultDataFolder picks for given values of XDG_DATA_HOME and HOME. The
    // environment belongs to the whole process, so each test changes it through guards that
    // restore it on leaving the scope, even after a failure. The old value is copied before the
    // change, because setenv may invalidate what getenv returned.
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(PreferenceDataFolder, FollowsXdgDataHomeWhenAbsoluteElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME.
    const std::vector<Case> cases = {
        {"/data/player", "/data/player/gunwale"},
        {std::nullopt, "/home/player/.local/share/gunwale"},
        {"", "/home/player/.local/share/gunwale"},
        {"relative/data", "/home/player/.local/share/gunwale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedVariable home("HOME", "/home/player");
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected);
    }
}

TEST(PreferenceDataFolder, ThrowsWithoutAnyUsableVariable) {
    ScopedVariable home("HOME", std::nullopt);
    // A relative path is no substitute for the missing HOME.
    ScopedVariable xdg("XDG_DATA_HOME", "relative/data");
    EXPECT_THROW(engine::DefaultDataFolder(), std::runtime_error);
}
