// Rotations and the Euler convention every node, camera and gun in the game relies on.

#include "engine/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

using namespace engine;

namespace {

constexpr float kTight = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTight) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move every axis alike; q and -q count as
// equal. Comparing moved axes stays precise where an angle taken from a dot product does not.
void ExpectSameRotation(Quat actual, Quat expected, float tolerance = kTight) {
    ExpectNear(actual * axis::Right, expected * axis::Right, tolerance);
    ExpectNear(actual * axis::Up, expected * axis::Up, tolerance);
    ExpectNear(actual * axis::Forward, expected * axis::Forward, tolerance);
}

// An angle difference measured round the circle, so 359.99 and 0.01 are close.
float CircularDifference(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

void ExpectInCircle(Vec3 degrees) {
    for (float angle : {degrees.x, degrees.y, degrees.z}) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
        // A negative zero compares equal to 0 but prints as "-0" in logs and on screen.
        EXPECT_FALSE(std::signbit(angle)) << angle;
    }
}

}  // namespace

// ---- the axis convention --------------------------------------------------------------------

TEST(MathEuler, EachAngleTurnsTheAxesTheGameExpects) {
    // Yaw to the right: forward becomes right.
    ExpectNear(EulerRotation({0, 90, 0}) * axis::Forward, axis::Right);
    // Pitch down: the nose drops toward -y.
    ExpectNear(EulerRotation({90, 0, 0}) * axis::Forward, -axis::Up);
    ExpectNear(EulerRotation({30, 0, 0}) * axis::Forward,
               {0, -std::sin(glm::radians(30.0f)), std::cos(glm::radians(30.0f))});
    // Roll leaves forward alone and turns up toward -x.
    ExpectNear(EulerRotation({0, 0, 90}) * axis::Forward, axis::Forward);
    ExpectNear(EulerRotation({0, 0, 90}) * axis::Up, -axis::Right);
}

TEST(MathEuler, ComposesRollThenPitchThenYaw) {
    Vec3 degrees{20, 50, 35};
    Quat expected = AngleAxis(degrees.y, axis::Up) * AngleAxis(degrees.x, axis::Right) *
                    AngleAxis(degrees.z, axis::Forward);
    ExpectSameRotation(EulerRotation(degrees), expected);

    // Pitch then yaw: a nose pitched down and yawed right still points down-right, so the
    // order shows in where forward ends up.
    Vec3 forward = EulerRotation({45, 90, 0}) * axis::Forward;
    float half = std::sqrt(0.5f);
    ExpectNear(forward, {half, -half, 0});
}

// ---- reading angles back --------------------------------------------------------------------

struct EulerCase {
    Vec3 degrees;
    const char* why;
};

std::ostream& operator<<(std::ostream& out, const EulerCase& c) {
    return out << "(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ") " << c.why;
}

class MathEulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Angles already in the canonical ranges (pitch in [0, 90) or (270, 360), yaw and roll in
// [0, 360)) and clear of gimbal lock come back as given; every triple comes back as the same
// rotation.
TEST_P(MathEulerRoundTrip, ReadsBackTheSameRotationAndCanonicalAngles) {
    Vec3 degrees = GetParam().degrees;
    Quat rotation = EulerRotation(degrees);
    Vec3 back = EulerAngles(rotation);

    ExpectInCircle(back);
    ExpectSameRotation(EulerRotation(back), rotation);

    float pitch = WrapDegrees(degrees.x);
    bool canonical = (pitch <= 89.5f || pitch >= 270.5f) && degrees.y >= 0 && degrees.y < 360 &&
                     degrees.z >= 0 && degrees.z < 360;
    if (canonical) {
        EXPECT_LT(CircularDifference(back.x, degrees.x), 0.01f) << back.x;
        EXPECT_LT(CircularDifference(back.y, degrees.y), 0.01f) << back.y;
        EXPECT_LT(CircularDifference(back.z, degrees.z), 0.01f) << back.z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , MathEulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, "rest"}, EulerCase{{10, 20, 30}, "plain"},
                      EulerCase{{0, 180, 0}, "turned round"},
                      EulerCase{{0, 0, 180}, "upside down by roll"},
                      EulerCase{{0.01f, 359.99f, 0.01f}, "a hair either side of zero"},
                      EulerCase{{359.99f, 0.01f, 359.999f}, "a hair below 360"},
                      EulerCase{{355, 0, 0}, "nose up a little"},
                      EulerCase{{300, 200, 100}, "every angle past 90"},
                      EulerCase{{45, 315, 270}, "quarter turns"},
                      EulerCase{{89.5f, 30, 40}, "just short of straight down"},
                      EulerCase{{270.5f, 30, 40}, "just short of straight up"},
                      EulerCase{{120, 10, 20}, "pitch over the top"},
                      EulerCase{{-30, -45, -60}, "negative angles"},
                      EulerCase{{720 + 15, 360 + 25, -360 + 35}, "extra turns"},
                      EulerCase{{90, 30, 20}, "gimbal lock looking down"},
                      EulerCase{{270, 30, 20}, "gimbal lock looking up"}));

