/*
 * Pins down a byte-wise XOR of a text with a key: which bits of the key count, that the length is
 * kept, that a second pass undoes the first, and what null or empty text gives.
 */
#include "Utils/Encryption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EncryptionTest, EachByteIsXoredWithTheKeysLowByte)
{
    EXPECT_EQ(Encryption::xorCalc(0x01, "abc"), "`cb");
    EXPECT_EQ(Encryption::xorCalc(0x20, "Zupo"), "zUPO");
    EXPECT_EQ(Encryption::xorCalc(0, "same"), "same");
}

TEST(EncryptionTest, BitsAboveTheLowByteAreIgnored)
{
    for (int key : {0x5A, 0x125A, 0x7FFFFF5A, -166}) { // -166 is 0x...FF5A
        EXPECT_EQ(Encryption::xorCalc(key, "stage_12_level_3"), Encryption::xorCalc(0x5A, "stage_12_level_3")) << key;
    }
}

TEST(EncryptionTest, TheLengthIsKeptAndTwiceGivesTheTextBack)
{
    const std::string text = "coin_reward:5";
    std::string once = Encryption::xorCalc(0x63, text.c_str());
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(once[0], '\0'); // 'c' ^ 0x63: a zero byte stays part of the result
    // The second pass takes a C string, which ends at the first zero byte. The samples hold no
    // character equal to the key 0x01, so the first pass yields no zero and nothing is cut off.
    for (const char* sample : {"abc", "popup_watch_video%s", "~!@#"}) {
        EXPECT_EQ(Encryption::xorCalc(0x01, Encryption::xorCalc(0x01, sample).c_str()), sample);
    }
}

TEST(EncryptionTest, ANullOrEmptyTextGivesTheEmptyText)
{
    EXPECT_EQ(Encryption::xorCalc(7, nullptr), "");
    EXPECT_EQ(Encryption::xorCalc(7, ""), "");
}

} // namespace
