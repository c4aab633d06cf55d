#include "Game/Data/DataHelper.h"

#include "App/GameManager.h"
#include "Game/Data/PuzzleRules.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

using Stage = std::vector<BlockModel>;
using Sequence = std::vector<MoveModel>;

/// Stages 1 to 40 of level 1 are the first forty tile-map stages.
constexpr std::size_t kLeadingTileMapStages = 40;
/// After those forty places, every fourth place (43, 47, ...) holds the next tile-map stage.
constexpr std::size_t kFirstInterleavedPlace = 43;
constexpr std::size_t kInterleaveStep = 4;

/// The comma-separated fields of one stage or hint line.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    DataHelper::split(fields, line, ',');
    return fields;
}

/// Field `index` read as atoi reads it (leading blanks skipped, stop at the first non-digit, "" is 0), but
/// clamped to the int range instead of overflowing; a field the line does not have reads 0.
int fieldAt(const std::vector<std::string>& fields, std::size_t index)
{
    if (index >= fields.size()) return 0;
    long value = std::strtol(fields[index].c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

bool isArray(const engine::Value& value)
{
    return value.getType() == engine::Value::Type::Vector;
}

bool isString(const engine::Value& value)
{
    return value.getType() == engine::Value::Type::String;
}

constexpr int kBoardSize = 7;

/// Why `block` cannot stand on the board as the game draws it, or nullptr when it can: its anchor lies on the
/// board, its type is one of the three, its length is one the game has a picture for (2 or 3 for a car, 1 for a
/// fixed block) and all its cells are on the board.
const char* refusalOf(const BlockModel& block)
{
    const int x = block.getX();
    const int y = block.getY();
    if (x < 0 || x >= kBoardSize || y < 0 || y >= kBoardSize) return "its cell is off the board";
    const BlockType type = block.getBlockType();
    if (type != BlockTypeVertical && type != BlockTypeHorizontal && type != BlockTypeFixed) return "unknown type";
    const int length = block.getLength();
    if (type == BlockTypeFixed ? length != 1 : length != 2 && length != 3) return "a length the game does not have";
    const int end = (type == BlockTypeHorizontal ? x : y) + length - 1;
    if (end >= kBoardSize) return "it runs off the board";
    return nullptr;
}

/// The root array of `file`; a missing file is logged, as the play order then shifts by its stages.
engine::ValueVector readStageRoot(const char* file)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        engine::log("DataHelper: stage file %s is missing; no stages from it", file);
        return {};
    }
    return files->getValueVectorFromFile(file);
}

