// The tutorial: due on the second level until finished once, one step at a time with the hand
// on the step's marker, the step reached surviving a reload, and the flag saved at the end.

#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "engine/SceneObject.h"
#include "support/GameFixture.h"
#include "ui/TutorialScreen.h"
#include "ui/UIController.h"

namespace {

class Tutorial : public game_fixture::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        spec.levels = {{"First"}, {"Second"}, {"Third"}};
    }
    game::TutorialScreen& Screen() const { return *hub().UIController->TutorialScreen; }
    void Win() {
        PlayUntilLive();
        KillTransports(level().WinKilledEnemiesCount);
    }
    void Continue() { Screen().ShowNextTutorialStepButtonEvent(); }
    // Which of the three steps' panels are up.
    std::vector<bool> StepsShown() const {
        return {Shown("UI/Tutorial/Step1"), Shown("UI/Tutorial/Step2"), Shown("UI/Tutorial/Step3")};
    }
    engine::Vec3 HandAt() const { return Object("UI/Tutorial/Arm").node().Position(); }
};

TEST_F(Tutorial, OpensOnTheSecondLevelOnlyAndPutsTheHandOnTheFirstStep) {
    Launch();
    EXPECT_FALSE(Shown("UI/Tutorial"));
    Win();
    Press("UI/Win/RestartButton");
    ASSERT_EQ(save().CurrentLevel, 1);
    EXPECT_TRUE(Shown("UI/Tutorial"));
    EXPECT_TRUE(Shown("UI/Menu"));  // over the menu, not instead of it
    EXPECT_EQ(StepsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Shown("UI/Tutorial/Arm"));
    EXPECT_EQ(HandAt(), engine::Vec3(100, 200, 0));

    // Its own button moves it on, and the hand takes the marker's place and turn.
    Press("UI/Tutorial/Step1/Continue");
    EXPECT_EQ(StepsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(HandAt(), engine::Vec3(300, 400, 0));
    const engine::Quat turn = Object("UI/Tutorial/Arm").node().Rotation();
    EXPECT_NEAR(glm::dot(turn, Object("UI/Tutorial/Mark2").node().Rotation()), 1, 1e-5);
}

TEST_F(Tutorial, TheLastStepHidesTheHandSavesTheFlagAndItNeverOpensAgain) {
    store->SetInt(game::GameConstants::SAVE_LEVEL_NAME, 1);
    Launch();
    ASSERT_TRUE(Shown("UI/Tutorial"));
    Continue();
    Continue();
    Continue();
    EXPECT_FALSE(Shown("UI/Tutorial/Arm"));
    EXPECT_EQ(StepsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Shown("UI/Tutorial"));  // empty, until the screens are next hidden
    EXPECT_EQ(Screen().currentStep, 0);
    EXPECT_EQ(store->GetInt(game::GameConstants::IS_TUTORIAL_END, 0), 1);

    // Round the list and back to the second level: it stays closed.
    Win();
    EXPECT_FALSE(Shown("UI/Tutorial"));
    Press("UI/Win/RestartButton");
    Win();
    Press("UI/Win/RestartButton");
    Win();
    Press("UI/Win/RestartButton");
    ASSERT_EQ(save().CurrentLevel, 1);
    EXPECT_FALSE(Shown("UI/Tutorial"));
}

TEST_F(Tutorial, ARestartReopensItAtTheStepThePlayerLeft) {
    store->SetInt(game::GameConstants::SAVE_LEVEL_NAME, 1);
    Launch();
    Continue();
    // Starting does not close it; losing hides it with every screen; the restart reopens it.
    PlayUntilLive();
    EXPECT_TRUE(Shown("UI/Tutorial"));
    level().OnLevelLose();
    EXPECT_FALSE(Shown("UI/Tutorial"));
    Press("UI/Lose/RestartButton");
    EXPECT_EQ(StepsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(HandAt(), engine::Vec3(300, 400, 0));
}

}  // namespace
