/*
 * Points stderr at /dev/null and keeps a duplicate of the old descriptor, which the destructor
 * puts back; if either step fails, stderr stays as it was.
 */
#include "engine/base/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace kk {

QuietTerminal::QuietTerminal() {
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0) dup2(sink, STDERR_FILENO);
  close(sink);
}

QuietTerminal::~QuietTerminal() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace kk
