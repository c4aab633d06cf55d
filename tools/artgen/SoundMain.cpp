// zupo_soundgen: synthesises the game's music and sound effects and writes them as MP3 files.
//
//   zupo_soundgen --out DIR
//
// DIR is the resource folder the sounds go into ("sounds" of the resource root). The same files come out on
// every run.

#include "Mp3Encoder.h"
#include "SoundBank.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fprintf(stderr, "usage: zupo_soundgen --out DIR\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "zupo_soundgen: cannot make the folder %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<SoundSpec> sounds = SoundBank::all();
    for (const SoundSpec& sound : sounds) {
        std::string error;
        // Music at a higher rate than the short effects, where it is heard longest.
        if (!Mp3Encoder::write((outDir / sound.file).string(), sound.make().samples(), sound.music ? 112 : 96, error)) {
            std::fprintf(stderr, "zupo_soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("zupo_soundgen: %zu sounds written to %s\n", sounds.size(), outDir.c_str());
    return 0;
}
