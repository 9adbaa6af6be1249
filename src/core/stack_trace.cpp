/*
 * Lists the current call stack as text, at most 32 frames deep.
 */
#include "core/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace kk {

std::string StackTrace() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*[], decltype(&std::free)> names(
      backtrace_symbols(frames.data(), count), std::free);

  std::string trace;
  // Frame 0 is this function itself. If the symbols could not be allocated, the trace stays empty.
  for (int i = 1; names && i < count; ++i) trace.append(names[i]).push_back('\n');
  return trace;
}

}  // namespace kk
