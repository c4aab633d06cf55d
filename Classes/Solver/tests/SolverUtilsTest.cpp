/*
 * Checks the exact text that throwError throws and printSeperator prints. thrownText turns the
 * thrown string into a return value, so the throw tests compare whole texts.
 */
#include "SolverUtils.h"

#include "CoutCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFrame = "\n\n===========================\n\n";

std::string thrownText(const char* message, int id)
{
    try {
        throwError(message, id);
    } catch (const std::string& text) {
        // An exception of another type is not caught here and fails the test.
        return text;
    }
    // Matches no expected text, so a missing throw fails the comparison.
    return "nothing thrown";
}

TEST(ThrowErrorTest, FramesTheMessageAndNamesTheBlock)
{
    EXPECT_EQ(thrownText("Block cannot move up.", 4), kFrame + "Block cannot move up. Block ID: 4" + kFrame);
    EXPECT_EQ(thrownText("Block cannot move up.", 12), kFrame + "Block cannot move up. Block ID: 12" + kFrame);
}

TEST(ThrowErrorTest, IdMinusOneLeavesTheBlockOut)
{
    EXPECT_EQ(thrownText("Block cannot move up.", -1), kFrame + "Block cannot move up." + kFrame);
}

TEST(PrintSeperatorTest, WritesARuleBetweenBlankLines)
{
    CoutCapture capture;
    printSeperator();
    EXPECT_EQ(capture.text(), "\n===========================\n\n");
}

} // namespace
