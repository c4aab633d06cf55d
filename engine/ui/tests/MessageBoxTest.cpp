/*
 * Shows message boxes in a headless run and checks that both texts reach the log and that the last
 * pair can be read back and cleared.
 */
#include "engine/testing/Harness.h"
#include "engine/ui/MessageBox.h"

#include <gtest/gtest.h>

using engine::MessageBox;

namespace {

TEST(MessageBoxTest, HeadlessLogsBothTextsAndKeepsTheLastShown)
{
    engine::testing::Harness harness;
    engine::testing::LogCapture log;
    // The last texts are kept behind static calls, not in the harness, so they are cleared at both
    // ends of the test.
    MessageBox::clearLastShown();
    EXPECT_EQ(MessageBox::getLastMessage(), "");

    MessageBox::show("Please check the connection and try again", "Couldn\u2019t connect with the internet");
    MessageBox::show("接続を確認してお試しください。", "インターネットに\n接続できませんでした。");
    EXPECT_EQ(MessageBox::getLastMessage(), "接続を確認してお試しください。");
    EXPECT_EQ(MessageBox::getLastTitle(), "インターネットに\n接続できませんでした。");
    EXPECT_TRUE(log.contains("Couldn\u2019t connect with the internet"));
    EXPECT_TRUE(log.contains("Please check the connection and try again"));
    EXPECT_TRUE(log.contains("接続を確認してお試しください。"));

    MessageBox::clearLastShown();
    EXPECT_EQ(MessageBox::getLastTitle(), "");
}

} // namespace
