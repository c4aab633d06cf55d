#pragma once

#include "engine/platform/Device.h"

#include <rapidjson/document.h>

#include <string>

/// Turns a text key into the name of its picture in the device's language, from the table "language_code.json".
/// The table is read and the language taken once, when the manager is made.
class LanguageManager final {
public:
    static LanguageManager* getInstance();
    /// Tests only: drops the manager, so that the next `getInstance()` reads the table and the language again.
    static void destroyInstance();
    /// The text of `key` in the table of `getInstance()`.
    static std::string getString(std::string key);

    virtual engine::LanguageType getCurrentLanguage() const;
    virtual void setCurrentLanguage(engine::LanguageType language);

    /// The text of the member `key`; "" when the table has no such text.
    std::string getStringForKey(std::string key);
    /// ".png" on a Japanese device, "_en.png" on any other.
    std::string getStaticSuffixByLanguage();
    /// The key's picture-name pattern with its "%s" replaced by the language's suffix.
    std::string getStringThenFormat(std::string key);

private:
    LanguageManager();

    rapidjson::Document _document;
    engine::LanguageType _currentLanguage;
};
