/*
 * Pins down how a Value reads as another type and how whole trees of values are copied, assigned
 * and moved. A conversion that makes no sense gives zero, false or an empty result instead of
 * failing, and a copy shares nothing with its source.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(Value, ScalarsConvertLeniently)
{
    // One row holds every scalar reading of one value. Number and truth are judged separately:
    // "12abc" is 0 as a number yet true, while "no" is false. Spaces around 12 are ignored for the
    // number but kept in the text.
    struct Case { Value value; int i; double d; bool b; const char* s; };
    const Case cases[] = {
        {Value(true), 1, 1.0, true, "true"},
        {Value(false), 0, 0.0, false, "false"},
        {Value(-7), -7, -7.0, true, "-7"},
        {Value(3.99), 3, 3.99, true, "3.99"},
        {Value(-3.99), -3, -3.99, true, "-3.99"},     // toward zero
        {Value(0.1), 0, 0.1, true, "0.1"},            // shortest text that reads back
        {Value(1e12), INT_MAX, 1e12, true, "1e+12"},  // clamped, not wrapped
        {Value(" 12 "), 12, 12.0, true, " 12 "},
        {Value("12.7"), 12, 12.7, true, "12.7"},
        {Value("0"), 0, 0.0, false, "0"},
        {Value("FALSE"), 0, 0.0, false, "FALSE"},
        {Value("no"), 0, 0.0, false, "no"},
        {Value("12abc"), 0, 0.0, true, "12abc"},      // not a number: no half-read prefix
        {Value(""), 0, 0.0, false, ""},
        {Value(), 0, 0.0, false, ""},
        {Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d);
        EXPECT_FLOAT_EQ(c.value.asFloat(), float(c.d));
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asString(), c.s);
    }
    EXPECT_TRUE(Value(5).asValueMap().empty());
    EXPECT_TRUE(Value("x").asValueVector().empty());
}

TEST(Value, CopiesAreDeepAndSurviveTheirSource)
{
    Value original(ValueMap{{"frames", Value(ValueVector{Value("a.png"), Value(ValueMap{{"x", Value(3)}})})}});
    Value copy = original;
    original = Value(0);   // frees the first tree
    ASSERT_EQ(copy.getType(), Value::Type::MAP);
    const ValueVector& frames = copy.asValueMap().at("frames").asValueVector();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].asString(), "a.png");
    EXPECT_EQ(frames[1].asValueMap().at("x").asInt(), 3);

    // Assigning a part of a tree to the tree itself.
    Value tree(ValueVector{Value(ValueMap{{"k", Value(1)}})});
    // The right side lives inside the vector that this assignment replaces, so the part has to be
    // secured before the old contents are freed.
    tree = tree.asValueVector()[0];
    EXPECT_EQ(tree, Value(ValueMap{{"k", Value(1)}}));

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());   // NOLINT: a moved-from value must still be safe to read
    EXPECT_TRUE(copy.asValueMap().empty());
    // The size counts top-level keys only, here the single "frames".
    EXPECT_EQ(moved.asValueMap().size(), 1u);
}
