/*
 * Runs a job in a forked child, whose lines come back through a pipe and whose success comes back
 * as the exit status.
 */
#include "playtest/worker.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace kk::playtest {
namespace {

constexpr rlim_t kHangSeconds = 600;  // of processor time

[[noreturn]] void Work(const std::string& label, const std::function<Report()>& job, int out) {
  // The soft limit raises SIGXCPU at 600 seconds, the hard one SIGKILL at 601.
  const rlimit limit{kHangSeconds, kHangSeconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  bool ok = false;
  try {
    const Report report = job();
    ok = write(out, report.lines.data(), report.lines.size()) >= 0 && report.ok;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", label, error.what());
  }
  std::exit(ok ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

Worker::Worker(std::string label, const std::function<Report()>& job) : label_(std::move(label)) {
  int ends[2];
  // Text left in the buffer would be copied by fork and printed again when the child exits.
  std::fflush(stdout);
  if (pipe(ends) != 0 || (process_ = fork()) < 0) Fail("cannot fork: {}", std::strerror(errno));
  if (process_ == 0) Work(label_, job, ends[1]);
  // While the parent held this end open, the read loop in Finish would never meet end of file.
  close(ends[1]);
  pipe_ = ends[0];
}

Report Worker::Finish() const {
  Report report;
  char buffer[4096];
  // Reading comes before waitpid, since a child whose lines overfill the pipe cannot exit until
  // they are drained.
  for (ssize_t size; (size = read(pipe_, buffer, sizeof buffer)) > 0;) {
    report.lines.append(buffer, size);
  }
  close(pipe_);

  int status = 0;
  waitpid(process_, &status, 0);
  if (WIFSIGNALED(status)) fmt::print(stderr, "{}: {}\n", label_, strsignal(WTERMSIG(status)));
  report.ok = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  return report;
}

}  // namespace kk::playtest
