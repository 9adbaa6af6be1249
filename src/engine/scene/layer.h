#pragma once

#include <cstdint>
#include <string_view>

namespace kk {

// The index, 0 to 31, of a named layer. "Default" is 0; the others are numbered on first use.
int LayerIndex(std::string_view name);

// A set of layers. In a scene file: a name, a list of names, or `all`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::string_view name) { return {1u << LayerIndex(name)}; }

  constexpr bool Contains(int layer) const { return bits >> (layer & 31) & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace kk
