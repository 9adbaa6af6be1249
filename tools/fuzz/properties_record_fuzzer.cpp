// What analytics knows of the install. A record that is accepted survives a save.

#include <tuple>

#include "ads/user_properties.h"
#include "engine/scene/world.h"
#include "engine/store/prefs.h"
#include "fuzz/fuzzer.h"

namespace kk::fuzz {
namespace {

auto Fields(const UserPeoperties& record) {
  return std::tuple(record.dateFO, record.dayOpen, record.level, record.rvTotal, record.timePlay);
}

}  // namespace

void Try(std::string_view input) {
  const auto record = UserPeoperties::Parse(input);
  if (!record) return;

  const World world;
  record->Save();
  const auto saved = UserPeoperties::Parse(prefs::GetString("properties"));
  Require(saved && Fields(*saved) == Fields(*record));
}

}  // namespace kk::fuzz
