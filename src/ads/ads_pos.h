#pragma once

#include <string_view>

namespace kk {

// Where an ad is asked for. The enumerators' names go to the networks and to analytics.
enum class AdsPos { UnlockLevel, SkipLevel, NextLevel, HomeInGame, HomeWinLevel, SkipAds };

enum class TypeAds { Inter, Video };

AdsPos ParseAdsPos(std::string_view name);  // Throws at an unknown one.

}  // namespace kk
