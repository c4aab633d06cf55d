// The language table, read as the game reads it at its first lookup.

#include "fuzz/FuzzInput.h"

#include "App/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::writeInput("language_code.json", data, size);
    LanguageManager::destroyInstance();
    LanguageManager::getInstance()->getStringThenFormat("hint_frame");
    LanguageManager::destroyInstance();
    return 0;
}
