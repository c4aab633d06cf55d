/*
 * Turns the answer to the storage permission request into a plain callback, and hands a text to
 * Twitter with or without a picture.
 */
#include "Scene/Sharing.h"

#include "Bridge/AppCallOuts.h"
#include "Bridge/PlatformEvents.h"

#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Node.h"

#include <utility>

void Sharing::listenForStoragePermission(engine::Node* owner, std::function<void(bool granted)> onAnswer)
{
    auto* permission = engine::EventListenerCustom::create(
        PlatformEvents::PermissionsResultExternalStorage, [onAnswer = std::move(onAnswer)](engine::EventCustom* event) {
            // An event without a value counts as no answer: `onAnswer` is then not called at all.
            if (const engine::Value* granted = event->getValue()) onAnswer(granted->asBool());
        });
    // Scene graph priority ties the listener to `owner`, so it goes when the node does.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(permission, owner);
}

void Sharing::share(const std::string& text, const std::string& imagePath)
{
    if (imagePath.empty()) {
        launchTwitterWithMessage(text.c_str());
    } else {
        launchTwitterWithImage(text.c_str(), imagePath.c_str());
    }
}
