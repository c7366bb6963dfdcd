// Saved progress as a hand edit with the sqlite3 shell can leave it: each row either reads as
// the game documents or reads as its default with a warning that names the key.

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "support/GameFixture.h"

using namespace game_fixture;

namespace {

class StoredRows : public GameFixture {
protected:
    StoredRows() { spec.levels = {{"First"}, {"Second"}}; }
};

}  // namespace

TEST_F(StoredRows, EachRowReadsAsDocumentedOrAsItsDefaultWithAWarning) {
    struct Case {
        const char* row;      // key, kind, value as SQL
        std::string warning;  // the warning line, or "" for none
        int coins, kills, level;
        bool sound;
        float volume;
    };
    const std::string unusable = "warning: saved progress '";
    const Case cases[] = {
        {"'COINS', 'float', 5.5",
         unusable + "COINS' is not a whole number the game can use; it reads as 0\n", 0, 0, 0, true,
         0.5f},
        {"'KILLS', 'int', 1099511627776",
         unusable + "KILLS' is not a whole number the game can use; it reads as 0\n", 0, 0, 0, true,
         0.5f},
        {"'IS_SOUND_ENABLED', 'float', 0.0",
         unusable + "IS_SOUND_ENABLED' is not a whole number the game can use; it reads as 1\n", 0,
         0, 0, true, 0.5f},
        {"'COINS', 'int', -2147483648", "", -2147483647 - 1, 0, 0, true, 0.5f},
        {"'LEVEL_NUMBER', 'int', 1", "", 0, 0, 1, true, 0.5f},
        {"'LEVEL_NUMBER', 'int', 2", "", 0, 0, 0, true, 0.5f},  // past the last: the first
        {"'IS_SOUND_ENABLED', 'int', 7", "", 0, 0, 0, true, 0.5f},
        {"'IS_SOUND_ENABLED', 'int', 0", "", 0, 0, 0, false, 0.5f},
        {"'SOUND_VOLUME', 'int', 1", "", 0, 0, 0, true, 1.0f},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        store->DeleteAll();
        store->ExecuteForTesting(std::string("INSERT INTO prefs VALUES (") + c.row + ")");
        engine::LogCapture log;
        hub().LoadGame();
        EXPECT_EQ(log.Text(), c.warning);
        EXPECT_EQ(save().CoinsCount, c.coins);
        EXPECT_EQ(save().KillsCount, c.kills);
        EXPECT_EQ(save().CurrentLevel, c.level);
        EXPECT_EQ(save().IsSoundEnabled, c.sound);
        EXPECT_EQ(save().SoundVolumeValue, c.volume);
    }
}
