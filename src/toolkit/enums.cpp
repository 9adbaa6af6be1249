/*
 * Copies an enum's declared values and sorts them as unsigned, so negative values come last.
 */
#include "toolkit/enums.h"

#include "engine/scene/describe.h"

namespace kk {

std::vector<long long> ListedEnumValues(const std::type_info& type) {
  std::vector<long long> values = EnumOf(type).values;
  std::sort(values.begin(), values.end(), std::less<unsigned long long>());
  return values;
}

}  // namespace kk