/// The stages of `file` in file order. With `tagsOrigin`, each block carries `isTileMap` and its stage's place
/// in the file, which is also its hint sequence's place in the matching hint file: an element that is not a
/// stage is skipped without shifting the places of the stages after it.
std::vector<Stage> readStageFile(const char* file, bool tagsOrigin, bool isTileMap)
{
    std::vector<Stage> stages;
    const engine::ValueVector root = readStageRoot(file);
    for (std::size_t i = 0; i < root.size(); ++i) {
        if (!isArray(root[i])) {
            engine::log("DataHelper: %s: stage %zu is not an array, skipped", file, i);
            continue;
        }
        const engine::ValueVector& lines = root[i].asValueVector();
        Stage stage;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (!isString(lines[j])) {
                engine::log("DataHelper: %s: line %zu of stage %zu is not a string, skipped", file, j, i);
                continue;
            }
            std::vector<std::string> fields = fieldsOf(lines[j].asString());
            BlockModel block(fieldAt(fields, 0), fieldAt(fields, 1), static_cast<BlockType>(fieldAt(fields, 2)),
                             static_cast<BlockKind>(fieldAt(fields, 3)), fieldAt(fields, 4));
            if (const char* refusal = refusalOf(block)) {
                engine::log("DataHelper: %s: stage %zu, line %zu \"%s\" skipped: %s", file, i, j,
                            lines[j].asString().c_str(), refusal);
                continue;
            }
            if (tagsOrigin) {
                block.setIsTileMap(isTileMap);
                block.setHintIndex(static_cast<int>(i));
            }
            stage.push_back(block);
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

/// The hint sequences of `file` in file order. Sequence i belongs to stage i of the matching stage file, so an
/// element that is not a sequence keeps its place as an empty one.
std::vector<Sequence> readHintFile(const char* file)
{
    std::vector<Sequence> sequences;
    const engine::ValueVector root = engine::FileUtils::getInstance()->getValueVectorFromFile(file);
    for (std::size_t i = 0; i < root.size(); ++i) {
        Sequence sequence;
        if (!isArray(root[i])) {
            engine::log("DataHelper: %s: sequence %zu is not an array, read as empty", file, i);
        }
        const engine::ValueVector& lines = root[i].asValueVector();
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (!isString(lines[j])) {
                engine::log("DataHelper: %s: line %zu of sequence %zu is not a string, skipped", file, j, i);
                continue;
            }
            std::vector<std::string> fields = fieldsOf(lines[j].asString());
            sequence.emplace_back(fieldAt(fields, 0), fieldAt(fields, 1), fieldAt(fields, 2));
        }
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

/// Entry `index` of `list`, or an empty one (logged) when the index lies outside it.
template <class Entry>
Entry entryAt(const std::vector<Entry>& list, long long index, const char* what)
{
    if (index < 0 || index >= static_cast<long long>(list.size())) {
        engine::log("DataHelper: no %s at index %lld (%zu held)", what, index, list.size());
        return Entry();
    }
    return list[static_cast<std::size_t>(index)];
}

/// The current level and stage's place in play order.
long long currentPlace()
{
    GameManager* manager = GameManager::getInstance();
    return PuzzleRules::stageIndex(manager->getCurrentLevel(), manager->getCurrentStage());
}

} // namespace

DataHelper* DataHelper::getInstance()
{
    static DataHelper* instance = new DataHelper();
    return instance;
}

std::vector<std::vector<BlockModel>> DataHelper::getStages() const { return _stages; }
void DataHelper::setStages(std::vector<std::vector<BlockModel>> stages) { _stages = std::move(stages); }
std::vector<std::vector<MoveModel>> DataHelper::getMoves() const { return _moves; }
void DataHelper::setMoves(std::vector<std::vector<MoveModel>> moves) { _moves = std::move(moves); }
std::vector<std::vector<MoveModel>> DataHelper::getTMMoves() const { return _TMMoves; }
void DataHelper::setTMMoves(std::vector<std::vector<MoveModel>> moves) { _TMMoves = std::move(moves); }

void DataHelper::getStageData()
{
    _stages = readStageFile("mode_easy_reorder.plist", true, false);
    std::vector<Stage> tileMapStages = readStageFile("mode_tilemap.plist", true, true);

    const std::size_t leading = std::min(kLeadingTileMapStages, tileMapStages.size());
    _stages.insert(_stages.begin(), tileMapStages.begin(), tileMapStages.begin() + leading);
    std::size_t place = kFirstInterleavedPlace;
    for (auto it = tileMapStages.begin() + leading; it != tileMapStages.end(); ++it, place += kInterleaveStep) {
        // Once the easy stages have run out, the remaining tile-map stages follow at the end in their order.
        _stages.insert(_stages.begin() + std::min(place, _stages.size()), std::move(*it));
    }
    engine::log("tracking stage");
}

void DataHelper::getMovesFromFile(const char* file, bool isTileMap)
{
    (isTileMap ? _TMMoves : _moves) = readHintFile(file);
}

std::vector<BlockModel> DataHelper::getBlockModelOfCurrStage() const
{
    return entryAt(_stages, currentPlace(), "stage");
}

std::vector<MoveModel> DataHelper::getHintByDataTypeAndIndex(bool isTileMap, int index) const
{
    if (isTileMap) return entryAt(_TMMoves, index, "tile-map hint sequence");
    return entryAt(_moves, index, "easy hint sequence");
}

std::vector<MoveModel> DataHelper::getMoveResolveOfCurrStageForTileMap(int index) const
{
    return entryAt(_TMMoves, index, "tile-map hint sequence");
}

std::vector<MoveModel> DataHelper::getMoveResolveOfCurrStage() const
{
    return entryAt(_moves, currentPlace(), "easy hint sequence");
}

void DataHelper::getStagesFromFile(const char* file)
{
    _stages = readStageFile(file, false, false);
}

void DataHelper::split(std::vector<std::string>& out, const std::string& text, char separator)
{
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
}
