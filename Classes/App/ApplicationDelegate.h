#pragma once

#include "engine/platform/Application.h"

#include <jni.h>

/// The game's application: the launch handler sets up the view, the design resolution, the search paths and the
/// shared sounds and sprite sheets and runs the title; the background and foreground handlers hold and release
/// the engine and the sound, and never leave a stage being played running while the app is away.
class ApplicationDelegate : public engine::Application {
public:
    ApplicationDelegate() = default;
    ~ApplicationDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

extern "C" {
/// The app's entry, called by the host with the JNI environment (null without Java) and the Java object of its
/// view renderer (may be null): makes the application delegate, which the engine's `Application` registers and
/// owns.
void appEntry(JNIEnv* env, jobject renderer);
}
