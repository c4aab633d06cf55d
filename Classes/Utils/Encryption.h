#pragma once

#include <string>

/// A byte-wise XOR. It hides nothing from anyone who looks, and nothing the game stores goes through it.
class Encryption {
public:
    /// Each byte of `text` XORed with the low byte of `key`; "" for a null text.
    static std::string xorCalc(int key, const char* text);
};
