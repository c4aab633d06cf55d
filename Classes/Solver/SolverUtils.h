#pragma once

/// Writes a blank line, a rule of 27 '=' and two more line ends to standard output.
void printSeperator();

/// Throws a std::string: the message framed by rules of 27 '=', followed by " Block ID: <id>" unless id is -1.
[[noreturn]] void throwError(const char* message, int id);
