/*
 * Pins down the small numeric helpers that data files and movement code build on: rounding, level
 * curves, ranges, comparators, and circle, rectangle and Bezier geometry. Ranges and comparators
 * are built from JSON through Parse, so their written short forms are tested together with their
 * behaviour. The geometry tests call the functions directly with points whose results can be
 * worked out by hand, and finish with tweens that run on a parented object.
 */
#include "core/math/BezierTweens.h"
#include "core/math/Comparator.h"
#include "core/math/GeomUtil.h"
#include "core/math/MathUtils.h"
#include "core/math/MinMax.h"
#include "core/random/SubtractiveRandom.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Ranges = EngineTest;
using Geometry = EngineTest;
using Ints = std::vector<int>;
using Floats = std::vector<float>;

template <class T>
T Parse(std::string_view json) {
    // Errors from parsing or reading pass through to the caller, which the checks for malformed
    // input depend on.
    T value;
    Assets::Read(value, Json::Parse(json));
    return value;
}

TEST(MathUtils, RoundingCutsTowardZero) {
    // -7 / 5 is cut to -1 and gives -5; rounding down would give -10. A step of 0 gives 0 instead
    // of dividing.
    EXPECT_EQ(MathUtils::Round(-7, 5), -5);
    EXPECT_EQ(MathUtils::Round(7, 0), 0);
    // The quotient 2147483648 does not fit in 32 bits, so dividing directly would overflow.
    EXPECT_EQ(MathUtils::Round(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(MathUtils::Round(std::int64_t{9'000'000'007}, 10), 9'000'000'000);
    EXPECT_EQ(MathUtils::Round(7.9f, 2), 6);
    EXPECT_EQ(MathUtils::Round(INFINITY, 1), INT64_MIN);
    EXPECT_TRUE(MathUtils::Approx(1, 1.0000005f));
    EXPECT_FALSE(MathUtils::IsZero(0.000001f));
}

TEST(MathUtils, ALevelCurveIsFlatBelowAndGoesOnAbove) {
    // Level 0 lies below the first level and keeps 10. Level 13 lies above the last and continues
    // the final slope: (90 - 50) / (9 - 5) = 10 a level, so 90 + 4 * 10 = 130. The surplus value
    // 1000 has no level and is ignored.
    for (const auto& [level, expected] : {std::pair(0, 10), {3, 30}, {5, 50}, {7, 70}, {13, 130}}) {
        EXPECT_EQ(MathUtils::Lerp(level, Ints{1, 5, 9}, Ints{10, 50, 90, 1000}), expected);
    }
    // With integer values the slope is cut before it is multiplied: 25 / 10 = 2, times 4 is 8. The
    // next line has float values and gets the exact 10.
    EXPECT_EQ(MathUtils::Lerp(4, Ints{0, 10}, Ints{0, 25}), 8);
    EXPECT_EQ(MathUtils::Lerp(4, Ints{0, 10}, Floats{0, 25}), 10);
    EXPECT_EQ(MathUtils::Lerp(4, Floats{0, 2, 10}, Floats{0, 8, 0}), 6);
    // Two equal levels have no slope between them; the first value is taken instead of dividing by
    // zero.
    EXPECT_EQ(MathUtils::Lerp(4, Ints{1, 1}, Ints{3, 9}), 3);
    EXPECT_THROW(MathUtils::Lerp(4, Ints{1}, Ints{}), std::out_of_range);
}

TEST_F(Ranges, IntegerPicksIncludeBothEnds) {
    const auto range = Parse<MinMaxInt>("[1, 3]");
    SubtractiveRandom generator(1);
    std::set<int> global;
    std::set<int> seeded;
    std::set<int> exclusive;
    // With 100 draws from three numbers, missing one of them by chance is practically impossible,
    // so comparing whole sets is stable.
    for (int i = 0; i < 100; ++i) {
        global.insert(range.GetRandom());
        seeded.insert(range.GetRandom(generator));
        exclusive.insert(range.GetRandomLastExclusive());
    }
    EXPECT_EQ(global, (std::set{1, 2, 3}));
    EXPECT_EQ(seeded, global);
    EXPECT_EQ(exclusive, (std::set{1, 2}));
    // The argument lists values to leave out, not values to pick.
    EXPECT_EQ(range.GetValues({2}), (Ints{1, 3}));
}

TEST_F(Ranges, ShortFormsGivePointsAndOpenRanges) {
    EXPECT_EQ(Parse<MinMax>("2.5").GetRandom(), 2.5f);
    EXPECT_FALSE(Parse<MinMaxOptional>("[1, 3]").IsValueInRange(4));
    // One number in brackets sets only the lower end, whereas a bare number, as in the first
    // check, is a range of a single point.
    EXPECT_TRUE(Parse<MinMaxOptional>("[1]").IsValueInRange(1e30f));
    EXPECT_TRUE(Parse<MinMaxOptionalInt>("[5]").IsValueInRange(INT32_MAX));
    EXPECT_FALSE(Parse<MinMaxOptionalInt>("[5]").IsValueInRange(4));
    EXPECT_ANY_THROW(Parse<MinMax>("[1, 2, 3]"));
}

TEST_F(Ranges, ComparatorsTestTheGivenNumberAgainstTheirOwn) {
    // The signs are the answers for 19, 20 and 21 in that order. A bare 20 means equality, so only
    // the middle one is met.
    const std::pair<const char*, const char*> cases[] = {
        {"20", "-+-"},         {R"("> 20")", "--+"},  {R"("< 20")", "+--"},
        {R"(">= 20")", "-++"}, {R"("<= 20")", "++-"}, {R"("any")", "+++"},
    };
    for (const auto& [json, expected] : cases) {
        std::string answers;
        for (const int number : {19, 20, 21}) {
            answers += Parse<ComparatorInt>(json).IsMet(number) ? '+' : '-';
        }
        EXPECT_EQ(answers, expected) << json;
    }
    // A plain less-than is false for NaN, yet the expected answer is true. Rewriting the
    // comparison in the usual form would change this.
    EXPECT_TRUE(Parse<ComparatorFloat>(R"("< -0.5")").IsMet(NAN));
    EXPECT_ANY_THROW(Parse<ComparatorInt>(R"("about 20")"));
    EXPECT_ANY_THROW(ComparatorInt{static_cast<CompareOperator>(9)}.IsMet(1));
}

TEST_F(Ranges, SeveralComparatorsCombine) {
    auto between = Parse<MultipleComparatorInt>(R"(["> 1", "< 5"])");
    EXPECT_TRUE(between.IsMet(3));
    EXPECT_FALSE(between.IsMet(5));
    // Until this line all comparators must hold, so 5 fails on "< 5". With Any, "> 1" alone is
    // enough.
    between.ComparatorLogic = ComparatorLogic::Any;
    EXPECT_TRUE(between.IsMet(5));
    // An empty list is not met; a plain "all of them hold" loop would answer true here.
    EXPECT_FALSE(MultipleComparatorInt().IsMet(0));
}

TEST_F(Geometry, SegmentsAndCirclesMeetARectangle) {
    const struct {
        Vector2 A;
        Vector2 B;
        bool Meets;
    } cases[] = {
        {{1, 1}, {1.5f, 1.2f}, true}, {{-1, 3}, {3, 3}, false},    {{-1, -1}, {3, 3}, true},
        {{-1, 1.5f}, {1, 4}, false},  {{1.5f, -1}, {4, 1}, false}, {{0, -1}, {0, 5}, true},
    };
    for (const auto& [a, b, meets] : cases) {
        EXPECT_EQ(GeomUtil::LineIntersectsRect(a, b, {0, 0, 2, 2}), meets) << a.X << ", " << a.Y;
    }
    // The last argument is the squared radius. The nearest point of the rectangle is (1, 0), at a
    // squared distance of 4, and touching counts. In the next line it is (1, 1), which gives 4 +
    // 0.25 and misses.
    EXPECT_TRUE(GeomUtil::RectIntersectsCircle({0, 0}, {1, 1}, {3, 0}, 4));
    EXPECT_FALSE(GeomUtil::RectIntersectsCircle({0, 0}, {1, 1}, {3, 1.5f}, 4));
    EXPECT_TRUE(GeomUtil::GetPointOnCircle({}, 2, 90).IsNear({0, 0, 2}));
    EXPECT_TRUE(GeomUtil::GetTangentToCircle({}, 2, 0, 1).IsNear({0, 0, -1}));
}

TEST_F(Geometry, ABezierPathStopsShortOfItsEnd) {
    const auto path = GeomUtil::Bezier::GetPath(2, {}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0});
    // Two steps give the points at 0 and 0.5; the end is left to the caller. The middle is x = (3
    // * 4 + 4) / 8 = 2 and y = (3 * 4 + 3 * 4) / 8 = 3.
    EXPECT_EQ(path, (std::vector<Vector3>{{0, 0, 0}, {2, 3, 0}}));
    // The position 1.5 is clamped to 1, where the gradient is 3 * (end - second control), which is
    // (0, -12, 0). Unclamped, y would be -24.
    EXPECT_EQ(GeomUtil::Bezier::GetGradient({}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 1.5f), Vector3(0, -12, 0));
}

TEST_F(Geometry, BezierTweensArcInTheirOwnSpace) {
    const auto parent = Spawn(R"({ "Position": [10, 0, 0], "Children": [{ "Name": "Child" }] })");
    Transform& child = parent->GetTransform().Child(0);
    // The second handle is subtracted from the end, so (0, -4, 0) puts that control point at (4,
    // 4, 0). Halfway the local position is (2, 3, 0), and the parent adds 10 to x.
    const auto arc = GeomUtil::DOLocalBezierSegment(child, {4, 0, 0}, 1, {0, 4, 0}, {0, -4, 0});
    arc->SetEase(Ease::Linear)->GoTo(0.5f);
    EXPECT_TRUE(child.Position().IsNear({12, 3, 0}));
    // The same target now means a place in the world, so the parent's offset must not be added.
    GeomUtil::DOBezierSegment(child, {4, 0, 0}, 0.1f, {}, {});
    RunSeconds(0.2f);
    EXPECT_TRUE(child.Position().IsNear({4, 0, 0}));
}

}
}
