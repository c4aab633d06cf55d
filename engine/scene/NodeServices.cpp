#include "engine/scene/NodeServices.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace engine {

namespace {

NodeServices* s_services = nullptr;
NodeServices& (*s_maker)() = nullptr;

} // namespace

NodeServices& NodeServices::get()
{
    if (s_services) return *s_services;
    if (!s_maker) {
        // Only a program that never links the director gets here; no node can live without one.
        log("NodeServices: a node was made in a program without a director");
        std::abort();
    }
    return s_maker();
}

void NodeServices::install(NodeServices* services)
{
    s_services = services;
}

void NodeServices::setMaker(NodeServices& (*maker)())
{
    s_maker = maker;
}

} // namespace engine
