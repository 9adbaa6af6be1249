#pragma once

#include <functional>
#include <string>

#include "playtest/report.h"

namespace kk::playtest {

// Does a job in a process of its own, so that every run starts from a fresh program, runs can go
// side by side, and a crash or a hang fails that run alone.
class Worker {
 public:
  Worker(std::string label, const std::function<Report()>& job);

  Report Finish() const;  // Call it once.

 private:
  std::string label_;
  int process_, pipe_;
};

}  // namespace kk::playtest
