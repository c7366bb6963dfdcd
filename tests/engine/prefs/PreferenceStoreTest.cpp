// The preference store's values and keys, in real files: both kinds, defaults, deletes,
// reopening, and keys that look like SQL.

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PrefsTestFiles.h"

using engine::PreferenceStore;
using prefs_testing::StoreFolderTest;

namespace {

using PreferenceStoreTest = StoreFolderTest;

const std::vector<std::pair<std::string, int>> kInts = {
    {"zero", 0}, {"one", 1}, {"minus one", -1}, {"max", INT_MAX}, {"min", INT_MIN},
};

const std::vector<std::pair<std::string, float>> kFloats = {
    {"f zero", 0.0f},         {"f minus zero", -0.0f},         {"f tenth", 0.1f},
    {"f max", FLT_MAX},       {"f lowest", -FLT_MAX},          {"f smallest", FLT_TRUE_MIN},
    {"f infinity", INFINITY}, {"f minus infinity", -INFINITY},
};

// Compares bits, so a lost sign of zero or a value rounded through a narrower type shows.
void ExpectStored(const PreferenceStore& store) {
    for (const auto& [key, value] : kInts)
        EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    for (const auto& [key, value] : kFloats) {
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, 42.0f)),
                  std::bit_cast<uint32_t>(value))
            << key;
    }
}

}  // namespace

TEST_F(PreferenceStoreTest, ValuesOfBothKindsRoundTripAndSurviveReopening) {
    {
        auto store = OpenStore();
        for (const auto& [key, value] : kInts)
            store->SetInt(key, value);
        for (const auto& [key, value] : kFloats)
            store->SetFloat(key, value);
        ExpectStored(*store);
    }
    auto reopened = OpenStore();
    ExpectStored(*reopened);
    EXPECT_EQ(reopened->Path(), File());
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneKindAndTheOtherKindReadsAsDocumented) {
    auto store = OpenStore();
    store->SetInt("coins", 250);
    store->SetFloat("volume", 0.9f);
    EXPECT_TRUE(store->HasKey("coins"));
    EXPECT_TRUE(store->HasKey("volume"));

    EXPECT_EQ(store->GetFloat("coins", -1.0f), 250.0f);  // an int converts
    EXPECT_EQ(store->GetInt("volume", -1), -1);          // a float is not truncated to 0

    // Writing the other kind replaces the kind as well as the value.
    store->SetFloat("coins", 2.5f);
    store->SetInt("volume", 3);
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetFloat("coins", -1.0f), 2.5f);
    EXPECT_EQ(store->GetInt("volume", -1), 3);
}

TEST_F(PreferenceStoreTest, NanIsRefusedAndTheKeyKeepsItsValue) {
    auto store = OpenStore();
    store->SetFloat("volume", 0.5f);
    std::string message =
        prefs_testing::ThrownMessage([&] { store->SetFloat("volume", std::nanf("")); });
    EXPECT_NE(message.find("volume"), std::string::npos) << message;
    EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.5f);
}

TEST_F(PreferenceStoreTest, MissingAndDeletedKeysReadAsDefaults) {
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("never"));
        EXPECT_EQ(store->GetInt("never", 7), 7);
        EXPECT_EQ(store->GetFloat("never", 2.5f), 2.5f);

        store->SetInt("kills", 3);
        store->SetFloat("volume", 0.5f);
        store->SetInt("coins", 10);
        store->DeleteKey("kills");
        store->DeleteKey("never");  // nothing to delete: no error
        EXPECT_FALSE(store->HasKey("kills"));
        EXPECT_EQ(store->GetInt("kills", 7), 7);
        EXPECT_TRUE(store->HasKey("volume"));
        EXPECT_EQ(store->GetInt("coins", 0), 10);
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("kills"));  // the delete reached the file
        EXPECT_TRUE(store->HasKey("coins"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("volume"));
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("after", 1);  // the store still works once emptied
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("after", 0), 1);
}

TEST_F(PreferenceStoreTest, KeysAreStoredAsPlainText) {
    // SQL, quotes and LIKE wildcards must not act; case and embedded NULs must not merge keys.
    const std::vector<std::string> keys = {
        "x'); DROP TABLE prefs; --",
        "'",
        "\"",
        "a;b",
        "%",
        "_",
        "Kills",
        "KILLS",
        "kills ",
        "",
        "nul",
        std::string("nul\0after", 9),
        "ключ",
        "GunData.Cannon.Level",
    };
    {
        auto store = OpenStore();
        for (size_t i = 0; i < keys.size(); ++i)
            store->SetInt(keys[i], static_cast<int>(i));
    }
    auto store = OpenStore();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    EXPECT_FALSE(store->HasKey("x"));
    EXPECT_FALSE(store->HasKey("kills"));

    // A default string_view has no data at all; it is still the empty key, not NULL.
    store->SetInt(std::string_view(), 99);
    EXPECT_EQ(store->GetInt("", -1), 99);
}
