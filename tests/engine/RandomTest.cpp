// The seedable generator: replays, range ends and an even spread.

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Draws of every kind, interleaved as game code mixes them.
std::vector<double> Draws(Random& random, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(random.NextU32());
        out.push_back(random.Range(-5.0f, 5.0f));
        out.push_back(random.Range(0, 1000));
        out.push_back(random.Value());
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedReplaysTheSameSequence) {
    for (uint64_t seed : {0ull, 1ull, 42ull, 0x9E3779B97F4A7C15ull, ~0ull}) {
        Random a(seed), b(seed);
        EXPECT_EQ(Draws(a, 200), Draws(b, 200)) << seed;

        // Seeding again restarts the sequence, as a level restart does.
        Random c(seed);
        std::vector<double> first = Draws(c, 50);
        Draws(c, 17);
        c.Seed(seed);
        EXPECT_EQ(Draws(c, 50), first) << seed;
    }
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    struct Pair {
        uint64_t a, b;
    };
    // Neighbouring seeds, and seeds that differ only in the top bit, which a seed shifted
    // into the stream selector loses.
    std::vector<Pair> pairs = {
        {0, 1}, {1, 2}, {42, 43}, {1, 1 | (1ull << 63)}, {0, 1ull << 63}, {7, 7ull << 32},
    };
    for (const Pair& p : pairs) {
        Random a(p.a), b(p.b);
        std::vector<uint32_t> left, right;
        for (int i = 0; i < 16; ++i) {
            left.push_back(a.NextU32());
            right.push_back(b.NextU32());
        }
        EXPECT_NE(left, right) << p.a << " vs " << p.b;
        // Not just shifted copies of one another either.
        std::set<uint32_t> shared(left.begin(), left.end());
        int common = 0;
        for (uint32_t v : right)
            common += static_cast<int>(shared.count(v));
        EXPECT_LT(common, 4) << p.a << " vs " << p.b;
    }
}

TEST(RandomFloatRange, StaysWithinBothBoundsInEitherOrder) {
    struct Case {
        float a, b;
    };
    std::vector<Case> cases = {
        {0, 1},
        {1, 0},
        {-3, 7},
        {7, -3},
        {-10, -2},
        {0.1f, 0.3f},
        {1e6f, 1e6f + 1000},
        {-1e-3f, 1e-3f},
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    };
    Random random(1234);
    for (const Case& c : cases) {
        float low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        float seenLow = high, seenHigh = low;
        for (int i = 0; i < 20000; ++i) {
            float v = random.Range(c.a, c.b);
            ASSERT_TRUE(std::isfinite(v)) << c.a << ".." << c.b;
            ASSERT_GE(v, low) << c.a << ".." << c.b;
            ASSERT_LE(v, high) << c.a << ".." << c.b;
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        // The draws spread across the range instead of sticking to one end. (In double: the
        // widest range overflows a float.)
        double width = static_cast<double>(high) - low;
        EXPECT_LT(seenLow, low + 0.01 * width) << c.a << ".." << c.b;
        EXPECT_GT(seenHigh, high - 0.01 * width) << c.a << ".." << c.b;
    }
}

TEST(RandomFloatRange, ReachesBothEnds) {
    // Seeds whose first raw draw is the smallest and the largest there is (found by search;
    // search again if the generator ever changes). Those draws must land exactly on the
    // ends, whichever order the bounds come in.
    constexpr uint64_t kLowestFirst = 2645806231ull, kHighestFirst = 5845948235ull;
    ASSERT_EQ(Random(kLowestFirst).NextU32(), 0u);
    ASSERT_EQ(Random(kHighestFirst).NextU32(), 0xFFFFFFFFu);

    struct Case {
        float a, b;
    };
    std::vector<Case> cases = {{0, 1}, {2.5f, 7}, {7, 2.5f}, {-3, -0.1f}, {0.1f, 0.3f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Random(kLowestFirst).Range(c.a, c.b), c.a) << c.a << ".." << c.b;
        EXPECT_EQ(Random(kHighestFirst).Range(c.a, c.b), c.b) << c.a << ".." << c.b;
    }
    EXPECT_EQ(Random(kLowestFirst).Value(), 0.0f);
    EXPECT_EQ(Random(kHighestFirst).Value(), 1.0f);
}

TEST(RandomFloatRange, EqualBoundsGiveThatValue) {
    Random random(5);
    for (float a : {0.0f, -0.0f, 3.5f, -1e-7f, 1e30f, -1e30f}) {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(random.Range(a, a), a);
    }
}

TEST(RandomValue, LiesInTheUnitInterval) {
    Random random(77);
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomIntRange, ExcludesTheTopAndReachesEveryValueBelowIt) {
    struct Case {
        int min, max;
    };
    std::vector<Case> cases = {{0, 1}, {0, 2}, {0, 5}, {-3, 2}, {-10, -7}, {100, 117}};
    Random random(2024);
    for (const Case& c : cases) {
        std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            ++hits[static_cast<size_t>(v - c.min)];
        }
        for (size_t k = 0; k < hits.size(); ++k) {
            EXPECT_GT(hits[k], 0) << c.min + static_cast<int>(k) << " never drawn in " << c.min
                                  << ".." << c.max;
        }
    }
}

TEST(RandomIntRange, EmptyRangeReturnsMin) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(-2, -9), -2);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(0, 0), 0);
}

TEST(RandomIntRange, CopesWithTheWidestRange) {
    Random random(8);
    int negatives = 0;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negatives += v < 0 ? 1 : 0;
    }
    EXPECT_GT(negatives, 800);
    EXPECT_LT(negatives, 1200);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(RandomSpread, IsRoughlyUniform) {
    // Ten thousand draws a bucket expected, about a hundred either way by chance; the bound
    // allows ten times that, so only a skewed generator fails it.
    const int buckets = 10, perBucket = 10000;
    Random random(31337);
    std::vector<int> ints(buckets), floats(buckets);
    for (int i = 0; i < buckets * perBucket; ++i) {
        ++ints[static_cast<size_t>(random.Range(0, buckets))];
        float f = random.Range(0.0f, 1.0f);
        ++floats[std::min(static_cast<size_t>(f * buckets), static_cast<size_t>(buckets - 1))];
    }
    for (int k = 0; k < buckets; ++k) {
        EXPECT_NEAR(ints[static_cast<size_t>(k)], perBucket, perBucket / 10) << "int " << k;
        EXPECT_NEAR(floats[static_cast<size_t>(k)], perBucket, perBucket / 10) << "float " << k;
    }

    // A span of three quarters of 2^32: reducing a draw by a plain modulo would make the
    // lowest third twice as likely as the others.
    const int64_t span = 3ll << 30;
    const int low = INT_MIN, high = static_cast<int>(INT_MIN + span);
    int thirds[3] = {};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        int64_t offset = static_cast<int64_t>(random.Range(low, high)) - low;
        ASSERT_GE(offset, 0);
        ASSERT_LT(offset, span);
        ++thirds[offset / (1ll << 30)];
    }
    for (int third : thirds)
        EXPECT_NEAR(third, draws / 3, draws / 30);
}
