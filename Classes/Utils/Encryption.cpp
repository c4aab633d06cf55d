/*
 * XORs a copy of the text with the key's low byte; 0x141 acts like 0x41.
 */
#include "Utils/Encryption.h"

std::string Encryption::xorCalc(int key, const char* text)
{
    if (!text) return "";
    std::string result(text);
    const char low = static_cast<char>(key & 0xFF);
    for (char& c : result) c = static_cast<char>(c ^ low);
    return result;
}
