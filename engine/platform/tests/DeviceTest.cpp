/*
 * Checks how a language is chosen: from a locale code, from the environment, from an explicit
 * setting and from the test harness options. The explicit setting and the environment variables
 * belong to the whole process, so the environment test resets the first and unsets the second
 * before it ends.
 */
#include "engine/platform/Device.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(DeviceTest, LanguageFromLocaleAndLanguageCodes)
{
    // The part before the territory or encoding decides, in either letter case: "JA-jp" gives
    // Japanese. It has to match whole, so "japanese" gives Other, while "C", "POSIX" and an empty
    // code give English.
    const std::pair<const char*, LanguageType> cases[] = {
        {"ja", LanguageType::Japanese},    {"ja_JP.UTF-8", LanguageType::Japanese}, {"JA-jp", LanguageType::Japanese},
        {"en_US.UTF-8", LanguageType::English}, {"en", LanguageType::English},     {"fr_FR", LanguageType::French},
        {"de", LanguageType::German},      {"zh_CN.GB2312", LanguageType::Chinese}, {"ko_KR", LanguageType::Korean},
        {"C", LanguageType::English},      {"C.UTF-8", LanguageType::English},      {"POSIX", LanguageType::English},
        {"", LanguageType::English},       {"sv_SE", LanguageType::Other},          {"japanese", LanguageType::Other},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(Device::languageFromCode(code), language) << code;
    // The numbers themselves are fixed, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(LanguageType::Japanese), 9);
    EXPECT_EQ(static_cast<int>(LanguageType::English), 0);
}

TEST(DeviceTest, TheEnvironmentGivesTheLanguageUnlessItIsSet)
{
    Device::resetCurrentLanguage();
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    // An empty LC_ALL counts as not set, and LC_MESSAGES then wins over LANG.
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Japanese);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The answer follows the changed variable without a reset, so an earlier result must not be
    // kept.
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::German);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);

    // Differs from the English that the now empty environment gives, so the explicit setting is
    // what answers.
    Device::setCurrentLanguage(LanguageType::Japanese);
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Japanese);
    Device::resetCurrentLanguage();
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
}

TEST(DeviceTest, TheHarnessSetsTheLanguageOfItsOptions)
{
    testing::Harness::Options options;
    options.language = LanguageType::Japanese;
    {
        testing::Harness harness(options);
        EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Japanese);
    }
    // Default options must give English again, whatever language the harness before it used.
    testing::Harness harness;
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
}

} // namespace
} // namespace engine
