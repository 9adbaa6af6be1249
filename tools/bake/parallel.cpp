#include "bake/parallel.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "engine/base/error.h"

namespace kk::bake {
namespace {

std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
  if (freeCores-- > 0) return true;
  ++freeCores;
  return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::set<std::string> errors;
  const auto run = [&](size_t index) {
    try {
      job(index);
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      errors.insert(error.what());
    }
  };

  std::vector<std::jthread> workers;
  for (size_t mine; (mine = next++) < count; run(mine)) {
    // Asked before every job, because other loops give their cores back as they end.
    while (workers.size() + mine + 1 < count && TakeCore()) {
      workers.emplace_back([&] {
        for (size_t index; (index = next++) < count;) run(index);
        ++freeCores;
      });
    }
  }
  ++freeCores;  // This one only waits from here on.
  workers.clear();
  --freeCores;

  std::string report;
  for (const auto& error : errors) report += (report.empty() ? "" : "\n") + error;
  if (!errors.empty()) throw Error(report);
}

}  // namespace kk::bake
