/*
 * Prints the console separator and builds error text around one shared rule; errors are thrown as
 * std::string, so a std::exception handler misses them.
 */
#include "SolverUtils.h"

#include <iostream>
#include <string>

namespace {

const char* const kRule = "===========================";

} // namespace

void printSeperator()
{
    std::cout << '\n' << kRule << "\n\n";
}

void throwError(const char* message, int id)
{
    const std::string frame = std::string("\n\n") + kRule + "\n\n";
    std::string text = frame + message;
    if (id != -1) {
        text += " Block ID: " + std::to_string(id);
    }
    text += frame;
    throw text;
}
