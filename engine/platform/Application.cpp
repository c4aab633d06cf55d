/*
 * Keeps one process-wide pointer to the application constructed last; construction sets it and
 * destruction clears it.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

Application* s_application = nullptr;

} // namespace

Application* Application::getInstance()
{
    return s_application;
}

void Application::destroyInstance()
{
    // The destructor clears the pointer, so a repeated call deletes null, which does nothing.
    delete s_application;
}

Application::Application()
{
    if (s_application) log("Application: a second application replaces the one registered before");
    s_application = this;
}

Application::~Application()
{
    // An application that a later one replaced must leave the later one's registration alone when
    // it is destroyed.
    if (s_application == this) s_application = nullptr;
}

} // namespace engine
