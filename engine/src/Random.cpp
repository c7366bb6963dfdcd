/*
 * Produces a repeatable stream of 32-bit numbers from a seed and maps it onto floats and integer
 * ranges.
 */
#include "engine/Random.h"

namespace engine {

// PCG32 (O'Neill): small, fast and the same on every standard library, which the
// distributions of <random> are not.
void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    increment_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rot is 0; shifting by the full width is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
    // Dividing by the largest 32-bit value makes 1.0 itself reachable.
    return static_cast<float>(NextU32() * (1.0 / 4294967295.0));
}

float Random::Range(float minInclusive, float maxInclusive) {
    double t = NextU32() * (1.0 / 4294967295.0);
    return static_cast<float>(minInclusive +
                              (static_cast<double>(maxInclusive) - minInclusive) * t);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps the subtraction from overflowing int on very wide ranges.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject keeps every value equally likely.
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 modulo span: for a span of 6 it is 4, so low values 0 to 3 are drawn again.
        auto threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32u));
}

}  // namespace engine
