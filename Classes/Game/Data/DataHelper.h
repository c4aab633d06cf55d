#pragma once

#include "Game/Data/BlockModel.h"
#include "Game/Data/MoveModel.h"

#include <string>
#include <vector>

/// The game's 600 stages in play order and the hint sequences of both stage files, read from the plists once.
///
/// A stage line is "x,y,type,kind,length" (further fields ignored), a hint line "blockId,x,y". A stage line whose
/// block could not stand on the board (off it, an unknown type, a length the game has no picture for) is skipped
/// with a log line naming the file, stage and line, as is a missing stage file. A lookup beyond its list answers
/// an empty list and logs the index it was asked for.
class DataHelper {
public:
    /// The store of the process, made on first use and never destroyed.
    static DataHelper* getInstance();

    virtual std::vector<std::vector<BlockModel>> getStages() const;
    virtual void setStages(std::vector<std::vector<BlockModel>> stages);
    virtual std::vector<std::vector<MoveModel>> getMoves() const;
    virtual void setMoves(std::vector<std::vector<MoveModel>> moves);
    virtual std::vector<std::vector<MoveModel>> getTMMoves() const;
    virtual void setTMMoves(std::vector<std::vector<MoveModel>> moves);

    /// Replaces the stages with both stage files in play order: tile-map stages 0 to 39, then the easy stages
    /// with every fourth place after those forty holding the next tile-map stage.
    void getStageData();
    /// Replaces the tile-map (`isTileMap`) or the easy hint sequences with those of `file`.
    void getMovesFromFile(const char* file, bool isTileMap);
    /// The blocks of `GameManager`'s current level and stage.
    std::vector<BlockModel> getBlockModelOfCurrStage() const;
    /// Hint sequence `index` of the tile-map (`isTileMap`) or the easy stage file.
    std::vector<MoveModel> getHintByDataTypeAndIndex(bool isTileMap, int index) const;
    std::vector<MoveModel> getMoveResolveOfCurrStageForTileMap(int index) const;
    /// The easy hint sequence at the current level and stage's place in play order.
    std::vector<MoveModel> getMoveResolveOfCurrStage() const;
    /// Replaces the stages with those of `file` in file order, untagged (not tile-map, hint index 0).
    void getStagesFromFile(const char* file);

    /// Appends the pieces of `text` between `separator`s, empty ones included; the piece after the last
    /// separator is always appended ("1,2,,3," gives "1", "2", "", "3", "").
    static void split(std::vector<std::string>& out, const std::string& text, char separator);

private:
    DataHelper() = default;

    std::vector<std::vector<BlockModel>> _stages;
    std::vector<std::vector<MoveModel>> _moves;
    std::vector<std::vector<MoveModel>> _TMMoves;
};
