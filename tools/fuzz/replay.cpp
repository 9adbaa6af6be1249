// Stands in for libFuzzer in an ordinary build: tries each file that it is given, once.

#include "engine/content/file.h"
#include "fuzz/fuzzer.h"

int main(int argc, char** argv) {
  kk::fuzz::Require(argc > 1);
  for (int i = 1; i < argc; ++i) {
    fmt::print(stderr, "{}\n", argv[i]);
    kk::fuzz::Try(kk::ReadFile(argv[i]));
  }
}
