// The language table, read as the game reads it at its first lookup.

#include "App/LanguageManager.h"

ZUPO_FUZZ_FILE_READER("language_code.json", [](const std::string&) {
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->getStringThenFormat("hint_frame");
    LanguageManager::destroyInstance();
})
