// The toolkit holds text as UTF-8 but counts and indexes it in UTF-16 code units.
#pragma once

#include <string>
#include <string_view>

namespace kk {

// A malformed byte becomes U+FFFD. Half of a surrogate pair survives both ways, so text that was
// cut between the halves can be joined again.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace kk
