// The headless haptics service the game reaches through the scene.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Haptics.h"
#include "engine/Scene.h"

using namespace engine;

// Requests go in through the Haptics interface and are read back from the recorder behind it, so
// lookup by base type and the record are checked together.
TEST(Haptics, TheGameFindsTheServiceAndEveryRequestIsRecordedInOrder) {
    Scene scene;
    scene.AddSystem(std::make_unique<RecordingHaptics>());
    Haptics* haptics = scene.GetSystem<Haptics>();
    ASSERT_NE(haptics, nullptr);

    haptics->Play(HapticPattern::Success, true);
    // The request still enters the list with its false flag, but it must not count as felt.
    haptics->Play(HapticPattern::Failure, false);  // the player turned haptics off
    haptics->Play(HapticPattern::Warning, true);
    haptics->Play(HapticPattern::Success, true);

    auto& recorder = *scene.GetSystem<RecordingHaptics>();
    EXPECT_EQ(recorder.Requests(), (std::vector<HapticRequest>{{HapticPattern::Success, true},
                                                               {HapticPattern::Failure, false},
                                                               {HapticPattern::Warning, true},
                                                               {HapticPattern::Success, true}}));
    // Four requests less the one sent with false leave 3 felt; both Success requests passed true,
    // and Failure counts 0 although it was recorded.
    EXPECT_EQ(recorder.FeltCount(), 3u);
    EXPECT_EQ(recorder.FeltCount(HapticPattern::Success), 2u);
    EXPECT_EQ(recorder.FeltCount(HapticPattern::Failure), 0u);

    // Clearing must reset the felt count along with the list.
    recorder.Clear();
    EXPECT_TRUE(recorder.Requests().empty());
    EXPECT_EQ(recorder.FeltCount(), 0u);
}

TEST(Haptics, PatternsHaveTheirNames) {
    EXPECT_EQ(HapticPatternName(HapticPattern::Success), "Success");
    EXPECT_EQ(HapticPatternName(HapticPattern::Failure), "Failure");
    EXPECT_EQ(HapticPatternName(HapticPattern::Warning), "Warning");
}
