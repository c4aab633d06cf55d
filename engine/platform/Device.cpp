/*
 * Works out the current language from a process-wide override or, without one, from the locale
 * variables, which are read again on each query. Both the environment and outside callers go
 * through the same code-to-language table.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

std::optional<LanguageType> s_override;

LanguageType environmentLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even if its language maps to
        // Other; later ones are not tried.
        if (value && *value) return Device::languageFromCode(value);
    }
    return LanguageType::English;
}

} // namespace

LanguageType Device::getCurrentLanguage()
{
    return s_override ? *s_override : environmentLanguage();
}

void Device::setCurrentLanguage(LanguageType language)
{
    s_override = language;
}

void Device::resetCurrentLanguage()
{
    s_override.reset();
}

LanguageType Device::languageFromCode(const std::string& code)
{
    // The rfind call tests for the prefix "C.", so "C.UTF-8" counts as English too.
    if (code.empty() || code == "C" || code == "POSIX" || code.rfind("C.", 0) == 0) return LanguageType::English;
    std::string language;
    // Keeps the leading letters in lower case: "ja_JP.UTF-8" stops at the underscore and gives
    // "ja", "en-US" gives "en". The whole run of letters must match an entry, so "eng" is Other.
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry {
        const char* code;
        LanguageType language;
    };
    static const Entry entries[] = {
        {"en", LanguageType::English}, {"fr", LanguageType::French},     {"de", LanguageType::German},
        {"es", LanguageType::Spanish}, {"it", LanguageType::Italian},    {"pt", LanguageType::Portuguese},
        {"ru", LanguageType::Russian}, {"zh", LanguageType::Chinese},    {"ko", LanguageType::Korean},
        {"ja", LanguageType::Japanese},
    };
    for (const Entry& entry : entries) {
        if (language == entry.code) return entry.language;
    }
    return LanguageType::Other;
}

} // namespace engine
