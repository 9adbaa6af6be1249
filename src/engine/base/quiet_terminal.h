#pragma once

namespace kk {

// Drops what is written to stderr in its scope. Sound and display drivers complain there, at
// length, about every device that they try and do not find.
class QuietTerminal {
 public:
  QuietTerminal();
  ~QuietTerminal();
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace kk
