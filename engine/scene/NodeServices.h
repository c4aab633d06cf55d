#pragma once

#include "engine/base/Size.h"

namespace engine {

class EventDispatcher;
class NodeActions;
class NodeListeners;
class Renderer;
class Scheduler;
class TextureCache;

/// What nodes take from the frame loop: its scheduler, actions, listeners, renderer, textures and window.
///
/// The director implements it and sits above every area it drives; nodes read it here, below them. While no
/// director exists, `get` makes one.
class NodeServices {
public:
    /// The services of the director that runs now.
    static NodeServices& get();

    virtual Scheduler* getScheduler() const = 0;
    virtual NodeActions* getNodeActions() const = 0;
    virtual NodeListeners* getNodeListeners() const = 0;
    /// The dispatcher itself, for the nodes above the event area that add listeners.
    virtual EventDispatcher* getEventDispatcher() const = 0;
    /// Where frames are drawn; null when nothing is drawn.
    virtual Renderer* getRenderer() const = 0;
    virtual TextureCache* getTextureCache() = 0;
    /// The window size in design units.
    virtual Size getWinSize() const = 0;
    /// Texture pixels per design unit.
    virtual float getContentScaleFactor() const = 0;

    /// For the director: it installs itself while it lives (null when it ends), and says how one is made.
    static void install(NodeServices* services);
    static void setMaker(NodeServices& (*maker)());

protected:
    NodeServices() = default;
    virtual ~NodeServices() = default;
    NodeServices(const NodeServices&) = delete;
    NodeServices& operator=(const NodeServices&) = delete;
};

} // namespace engine
