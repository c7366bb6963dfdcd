// A target's screen markers: bound to the hub's renderer, hidden in the menu, and never
// shown for enemy soldiers in the sea levels.

#include <gtest/gtest.h>

#include <vector>

#include "ArmedGame.h"
#include "engine/ui/IndicatorRenderer.h"
#include "ui/UIController.h"

using namespace armed_game;
using game::GameConstants;

namespace {

// The position is pasted in as raw JSON, so callers pass a whole array. The indicator refers to
// its two markers by path, so the names Marked, Over and Edge must agree with the children below.
std::string MarkedTarget(const char* enemyType, const char* position) {
    return std::string(R"({"name": "Marked", "position": )") + position + R"(, "components": [
      {"type": "EnemyIndicator", "fields": {"enemyType": ")" +
           enemyType + R"(",
        "onScreen": "Marked/Over", "offScreen": "Marked/Edge"}}],
     "children": [
      {"name": "Over", "components": [{"type": "OffScreenIndicator", "fields": {"kind": "onScreen"}}]},
      {"name": "Edge", "components": [{"type": "OffScreenIndicator", "fields": {"kind": "offScreen"}}]}]})";
}

// The name becomes part of the generated test's name, so it must be unique and hold only letters,
// digits and underscores.
struct MarkerCase {
    const char* name;
    GameConstants::LevelTypes level;
    const char* enemyType;
    bool shown;
};

class EnemyMarkers : public ArmedGame, public ::testing::WithParamInterface<MarkerCase> {
protected:
    std::vector<engine::IndicatorMark> Marks() const {
        std::vector<engine::IndicatorMark> marks;
        // Layout fills the vector it is given. Asking the hub's own renderer also proves that the
        // marker was bound to that one.
        hub().UIController->indicatorRenderer->Layout(marks);
        return marks;
    }
};

TEST_P(EnemyMarkers, SoldiersInTheSeaLevelsGoUnmarked) {
    const MarkerCase& c = GetParam();
    ArmedSpec armed;
    armed.type = c.level;
    armed.moreChildren = MarkedTarget(c.enemyType, "[0, 0, 30]");
    LaunchArmed(armed);
    // A frame has to pass in the menu first, or the empty list would prove nothing.
    Steps(1);
    EXPECT_TRUE(Marks().empty()) << "nothing is marked in the menu";
    PlayUntilLive();
    const auto marks = Marks();
    // Stops the test on a wrong count, so that marks[0] is never read from an empty list.
    ASSERT_EQ(marks.size(), c.shown ? 1u : 0u);
    if (c.shown) EXPECT_FALSE(marks[0].atEdge) << "the target is in view";
}

// The boat and airplane rows are the controls: they show that a sea level hides the soldiers'
// markers and not markers in general.
INSTANTIATE_TEST_SUITE_P(
    Levels, EnemyMarkers,
    ::testing::Values(
        MarkerCase{"SoldierAtSea", GameConstants::LevelTypes::classic, "human", false},
        MarkerCase{"SoldierInARaidAtSea", GameConstants::LevelTypes::classicRaid, "human", false},
        MarkerCase{"SoldierAshore", GameConstants::LevelTypes::ground, "human", true},
        MarkerCase{"SoldierInAGroundRaid", GameConstants::LevelTypes::groundRaid, "human", true},
        MarkerCase{"SoldierOnTheBoss", GameConstants::LevelTypes::boss, "human", true},
        MarkerCase{"BoatAtSea", GameConstants::LevelTypes::classic, "boat", true},
        MarkerCase{"PlaneInARaid", GameConstants::LevelTypes::classicRaid, "airplane", true}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

}  // namespace
