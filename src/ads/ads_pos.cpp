/*
 * Turns a placement's name back into its enumerator and throws at an unknown name.
 */
#include "ads/ads_pos.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {

// The order must match the enum's, because ParseAdsPos casts an index to AdsPos.
KK_ENUM(AdsPos, UnlockLevel, SkipLevel, NextLevel, HomeInGame, HomeWinLevel, SkipAds);

AdsPos ParseAdsPos(std::string_view name) {
  const auto& names = EnumOf(typeid(AdsPos)).names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw Error(UnknownName("placement", name, names));
  return static_cast<AdsPos>(found - names.begin());
}

}  // namespace kk
