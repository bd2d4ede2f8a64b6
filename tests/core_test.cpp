// The shared pieces that families build on: orders of summation and objects in registers.
#include "core/sums.h"
#include "core/tiles.h"
#include "support/fixture.h"

namespace {

using namespace own;

// A number that spells out how it was summed.
struct Spelt {
    // A default value stands for zero, so each z in a text marks an accumulator that started from
    // zero.
    std::string text = "z";

    friend Spelt operator+(const Spelt& a, const Spelt& b) { return {"(" + a.text + b.text + ")"}; }
    Spelt& operator+=(const Spelt& other) { return *this = *this + other; }
};

// Terms are single characters, so k runs from 0 to 11.
Spelt spelt(Index k) { return {std::string(1, "0123456789ab"[k])}; }

TEST(Sums, TreesAddFromLeftToRight) {
    EXPECT_EQ(treeSum<trees::lastFirst[4]>(spelt).text, "(((30)1)2)");
    // Brackets group terms, neighbours are added from the left, and a and b stand for terms 10 and
    // 11.
    EXPECT_EQ(treeSum<"(0(24))(1b)a">(spelt).text, "(((0(24))(1b))a)");
}

TEST(Sums, LanesPeelDealFoldAndFinishInOrder) {
    // Terms 0 and 2 go to one lane, 1 and 3 to the other; the lanes are added and the odd term 4
    // comes last.
    EXPECT_EQ(laneSum<schemes::evenOdd>(spelt, 5).text, "((((z0)2)((z1)3))4)");
    // The peeled term 0 starts lane 0, terms 1 to 4 fill the lanes, lanes fold as (0 + 2) + (1 +
    // 3), and 5 and 6 follow.
    EXPECT_EQ((laneSum<LaneScheme{4, 4}>(spelt, 7, 1).text), "((((((z0)1)(z3))((z2)(z4)))5)6)");
    // After peeling one, three terms cannot fill four lanes, so they are added one by one.
    EXPECT_EQ((laneSum<LaneScheme{4, 4}>(spelt, 4, 1).text), "((((z0)1)2)3)");
}

template <class T>
class Registers : public testing::Test {};
TYPED_TEST_SUITE(Registers, test::ElementTypes);

TYPED_TEST(Registers, PackedLanesSumLikeScalarOnes) {
    using T = TypeParam;
    struct Terms {
        const T* values;
        T operator()(Index k) const { return values[k]; }
        Pack<T> pack(Index k) const { return Pack<T>::load(values + k); }
    };
    const auto values = test::Random().fill(test::Operand<T>::dense(45)).values();
    constexpr LaneScheme scheme{8, 8};
    // The comparison is exact, so packs must add in the same order as scalars. Peeling 3 of 45
    // leaves five rounds of eight and two over.
    EXPECT_EQ(laneSum<scheme>(Terms{values.data()}, 45, 3), laneSum<scheme>([&](Index k) { return values[k]; }, 45, 3));
}

TYPED_TEST(Registers, TilesAndLanesMoveEveryElementToItsPlace) {
    using T = TypeParam;
    // One object for each lane, so a single pack takes the same element from every object.
    constexpr int count = Pack<T>::width;
    const auto src = test::Random().fill(test::Operand<T>::dense({count, 3, 7}));
    const auto viewOf = [](const test::Operand<T>& operand, Shape shape) {
        return denseArray(reinterpret_cast<T*>(operand.address(0, 0, 0)), shape);
    };
    const auto transposedSource = [&](int n, int row, int column) { return src(n, column, row); };

    const auto byTiles = test::Operand<T>::dense({count, 7, 3});
    for (int n = 0; n < count; ++n)
        storeTile(viewOf(byTiles, {7, 3})[n], loadTile<7, 3>(viewOf(src, {3, 7}).transposed()[n]));
    EXPECT_TRUE(holds(byTiles, transposedSource));

    const auto byLanes = test::Operand<T>::dense({count, 7, 3});
    storeLanes(viewOf(byLanes, {7, 3}).transposed(), 0, loadLanes<3, 7>(viewOf(src, {3, 7}), 0));
    EXPECT_TRUE(holds(byLanes, transposedSource));
    // Here the source view is transposed instead of the destination, which must give the same
    // result.
    storeLanes(viewOf(byLanes, {7, 3}), 0, loadLanes<7, 3>(viewOf(src, {3, 7}).transposed(), 0));
    EXPECT_TRUE(holds(byLanes, transposedSource));
}

} // namespace
