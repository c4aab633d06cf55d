/*
 * Swaps std::cout's buffer for a string stream's on construction and puts the old one back on
 * destruction.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <string>

/// Collects what is written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : _previous(std::cout.rdbuf(_captured.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(_previous); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    std::string text() const { return _captured.str(); }

private:
    // Must stay declared before _previous, whose initializer already uses this stream's buffer.
    std::ostringstream _captured;
    std::streambuf* _previous;
};
