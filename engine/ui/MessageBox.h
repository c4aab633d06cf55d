#pragma once

#include <string>

namespace engine {

/// The engine's message box: a message under a title, both UTF-8, for the player to read and close.
class MessageBox {
public:
    /// Logs both texts and keeps them as the last shown. In a window run it also shows them in a system message
    /// box, which the player closes while the game goes on.
    static void show(const std::string& message, const std::string& title);

    /// The texts shown last (empty when none was since the start or `clearLastShown`), for tests.
    static const std::string& getLastMessage();
    static const std::string& getLastTitle();
    static void clearLastShown();
};

} // namespace engine
