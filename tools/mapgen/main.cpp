// mapgen: writes the tile maps and body plists of the physics play layer from the shipped tile-map stages.
//
//     mapgen --stages FILE --out DIR
//
// FILE is the stage file (a root array of stages, each an array of lines "x,y,type,kind,length,index"); map k
// is its stage k - 1, written to DIR/maps/stage_%03d.tmx, and the body plists go to DIR. The same input gives
// the same bytes. A line no map can express stops the run with a message naming the stage and the line.

#include "BodyPlists.h"
#include "StageLayout.h"

#include <plist/plist.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

bool readStages(const std::string& path, std::vector<std::vector<std::string>>& stages, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    plist_t root = nullptr;
    plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
    if (!root || plist_get_node_type(root) != PLIST_ARRAY) {
        if (root) plist_free(root);
        error = path + ": not a property list whose root is an array";
        return false;
    }
    bool ok = true;
    for (uint32_t i = 0; ok && i < plist_array_get_size(root); ++i) {
        plist_t stage = plist_array_get_item(root, i);
        if (plist_get_node_type(stage) != PLIST_ARRAY) {
            error = path + ": stage " + std::to_string(i + 1) + " is not an array of lines";
            ok = false;
            break;
        }
        std::vector<std::string> lines;
        for (uint32_t j = 0; j < plist_array_get_size(stage); ++j) {
            plist_t line = plist_array_get_item(stage, j);
            char* value = nullptr;
            if (plist_get_node_type(line) == PLIST_STRING) plist_get_string_val(line, &value);
            if (!value) {
                error = path + ": stage " + std::to_string(i + 1) + ", line " + std::to_string(j + 1) +
                        " is not a string";
                ok = false;
                break;
            }
            lines.emplace_back(value);
            std::free(value);
        }
        stages.push_back(std::move(lines));
    }
    plist_free(root);
    return ok;
}

bool writeFile(const std::string& path, const std::string& text, std::string& error)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        error = path + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

int usage(std::ostream& out, int code)
{
    out << "usage: mapgen --stages FILE --out DIR\n";
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    std::string stagesPath;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--stages" || arg == "--out") && i + 1 < argc) {
            (arg == "--stages" ? stagesPath : outDir) = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            return usage(std::cout, 0);
        } else {
            std::cerr << "mapgen: unknown option " << arg << "\n";
            return usage(std::cerr, 2);
        }
    }
    if (stagesPath.empty() || outDir.empty()) return usage(std::cerr, 2);

    std::string error;
    std::vector<std::vector<std::string>> stages;
    if (!readStages(stagesPath, stages, error)) {
        std::cerr << "mapgen: " << error << "\n";
        return 1;
    }
    const std::string mapsDir = outDir + "/maps";
    if (mkdir(mapsDir.c_str(), 0755) != 0 && errno != EEXIST) {
        std::cerr << "mapgen: " << mapsDir << ": cannot be made: " << std::strerror(errno) << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const int stage = static_cast<int>(i + 1);
        TileMapDocument map;
        if (!StageLayout::layout(stage, stages[i], map, error) ||
            !writeFile(outDir + "/" + StageLayout::mapFileName(stage), map.toTmx(), error)) {
            std::cerr << "mapgen: " << stagesPath << ": " << error << "\n";
            return 1;
        }
    }
    for (const auto& [name, text] : BodyPlists::files()) {
        if (!writeFile(outDir + "/" + name, text, error)) {
            std::cerr << "mapgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
