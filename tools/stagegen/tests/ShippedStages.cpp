/*
 * Loads the stage and hint plists once and joins them into one list in play order. Each file is
 * first read into arrays of strings; then every place is mapped to its file and index, and its
 * lines are parsed into blocks and hint moves. Problems are collected as messages instead of
 * stopping the load, so one run can report them all. A stage with any unreadable line is left out
 * of the list, while the raw file counts are kept regardless.
 */
#include "ShippedStages.h"

#include "PlayOrder.h"

#include "engine/platform/FileUtils.h"

#include <cctype>

namespace {

/// The comma-separated fields of a line, each a plain decimal number; false when a field is anything else.
bool readFields(const std::string& text, std::vector<int>& fields)
{
    // Callers reuse one vector for many lines, so old fields have to go first. After a failure it
    // holds just the fields before the bad one.
    fields.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // An empty field catches "1,,2" as well as a trailing comma, and the limit of three digits
        // keeps std::stoi far from overflow.
        if (field.empty() || field.size() > 3) {
            return false;
        }
        for (char c : field) {
            // The cast is needed because std::isdigit is undefined for negative char values. A
            // minus sign is refused here too, so parsed numbers are never negative.
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return false;
            }
        }
        fields.push_back(std::stoi(field));
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

/// The root array's elements as arrays of strings; a problem is recorded for anything else.
std::vector<std::vector<std::string>> readFile(const std::string& name, std::vector<std::string>& problems)
{
    const engine::ValueVector root = engine::FileUtils::getInstance()->getValueVectorFromFile(name);
    if (root.empty()) {
        problems.push_back(name + " is missing, empty or not an array of arrays");
    }
    std::vector<std::vector<std::string>> arrays;
    for (size_t i = 0; i < root.size(); ++i) {
        // Added even when the element turns out to be of the wrong type: stages and hints are
        // paired by index, so a skipped element would shift all that follow.
        arrays.emplace_back();
        if (root[i].getType() != engine::Value::Type::Vector) {
            problems.push_back(name + " element " + std::to_string(i) + " is not an array");
            continue;
        }
        for (const engine::Value& text : root[i].asValueVector()) {
            if (text.getType() != engine::Value::Type::String) {
                problems.push_back(name + " element " + std::to_string(i) + " holds something other than strings");
                continue;
            }
            arrays.back().push_back(text.asString());
        }
    }
    return arrays;
}

std::string placeName(int place)
{
    // Places count from 0 but names count from 1: place 60 is level 2, stage 1.
    return "level " + std::to_string(place / PlayOrder::kStagesPerLevel + 1) + ", stage "
        + std::to_string(place % PlayOrder::kStagesPerLevel + 1);
}

} // namespace

const ShippedStages& ShippedStages::get()
{
    // Built on the first call; the language guarantees a single construction even if several
    // threads arrive together.
    static const ShippedStages shipped;
    return shipped;
}

ShippedStages::ShippedStages()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The root and search paths must be set before the reads below, which pass bare file names.
    files->setResourceRoot(STAGEGEN_RESOURCES_DIR);
    files->setSearchPaths({"particle", "images", "data", "fonts", "sounds"});
    const auto tileMapFile = readFile("mode_tilemap.plist", formatProblems);
    const auto easyFile = readFile("mode_easy_reorder.plist", formatProblems);
    const auto tileMapHintFile = readFile("resolve_tilemap.plist", formatProblems);
    const auto easyHintFile = readFile("resolve_easy.plist", formatProblems);
    tileMapStages = tileMapFile.size();
    easyStages = easyFile.size();
    tileMapHints = tileMapHintFile.size();
    easyHints = easyHintFile.size();

    for (int place = 0; place < PlayOrder::kPlaces; ++place) {
        const PlayOrder::Source source = PlayOrder::sourceOf(place);
        const auto& stageFile = source.tileMap ? tileMapFile : easyFile;
        const auto& hintFile = source.tileMap ? tileMapHintFile : easyHintFile;
        const size_t index = static_cast<size_t>(source.index);
        ShippedStage stage;
        stage.tileMap = source.tileMap;
        stage.index = source.index;
        stage.place = place;
        stage.name = std::string(source.tileMap ? "mode_tilemap.plist" : "mode_easy_reorder.plist") + " stage "
            + std::to_string(index) + " (" + placeName(place) + ")";
        // A place needs both its stage and its hint; without either it is reported and gets no
        // entry.
        if (index >= stageFile.size() || index >= hintFile.size()) {
            formatProblems.push_back(stage.name + " or its hint is missing");
            continue;
        }
        // Tile-map lines carry a sixth field, the piece id, which the converter sets to the line index.
        const size_t fieldCount = source.tileMap ? 6 : 5;
        std::vector<int> fields;
        bool readable = true;
        for (size_t line = 0; line < stageFile[index].size(); ++line) {
            const std::string& text = stageFile[index][line];
            if (!readFields(text, fields) || fields.size() != fieldCount
                || (source.tileMap && fields[5] != static_cast<int>(line))) {
                formatProblems.push_back(stage.name + ": line " + std::to_string(line) + " \"" + text
                    + "\" is not " + (source.tileMap ? "x,y,type,kind,length,line" : "x,y,type,kind,length"));
                readable = false;
                // Goes on to the next line so that each bad line gets its own message.
                continue;
            }
            stage.blocks.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
        }
        for (const std::string& text : hintFile[index]) {
            if (!readFields(text, fields) || fields.size() != 3) {
                formatProblems.push_back(stage.name + ": hint move \"" + text + "\" is not block,x,y");
                readable = false;
                continue;
            }
            stage.hint.push_back({static_cast<size_t>(fields[0]), fields[1], fields[2]});
        }
        // Hint moves name blocks by line index, so a stage with a line dropped would make them
        // point at the wrong blocks.
        if (readable) {
            stages.push_back(stage);
        }
    }
}
