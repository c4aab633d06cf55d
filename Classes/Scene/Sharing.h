#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// Sharing as the title and the result screen offer it: the storage-permission answer they wait for, and the
/// call-out that hands the text, with or without a picture, to the Java side.
class Sharing {
public:
    /// While `owner` is on stage, each "PermissionsResultExternalStorage" event with a payload calls `onAnswer`
    /// with whether the permission was granted; an event without one is ignored. The listener is `owner`'s, so
    /// removing `owner`'s listeners removes it.
    static void listenForStoragePermission(engine::Node* owner, std::function<void(bool granted)> onAnswer);
    /// Shares `text` alone when `imagePath` is empty, and with the picture at `imagePath` otherwise.
    static void share(const std::string& text, const std::string& imagePath);
};
