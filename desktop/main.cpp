// The desktop program: it reads the options and the script, then hosts the game as the phone app would (see
// desktop/Host.h).
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Script.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    desktop::Options options;
    std::string error;
    if (!desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "zupo: %s\n%s", error.c_str(), desktop::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", desktop::usage().c_str());
        return 0;
    }
    desktop::Script script;
    if (!options.script.empty() && !desktop::loadScript(options.script, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return desktop::runHost(options, script);
}
