/*
 * Checks the "{x,y}" parser against a table of accepted and rejected texts.
 */
#include "engine/base/PointFromString.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PointFromStringTest, ReadsTheBracedForm)
{
    // Blanks are allowed around the braces and numbers. A bad text is rejected as a whole: "{1,}"
    // gives (0,0), not (1,0). The last two rows cover NaN and a number too large for a float.
    const std::pair<const char*, Vec2> cases[] = {
        {"{1,2}", {1, 2}},
        {"{ 0.5, 0.5 }", {0.5f, 0.5f}},
        {"{-12.25,3e2}", {-12.25f, 300}},
        {"  {7 ,8}  ", {7, 8}},
        {"{\t1,\n2}", {1, 2}},
        // Anything else is (0, 0).
        {"", {0, 0}},
        {"{}", {0, 0}},
        {"{1}", {0, 0}},
        {"{1,}", {0, 0}},
        {"1,2", {0, 0}},
        {"{1,2", {0, 0}},
        {"{1;2}", {0, 0}},
        {"{1,2,3}", {0, 0}},
        {"{1,2}x", {0, 0}},
        {"{a,b}", {0, 0}},
        {"{nan,1}", {0, 0}},
        {"{1e99,1}", {0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(pointFromString(text), expected) << '"' << text << '"';
    }
}

} // namespace
} // namespace engine
