// zupo_route --shots DIR: prints the script of the whole game's tour (see Tour.h) for `zupo --script`, its
// screenshots named into DIR. The buttons are found on the real screens, built here headless.

#include "desktop/route/RouteWriter.h"
#include "desktop/route/Tour.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--shots") != 0 || argv[2][0] == '\0') {
        std::fprintf(stderr, "usage: zupo_route --shots DIR\n"
                             "  prints the script of the whole game's tour on standard output; its screenshots\n"
                             "  go to DIR when zupo plays it\n");
        return 2;
    }
    try {
        std::string script;
        {
            route::RouteWriter route;
            route::writeTour(route, argv[2]);
            script = route.text();
        }
        std::cout << script << std::flush;
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zupo_route: %s\n", error.what());
        return 1;
    }
}
