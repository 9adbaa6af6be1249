/*
 * Hands each input from libFuzzer to Try, and aborts the program when a condition given to Require
 * fails.
 */
#include "fuzz/fuzzer.h"

#include <cstdint>
#include <cstdlib>

void kk::fuzz::Require(bool holds, std::source_location where) {
  if (holds) return;
  fmt::print(stderr, "{}:{}: this does not hold\n", where.file_name(), where.line());
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kk::fuzz::Try({reinterpret_cast<const char*>(data), size});
  return 0;
}
