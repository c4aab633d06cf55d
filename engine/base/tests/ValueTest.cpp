/*
 * Tests how a tagged value converts between kinds, what it reads as when it holds nothing
 * suitable, and how copies and moves treat nested containers.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using engine::Value;

TEST(ValueTest, StringReadAsBoolIsFalseOnlyForEmptyZeroAndFalse)
{
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {{"", false}, {"0", false}, {"false", false}, {"1", true},
                          {"true", true}, {"yes", true}, {"00", true}, {"FALSE", true}};
    for (const Case& c : cases) EXPECT_EQ(Value(c.text).asBool(), c.expected) << '"' << c.text << '"';
}

TEST(ValueTest, StringReadAsNumberStopsAtTheFirstNonDigit)
{
    EXPECT_EQ(Value("  42abc").asInt(), 42);
    EXPECT_EQ(Value("").asInt(), 0);
    EXPECT_EQ(Value("-7").asInt(), -7);
    EXPECT_FLOAT_EQ(Value("1.5x").asFloat(), 1.5f);
    // This is the largest 32-bit unsigned number, which would not fit if the text were read as an
    // int.
    EXPECT_EQ(Value("4294967295").asUnsignedInt(), 4294967295u);
}

TEST(ValueTest, NumbersConvertBetweenKinds)
{
    EXPECT_EQ(Value(2.9f).asInt(), 2);
    EXPECT_EQ(Value(true).asInt(), 1);
    EXPECT_TRUE(Value(0.5).asBool());
    EXPECT_FALSE(Value(0).asBool());
    EXPECT_EQ(Value(1.5f).asString(), "1.5");
    // 0.1 has no exact binary form, yet its shortest text that reads back equal is "0.1".
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value(-3).asString(), "-3");
    EXPECT_EQ(Value(false).asString(), "false");
}

TEST(ValueTest, NoneAndContainersReadAsEmpty)
{
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value::Null.isNull());
    EXPECT_EQ(Value().asInt(), 0);
    EXPECT_EQ(Value().asString(), "");
    // The temporary is not const, so this picks the mutable accessor, which turns the 3 into an
    // empty vector.
    EXPECT_TRUE(Value(3).asValueVector().empty());
    // A container reads as 0 whatever its elements are.
    EXPECT_EQ(Value(engine::ValueVector{Value(1)}).asInt(), 0);
}

TEST(ValueTest, CopiesAreDeepAndMovesLeaveNone)
{
    engine::ValueMap map{{"a", Value(engine::ValueVector{Value("x"), Value(2)})}};
    Value original(map);
    Value copy = original;
    // Changes a vector two levels down; a shallow copy would show the third element in `original`
    // as well.
    copy.asValueMap()["a"].asValueVector().push_back(Value(3));
    EXPECT_EQ(original.asValueMap().at("a").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("a").asValueVector().size(), 3u);

    Value moved = std::move(copy);
    // Reading `copy` after the move is intended: moving from a value leaves it as None.
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved.asValueMap().at("a").asValueVector().at(0).asString(), "x");
    // `moved` carries the three-element vector, while `original` still has two.
    EXPECT_NE(moved, original);
    EXPECT_EQ(Value(original), original);
}