TEST(MathEuler, GimbalLockFoldsRollIntoYaw) {
    struct Case {
        Vec3 degrees;
        Vec3 expected;
    };
    // Looking straight down, yaw and roll turn about the same world axis in opposite senses;
    // looking straight up, in the same sense.
    std::vector<Case> cases = {
        {{90, 30, 20}, {90, 10, 0}},
        {{90, 20, 30}, {90, 350, 0}},
        {{270, 30, 20}, {270, 50, 0}},
        {{-90, 350, 20}, {270, 10, 0}},
    };
    for (const Case& c : cases) {
        Vec3 back = EulerAngles(EulerRotation(c.degrees));
        SCOPED_TRACE(::testing::Message() << "pitch " << c.degrees.x << " yaw " << c.degrees.y
                                          << " roll " << c.degrees.z);
        EXPECT_NEAR(back.x, c.expected.x, 1e-3f);
        EXPECT_LT(CircularDifference(back.y, c.expected.y), 1e-3f) << back.y;
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(MathEuler, NegativePitchReadsBackBelow360) {
    Vec3 back = EulerAngles(EulerRotation({-5, 0, 0}));
    EXPECT_NEAR(back.x, 355.0f, 1e-3f);
    EXPECT_EQ(back.y, 0.0f);
    EXPECT_EQ(back.z, 0.0f);
    ExpectInCircle(back);
}

TEST(MathEuler, IdentityReadsAsPlainZeros) {
    Vec3 back = EulerAngles(IdentityRotation());
    EXPECT_EQ(back, Vec3(0, 0, 0));
    ExpectInCircle(back);
}

TEST(MathWrapDegrees, FoldsIntoOneTurn) {
    struct Case {
        float degrees;
        float expected;
    };
    std::vector<Case> cases = {
        {0, 0},      {90, 90},   {359.5f, 359.5f}, {360, 0},   {720, 0},
        {-360, 0},   {-720, 0},  {-5, 355},        {-355, 5},  {365, 5},
        {-725, 355}, {1e-5f, 0}, {-1e-5f, 0},      {-0.0f, 0}, {3600.25f, 0.25f},
        {-90, 270},  {180, 180}, {-180, 180},      {540, 180},
    };
    for (const Case& c : cases) {
        float wrapped = WrapDegrees(c.degrees);
        EXPECT_NEAR(wrapped, c.expected, 1e-3f) << c.degrees;
        EXPECT_GE(wrapped, 0.0f) << c.degrees;
        EXPECT_LT(wrapped, 360.0f) << c.degrees;
        EXPECT_FALSE(std::signbit(wrapped)) << c.degrees << " wraps to negative zero";
    }
}

// ---- LookRotation and FromToRotation --------------------------------------------------------

TEST(MathLookRotation, ForwardIsTheDirectionAndUpLeansToUp) {
    struct Case {
        Vec3 forward;
        Vec3 up;
    };
    std::vector<Case> cases = {
        {{0, 0, 1}, {0, 1, 0}},      {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
        {{1, 2, 3}, {0, 1, 0}},      {{3, 0, 4}, {0, 5, 0}},  {{0, 0, 1}, {1, 1, 0}},
        {{1, 0, 1}, {0, 1, 0.5f}},   {{0, -1, 1}, {0, 1, 0}}, {{2, 0, 0}, {0, 0, 1}},
        {{-1, 0.2f, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z
                     << " up " << c.up.x << "," << c.up.y << "," << c.up.z);
        Quat look = LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(look), 1.0f, kTight);
        Vec3 forward = glm::normalize(c.forward);
        ExpectNear(look * axis::Forward, forward);
        // Up is the given up with its forward part removed: square to forward, on the same
        // side as the given up; right is up x forward, the screen's right for a camera.
        Vec3 expectedUp = glm::normalize(c.up - forward * glm::dot(c.up, forward));
        ExpectNear(look * axis::Up, expectedUp);
        ExpectNear(look * axis::Right, glm::cross(expectedUp, forward));
    }
}

TEST(MathLookRotation, DefaultUpIsWorldUp) {
    Quat look = LookRotation({1, 0, 0});
    ExpectNear(look * axis::Up, axis::Up);
    ExpectNear(look * axis::Right, {0, 0, -1});
}

TEST(MathLookRotation, ZeroForwardGivesIdentity) {
    ExpectSameRotation(LookRotation({0, 0, 0}), IdentityRotation());
    ExpectSameRotation(LookRotation({0, 0, 0}, {1, 0, 0}), IdentityRotation());
}

TEST(MathLookRotation, ForwardParallelToUpStillFacesForward) {
    // No up can be honoured; the result must still face the direction, turned from rest
    // by the smallest angle (a camera looking straight down does not spin about its view).
    struct Case {
        Vec3 forward;
        Vec3 up;
        Quat expected;
    };
    std::vector<Case> cases = {
        {{0, 1, 0}, {0, 1, 0}, AngleAxis(-90, axis::Right)},
        {{0, -3, 0}, {0, 1, 0}, AngleAxis(90, axis::Right)},
        {{0, 0, 2}, {0, 0, 1}, IdentityRotation()},
        {{1, 0, 0}, {-1, 0, 0}, AngleAxis(90, axis::Up)},
        // Straight back along the up axis: turn about world up rather than flip over.
        {{0, 0, -1}, {0, 0, 1}, AngleAxis(180, axis::Up)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quat look = LookRotation(c.forward, c.up);
        ExpectNear(look * axis::Forward, glm::normalize(c.forward));
        ExpectSameRotation(look, c.expected);
    }
}

TEST(MathFromToRotation, TurnsTheShortestWay) {
    struct Case {
        Vec3 from;
        Vec3 to;
        float degrees;
    };
    std::vector<Case> cases = {
        {{0, 0, 1}, {1, 0, 0}, 90},       {{1, 0, 0}, {0, 1, 0}, 90},
        {{0, 0, 5}, {0, 3, 3}, 45},       {{1, 2, 3}, {-2, 1, 0.5f}, -1},
        {{1, 1, 0}, {1, 1, 0.0001f}, -1}, {{0, 0, 1}, {0, 0, 1}, 0},
        {{2, 0, 0}, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "from " << c.from.x << "," << c.from.y << "," << c.from.z << " to "
                     << c.to.x << "," << c.to.y << "," << c.to.z);
        Quat turn = FromToRotation(c.from, c.to);
        Vec3 from = glm::normalize(c.from), to = glm::normalize(c.to);
        ExpectNear(turn * from, to);
        float expected = c.degrees >= 0 ? c.degrees : glm::degrees(std::acos(glm::dot(from, to)));
        EXPECT_NEAR(AngleBetween(turn, IdentityRotation()), expected, 0.05f);
        // The shortest turn is about the axis square to both, which therefore stays put.
        Vec3 across = glm::cross(from, to);
        if (glm::length(across) > 1e-3f) ExpectNear(turn * across, across);
    }
}

TEST(MathFromToRotation, OppositeDirectionsTurnHalfWayRoundKeepingUp) {
    // A boat told to face back the way it came turns round on the water; it does not roll
    // over. Only a direction along up itself has to turn about another axis.
    std::vector<Vec3> horizontal = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {1, 0, -1}, {0.3f, 0, 2}};
    for (Vec3 from : horizontal) {
        SCOPED_TRACE(::testing::Message() << "from " << from.x << "," << from.y << "," << from.z);
        Quat turn = FromToRotation(from, -from);
        ExpectNear(turn * glm::normalize(from), -glm::normalize(from));
        ExpectNear(turn * axis::Up, axis::Up);
    }
    std::vector<Vec3> tilted = {{0, 1, 1}, {1, -2, 0.5f}, {1e-3f, 1, 0}};
    for (Vec3 from : tilted) {
        Quat turn = FromToRotation(from, -from);
        ExpectNear(turn * glm::normalize(from), -glm::normalize(from));
        EXPECT_NEAR(AngleBetween(turn, IdentityRotation()), 180.0f, 0.05f);
    }
    for (Vec3 from : {axis::Up, -axis::Up}) {
        Quat turn = FromToRotation(from, -from);
        ExpectNear(turn * from, -from);
        EXPECT_NEAR(AngleBetween(turn, IdentityRotation()), 180.0f, 0.05f);
    }
}

// ---- blending -------------------------------------------------------------------------------

struct BlendCase {
    const char* name;
    Quat (*blend)(Quat, Quat, float);
};

std::ostream& operator<<(std::ostream& out, const BlendCase& c) {
    return out << c.name;
}

class MathBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(MathBlend, EndpointsAreTheInputs) {
    Quat from = EulerRotation({10, 20, 30}), to = EulerRotation({300, 100, 5});
    ExpectSameRotation(GetParam().blend(from, to, 0), from);
    ExpectSameRotation(GetParam().blend(from, to, 1), to);
    // A sign-flipped input is the same rotation and must not change the result.
    ExpectSameRotation(GetParam().blend(from, -to, 1), to);
    ExpectSameRotation(GetParam().blend(-from, to, 0), from);
}

TEST_P(MathBlend, MidpointIsHalfWay) {
    Quat from = AngleAxis(20, axis::Up), to = AngleAxis(100, axis::Up);
    Quat mid = GetParam().blend(from, to, 0.5f);
    EXPECT_NEAR(glm::length(mid), 1.0f, kTight);
    ExpectSameRotation(mid, AngleAxis(60, axis::Up));

    Quat a = EulerRotation({10, 20, 30}), b = EulerRotation({50, 80, 200});
    Quat m = GetParam().blend(a, b, 0.5f);
    EXPECT_NEAR(AngleBetween(a, m), AngleBetween(m, b), 0.1f);
    EXPECT_NEAR(AngleBetween(a, m) + AngleBetween(m, b), AngleBetween(a, b), 0.1f);
}

TEST_P(MathBlend, TakesTheShorterWayRound) {
    // 350 and 10 degrees of yaw are 20 apart across zero, not 340 apart through 180.
    Quat from = AngleAxis(350, axis::Up), to = AngleAxis(10, axis::Up);
    ExpectSameRotation(GetParam().blend(from, to, 0.5f), IdentityRotation());
    // The same with one input's sign flipped, as quaternions from different sources come.
    ExpectSameRotation(GetParam().blend(from, -to, 0.5f), IdentityRotation());
    ExpectSameRotation(GetParam().blend(-from, to, 0.5f), IdentityRotation());
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
        Quat step = GetParam().blend(from, to, t);
        EXPECT_LE(AngleBetween(from, step), 20.05f) << t;
        EXPECT_LE(AngleBetween(step, to), 20.05f) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(, MathBlend,
                         ::testing::Values(BlendCase{"Nlerp", &Nlerp}, BlendCase{"Slerp", &Slerp}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MathSlerp, MovesAtAnEvenRate) {
    Quat from = IdentityRotation(), to = AngleAxis(120, axis::Right);
    for (float t : {0.1f, 0.25f, 0.6f, 0.9f}) {
        ExpectSameRotation(Slerp(from, to, t), AngleAxis(120 * t, axis::Right));
    }
}

// ---- angle and axis -------------------------------------------------------------------------

TEST(MathAngleAxis, TurnsAboutTheAxisBySignedDegrees) {
    ExpectNear(AngleAxis(90, axis::Up) * axis::Forward, axis::Right);
    ExpectNear(AngleAxis(-90, axis::Up) * axis::Forward, -axis::Right);
    ExpectNear(AngleAxis(90, axis::Right) * axis::Forward, -axis::Up);
    // The axis need not be of unit length.
    ExpectSameRotation(AngleAxis(37, {0, 4, 0}), AngleAxis(37, axis::Up));
    ExpectSameRotation(AngleAxis(90, {0, 0, -2}), AngleAxis(-90, axis::Forward));
    ExpectSameRotation(AngleAxis(360, {1, 2, 3}), IdentityRotation());
    ExpectSameRotation(AngleAxis(0, {1, 2, 3}), IdentityRotation());
}

TEST(MathAngleBetween, MeasuresTheSmallerAngle) {
    struct Case {
        Quat a;
        Quat b;
        float degrees;
    };
    Quat tilted = EulerRotation({30, 40, 50});
    std::vector<Case> cases = {
        {IdentityRotation(), AngleAxis(30, axis::Up), 30},
        {AngleAxis(30, axis::Up), AngleAxis(-30, axis::Up), 60},
        {AngleAxis(10, axis::Up), AngleAxis(350, axis::Up), 20},
        {IdentityRotation(), AngleAxis(180, axis::Right), 180},
        {IdentityRotation(), AngleAxis(270, axis::Right), 90},
        {tilted, tilted * AngleAxis(25, {1, 1, 0}), 25},
        {tilted, -tilted, 0},
        {tilted, tilted, 0},
        // Not of unit length, as a sum of quaternions is.
        {IdentityRotation() * 3.0f, AngleAxis(90, axis::Forward) * 0.5f, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleBetween(c.a, c.b), c.degrees, 0.05f) << c.degrees;
        EXPECT_NEAR(AngleBetween(c.b, c.a), c.degrees, 0.05f) << c.degrees;
    }
}
