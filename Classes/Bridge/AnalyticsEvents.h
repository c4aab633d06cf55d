#pragma once

// Event names that the screens report through `reportFlurryWithEvent`; the analytics dashboards know them by
// these exact texts.
namespace AnalyticsEvents {

constexpr const char* TitleGameStart = "T_GAME_START";
constexpr const char* TitleHelp = "T_HELP";
constexpr const char* TitleSoundOn = "T_SOUND_ON";
constexpr const char* TitleSoundOff = "T_SOUND_OFF";
constexpr const char* TitleTwitter = "T_TWITTER";
constexpr const char* TitleWorldRanking = "T_WORLD_RANKING";
constexpr const char* TitleHouseAdApps = "T_HOUSEAD_APPS";
constexpr const char* TitleRecommendButton = "T_RECOMMEND_BUTTON";
constexpr const char* PlayHouseAdApps = "P_HOUSEAD_APPS";
constexpr const char* ResultTitleButton = "E_TITLE_BUTTON";
constexpr const char* ResultRetryButton = "E_RETRY_BUTTON";
constexpr const char* ResultOtherButton = "E_OTHER_BUTTON";
constexpr const char* ResultTwitter = "E_TWITTER";

} // namespace AnalyticsEvents
