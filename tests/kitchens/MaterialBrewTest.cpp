/*
 * Table checks of MaterialBrew's static lookups: the kind two goods make together, and the z order
 * and rotation of a place in a pile.
 */
#include <gtest/gtest.h>

#include "kitchens/MaterialBrew.h"

namespace {

// The index of a pair is the kind it gives, so {8, 10} is kind 2, the one the gate shuts.
constexpr MaterialBrew::Pair kPairs[MaterialBrew::kKinds] = {{9, 10}, {8, 9}, {8, 10}};

} // namespace

TEST(MaterialBrew, APairIsReadInEitherOrderAndTheThirdNeedsItsGate)
{
    struct Case { int a; int b; bool thirdOpen; int kind; };
    const Case kCases[] = {{9, 10, false, 0}, {10, 9, false, 0}, {9, 8, true, 1}, {8, 10, true, 2},
                           {10, 8, false, -1}, {9, 9, true, -1}, {-1, 9, true, -1}, {-1, -1, true, -1},
                           {7, 10, true, -1}};
    for (const Case& c : kCases)
        EXPECT_EQ(MaterialBrew::PairKind(c.a, c.b, kPairs, c.thirdOpen), c.kind)
            << c.a << " + " << c.b << (c.thirdOpen ? "" : ", third shut");
}

TEST(MaterialBrew, PilePlacesOutsideTheTablesLieFlatAtZeroZ)
{
    EXPECT_EQ(MaterialBrew::PileZ(1, 4), 25);
    EXPECT_FLOAT_EQ(MaterialBrew::PileRotation(2, 0), -29.7f);
    // One index at a time leaves its range while the other stays valid.
    for (const auto& [kind, slot] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 5}}) {
        EXPECT_EQ(MaterialBrew::PileZ(kind, slot), 0) << kind << " " << slot;
        EXPECT_FLOAT_EQ(MaterialBrew::PileRotation(kind, slot), 0.0f) << kind << " " << slot;
    }
}
