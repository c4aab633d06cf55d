#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// What every fuzz target shares (the build includes this header first in each): the entry point that libFuzzer
/// (or the replay driver) calls, and a folder of its own where an input can be written as the file a reader
/// expects.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// The process's input folder (made on first use, removed at exit), ending with a separator. It is also the
/// engine's resource root, with no search paths, and log lines are dropped so that runs stay fast.
const std::string& inputFolder();

/// Writes `size` bytes as the file `name` in the input folder and gives its full path.
std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

/// Releases what the reader autoreleased, as the end of a frame does in the game.
void endInput();

/// Stops the run with `what` on standard error: a broken property of a reader that libFuzzer reports as a crash.
[[noreturn]] void fail(const std::string& what);

} // namespace fuzz

/// The whole of a target whose reader takes a file: each input is written as `name` in the input folder and
/// `read` is called with its full path, e.g.
///     ZUPO_FUZZ_FILE_READER("map.tmx", [](const std::string& path) { SomeMapReader::read(path); })
#define ZUPO_FUZZ_FILE_READER(name, read)                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                          \
    {                                                                                                           \
        (read)(fuzz::writeInput(name, data, size));                                                             \
        fuzz::endInput();                                                                                       \
        return 0;                                                                                               \
    }
