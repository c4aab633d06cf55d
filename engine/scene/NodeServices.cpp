#include "engine/scene/NodeServices.h"

namespace engine {

namespace {

NodeServices* s_services = nullptr;
NodeServices& (*s_maker)() = nullptr;

} // namespace

NodeServices& NodeServices::get()
{
    if (!s_services && s_maker) return s_maker();
    return *s_services;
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
