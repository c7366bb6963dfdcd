// The built-in bot at the shipped boss level, last in the list: with the coins to upgrade its
// weapon first it beats the ship, is paid the boss reward, and the list wraps to the first
// level.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Run.h"
#include "core/GameContent.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "levels/LevelController.h"
#include "support/TempFolder.h"

namespace {

// How many levels the shipped list holds.
int ShippedLevelCount() {
    engine::Scene scene;
    engine::LoadedContent loaded = game::LoadGameContent(GUNWALE_CONTENT_DIR, scene);
    if (!loaded.content) throw std::runtime_error(loaded.problems.Text());
    std::vector<game::LevelController*> controllers;
    loaded.content->SceneTemplate().GetComponentsInChildren(controllers, true);
    return static_cast<int>(controllers.at(0)->Levels.size());
}

TEST(BossAutoplay, TheBotUpgradesBeatsTheShipAndTheListWraps) {
    support::TempFolder folder;
    const int count = ShippedLevelCount();
    {
        auto store = engine::PreferenceStore::Open(folder.Path());
        store->SetInt("LEVEL_NUMBER", count - 1);
        store->SetInt("COINS", 400);
    }
    testing::internal::CaptureStdout();
    const int status = app::Run({"--headless", "--autoplay", "2", "--autoplay-shop", "--seed", "3",
                                 "--data-dir", folder.Path().string()});
    const std::string output = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << output;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("level ")) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << output;
    const std::regex boss("level " + std::to_string(count) +
                          R"( boss win \d+\.\d s, 0 kills, (\d+) coins)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(lines[0], parts, boss)) << lines[0];
    EXPECT_EQ(std::stoi(parts[1]), 500) << "the boss reward";
    EXPECT_TRUE(lines[1].starts_with("level 1 ")) << lines[1];
    EXPECT_LT(engine::PreferenceStore::Open(folder.Path())->GetInt("COINS", 0), 900)
        << "the shop took its price";
}

}  // namespace
