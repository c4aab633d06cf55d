#pragma once

/// The rewarded video as the shop and the result screen offer it: starting it, and telling the player why it could
/// not start. How it ended arrives later as the "Video_Completed" event.
class RewardedVideo {
public:
    /// Online and with a video to show: pauses the music and starts the video. False when no video started; the
    /// music then plays on, since no completion event will come to resume it.
    static bool start();
    /// The message box of a video that could not start, asking again whether the device is online: no
    /// connection, or no video, in Japanese on a Japanese device and in English on any other.
    static void showFailureMessage();
};
