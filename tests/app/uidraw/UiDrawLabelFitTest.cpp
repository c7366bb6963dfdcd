// The shipped menu and win screen measured with the game's font: the widest totals a 32-bit
// count can show ("-2147483648") fit inside their labels, and no label runs into its
// neighbours or off the canvas.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "ui/TextSizeOption.h"
#include "uidraw/FontFace.h"
#include "uidraw/TextLayout.h"

namespace {

// The smallest 32-bit int has as many digits as the largest one and a minus sign besides, which
// makes 11 characters.
constexpr const char* kWidestTotal = "-2147483648";
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

// The comparisons are strict, so rects that merely share an edge do not overlap: one from x = 0 to
// 10 and one from 10 to 20 may stand side by side.
bool Overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

class ShippedLabels : public game_fixture::GameFixture {
protected:
    // Opened anew for each test, as a member of the fixture. The file has to be on the machine,
    // since `Open` throws when it cannot read it.
    app::FontFace font = app::FontFace::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    // The path must name an object that has a `Rect`, as the component is used without a check.
    engine::PixelRect RectOf(const std::string& path) const {
        return Object(path).GetComponent<engine::Rect>()->ScreenRect();
    }
    // `labels` hold totals; `others` are what else the screen shows at the same time.
    void ExpectRoom(const std::vector<std::string>& labels,
                    const std::vector<std::string>& others) const {
        for (const std::string& label : labels) {
            SCOPED_TRACE(label);
            const engine::PixelRect area = RectOf(label);
            const float size = Object(label).GetComponent<engine::Text>()->fontSize;
            // Measures the widest total whatever the label shows now; the next line measures the
            // text it really holds. Both use the label's current font size.
            EXPECT_LE(app::MeasureText(font, kWidestTotal, size), area.size.x);
            EXPECT_LE(app::MeasureText(font, TextOf(label), size), area.size.x) << TextOf(label);
            EXPECT_GE(area.min.x, 0);
            EXPECT_LE(area.Max().x, kCanvasWidth);
            EXPECT_GE(area.min.y, 0);
            EXPECT_LE(area.Max().y, kCanvasHeight);
            for (const std::string& other : labels) {
                // A label always overlaps itself, so it is left out of its own comparison.
                if (other != label) EXPECT_FALSE(Overlap(area, RectOf(other))) << other;
            }
            for (const std::string& other : others)
                EXPECT_FALSE(Overlap(area, RectOf(other))) << other;
        }
    }
};

}  // namespace

TEST_F(ShippedLabels, TheMenuHasRoomForTheWidestTotals) {
    // The totals go into the store before the launch, so that the menu comes up already showing
    // them. The two labels get opposite extremes, the smallest and the largest int.
    store->SetInt("COINS", std::numeric_limits<int>::min());
    store->SetInt("KILLS", std::numeric_limits<int>::max());
    LaunchShipped();
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "-2147483648");
    EXPECT_EQ(TextOf("UI/Menu/Kills"), "2147483647");
    ExpectRoom({"UI/Menu/Coins", "UI/Menu/Kills"},
               {"UI/Menu/CoinsIcon", "UI/Menu/KillsIcon", "UI/Menu/Title", "UI/Menu/StartButton"});
}

TEST_F(ShippedLabels, TheWinScreenHasRoomForTheWidestRewards) {
    LaunchShipped();
    PlayUntilLive();
    level().tempKilledEnemies = std::numeric_limits<int>::max();  // the reward saturates
    level().OnLevelWin();
    EXPECT_EQ(TextOf("UI/Win/LevelPanel/Coins"), "2147483647");
    const std::vector<std::string> others = {"UI/Win/Title", "UI/Win/RestartButton"};
    ExpectRoom({"UI/Win/LevelPanel/Coins", "UI/Win/LevelPanel/Kills"}, others);
    // The boss panel is checked in a call of its own, against the title and button but not against
    // the level panel's labels.
    ExpectRoom({"UI/Win/BossPanel/Coins"}, others);
}

TEST_F(ShippedLabels, EveryTextFitsItsLabelAtItsOwnSizeAndWithLargerText) {
    LaunchShipped();
    scene.Frame(1.0f / 60);  // the text size option learns the authored sizes
    auto& option = *Object("UI").GetComponent<game::TextSizeOption>();
    std::vector<engine::Text*> texts;
    Object("UI").GetComponentsInChildren(texts, true);
    // With an empty list the loops below would pass without having measured anything.
    ASSERT_GT(texts.size(), 20u);
    for (bool larger : {false, true}) {
        SCOPED_TRACE(larger ? "larger" : "as authored");
        save().IsLargerText = larger;
        // Takes the size from the saved flag, so the flag has to be set first. It changes
        // `fontSize` on the labels, which is what the loop then measures.
        option.ApplySavedSize();
        for (const engine::Text* text : texts) {
            // An empty label has no width to measure.
            if (text->text.empty()) continue;
            const std::string path = text->object().Path();
            const auto* rect = text->object().GetComponent<engine::Rect>();
            ASSERT_NE(rect, nullptr) << path;
            const engine::PixelRect area = rect->ScreenRect();
            EXPECT_LE(app::MeasureText(font, text->text, text->fontSize), area.size.x)
                << path << " \"" << text->text << "\" at " << text->fontSize;
            // The descent is negative below the baseline, so subtracting it gives the full height
            // of a line per unit of font size. A line may be 5% taller than its label: one 100
            // high accepts up to 105.
            EXPECT_LE(text->fontSize * (font.Ascent() - font.Descent()), area.size.y * 1.05f)
                << path << " at " << text->fontSize;
        }
    }
}
