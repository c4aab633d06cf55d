#pragma once

// Names of the custom events that the exported callbacks post to the engine's event dispatcher; screens listen
// for them by these names.
namespace PlatformEvents {

/// The Java side asks for the house-ad popup; no payload.
constexpr const char* HouseAd = "housead";
/// A rewarded video ended; a bool payload, true when it was watched to the end.
constexpr const char* VideoCompleted = "Video_Completed";
/// The answer to the storage-permission request; a bool payload, true when granted.
constexpr const char* PermissionsResultExternalStorage = "PermissionsResultExternalStorage";
/// A tweet for a reward was sent; no payload and no listener.
constexpr const char* TweetCompleted = "XXXXX";
/// The quota for a hint reward was reached; no payload and no listener.
constexpr const char* HintNormCompleted = "hint_norm_completed";
/// A leaderboard answer; an int payload, the low 32 bits of the reported number; no listener.
constexpr const char* RankingComplete = "get_ranking_complete";

} // namespace PlatformEvents
