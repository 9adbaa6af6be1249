#pragma once

#include <string>

namespace kk {

// The calls that led here, one to a line, as addresses that addr2line can resolve.
std::string StackTrace();

}  // namespace kk
