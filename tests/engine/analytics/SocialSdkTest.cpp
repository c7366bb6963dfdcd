// The SDK stand-in: initialising completes at the end of the frame, activations are kept as
// analytics events of their own, and the hide callback follows the platform's word.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/SocialSdk.h"

namespace {

TEST(SocialSdk, InitialisesAtTheEndOfTheFrameAndThenHearsTheWindow) {
    engine::Scene scene;
    auto recorder = std::make_unique<engine::RecordingAnalytics>();
    engine::RecordingAnalytics& analytics = *recorder;
    scene.AddSystem(std::move(recorder));
    auto made = std::make_unique<engine::SocialSdk>(&analytics);
    engine::SocialSdk& sdk = *made;
    scene.AddSystem(std::move(made));

    int inits = 0;
    std::vector<bool> shown;
    sdk.SetGameShown(false);  // before Init: nobody to tell
    sdk.Init([&] { ++inits; }, [&](bool isShown) { shown.push_back(isShown); });
    EXPECT_FALSE(sdk.IsInitialized());
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(inits, 1);

    sdk.SetGameShown(true);
    sdk.SetGameShown(true);  // no change, no call
    sdk.SetGameShown(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    sdk.ActivateApp();
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].Name(), "app_activation");
    EXPECT_EQ(sdk.ActivationCount(), 1);
}

}  // namespace
