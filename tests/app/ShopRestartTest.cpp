// A weapon bought in one run of the game is still bought and chosen in the next: two headless
// runs of the shipped game on one data folder, the first tapping through the shop.

#include <gtest/gtest.h>

#include <string>

#include "Run.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

std::string Tap(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "down " + at + " press " + at + "\nup " + at + " release " + at + "\n";
}

std::string Wait(int frames) {
    std::string lines;
    for (int i = 0; i < frames; ++i)
        lines += "up 0 0\n";
    return lines;
}

// Where the shipped screens put their buttons, in canvas pixels from the bottom left.
const std::string kOpenShop = Tap(360, 430);
const std::string kNextWeapon = Tap(660, 900);
const std::string kBuy = Tap(360, 120);
const std::string kCloseShop = Tap(610, 1160);

TEST(ShopRestart, AWeaponBoughtInOneRunIsBoughtAndChosenInTheNext) {
    support::TempFolder folder;
    const auto data = folder / "data";
    int coins = 0;
    {
        auto store = engine::PreferenceStore::Open(data);
        store->SetInt("COINS", 1000);
    }
    const auto buying = folder / "buy.replay";
    support::WriteFile(buying, "gunwale-replay 1\nseed 1\n" + Wait(5) + kOpenShop + Wait(5) +
                                   kNextWeapon + Wait(5) + kBuy + Wait(5) + kCloseShop + Wait(5));
    ASSERT_EQ(app::Run({"--headless", "--replay", buying.string(), "--data-dir", data.string()}),
              0);
    {
        auto store = engine::PreferenceStore::Open(data);
        EXPECT_EQ(store->GetInt("Twin Gun_isBuyed", 0), 1);
        EXPECT_EQ(store->GetInt("CURRENT_WEAPON", 0), 1);
        coins = store->GetInt("COINS", 0);
        EXPECT_LT(coins, 1000) << "the purchase was paid";
    }
    // The next run opens the shop on the weapon it loaded as chosen and saves all it loaded
    // when the shop closes: a choice or a purchase it had not read back would be lost now.
    const auto looking = folder / "look.replay";
    support::WriteFile(looking, "gunwale-replay 1\nseed 1\n" + Wait(5) + kOpenShop + Wait(5) +
                                    kCloseShop + Wait(5));
    ASSERT_EQ(app::Run({"--headless", "--replay", looking.string(), "--data-dir", data.string()}),
              0);
    auto store = engine::PreferenceStore::Open(data);
    EXPECT_EQ(store->GetInt("Twin Gun_isBuyed", 0), 1);
    EXPECT_EQ(store->GetInt("CURRENT_WEAPON", 0), 1);
    EXPECT_EQ(store->GetInt("COINS", 0), coins);
}

}  // namespace
