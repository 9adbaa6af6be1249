// What a fuzzer is written against. See docs/testing.md.
#pragma once

#include <optional>
#include <source_location>
#include <string_view>

#include "engine/base/error.h"

namespace kk::fuzz {

// Each fuzzer defines it. An exception that leaves it is a finding, like a crash or a hang.
void Try(std::string_view input);

// Ends the program, as a finding, unless `holds`.
void Require(bool holds, std::source_location where = std::source_location::current());

// For a parser that refuses bad input by throwing: nothing when it does.
template <class Parser>
auto Accepted(Parser parse, std::string_view input) -> std::optional<decltype(parse(input))> {
  try {
    return parse(input);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace kk::fuzz
