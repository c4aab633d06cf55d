#pragma once

#include <string>

namespace engine {

/// The device languages the engine tells apart.
enum class LanguageType {
    English = 0,
    French = 1,
    German = 2,
    Spanish = 3,
    Italian = 4,
    Portuguese = 5,
    Russian = 6,
    Chinese = 7,
    Korean = 8,
    Japanese = 9,
    /// Any language not listed.
    Other = 10,
};

/// Facts about the device the game runs on.
class Device {
public:
    /// The language set by `setCurrentLanguage`, else the one of the environment's locale (LC_ALL, LC_MESSAGES,
    /// LANG, in that order; English when none is set or the locale is "C" / "POSIX").
    static LanguageType getCurrentLanguage();
    /// Overrides the environment's language (the program's --lang, tests).
    static void setCurrentLanguage(LanguageType language);
    /// Goes back to the environment's language.
    static void resetCurrentLanguage();
    /// The language of a locale or language code such as "ja", "ja_JP.UTF-8" or "en-US"; Other when unknown,
    /// English for "", "C" and "POSIX".
    static LanguageType languageFromCode(const std::string& code);
};

} // namespace engine
