// solve's board reader, in both of its forms.

#include "fuzz/FuzzInput.h"

#include "BoardReader.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    BoardReader reader("board.txt");
    if (!reader.read(in) && reader.error().empty()) fuzz::fail("a board was refused without a reason");
    return 0;
}
