// The stage and hint reader: one input read both as a stage file and as a hint file.

#include "fuzz/FuzzInput.h"

#include "Game/Data/DataHelper.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = fuzz::writeInput("stages.plist", data, size);
    DataHelper* helper = DataHelper::getInstance();
    helper->getStagesFromFile(file.c_str());
    helper->getMovesFromFile(file.c_str(), false);
    // Every block the game would draw stands on the board with a length it has a picture for.
    for (const auto& stage : helper->getStages()) {
        for (const BlockModel& block : stage) {
            const BlockType type = block.getBlockType();
            const bool fixed = type == BlockTypeFixed;
            const bool known = fixed || type == BlockTypeVertical || type == BlockTypeHorizontal;
            const int length = block.getLength();
            const long long end = (type == BlockTypeHorizontal ? block.getX() : block.getY()) + (length - 1LL);
            const bool onBoard = block.getX() >= 0 && block.getX() <= 6 && block.getY() >= 0 && block.getY() <= 6;
            const bool drawnLength = fixed ? length == 1 : length == 2 || length == 3;
            if (!known || !onBoard || !drawnLength || end > 6) {
                fuzz::fail("a block that cannot stand on the board was read");
            }
        }
    }
    return 0;
}
