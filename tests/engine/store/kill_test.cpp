// docs/testing.md has the long form of this test.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/scene/world.h"
#include "engine/store/prefs.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

constexpr int kKills = 50;
constexpr int kLatestKillMicroseconds = 10'000;

// Long enough to take several writes, and shorter as often as longer than the one before.
std::string Payload(int save) { return std::string(20'000 + save % 2 * 9'000, 'a' + save % 26); }

void Save(int save) {
  prefs::SetInt("save", save);
  prefs::SetString("payload", Payload(save));
  prefs::Flush();
}

// Tells the parent of each save as it begins; all before that one are complete.
[[noreturn]] void SaveUntilKilled(std::atomic<int>& begun) {
  constexpr unsigned kOrphanSeconds = 60;
  alarm(kOrphanSeconds);
  for (int save = prefs::GetInt("save") + 1;; ++save) {
    begun = save;
    Save(save);
  }
}

TEST(KillWhileSaving, LeavesTheOldStoreOrTheNew) {
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto& begun = *new (shared) std::atomic<int>;

  const test::TempFolder folder;
  const std::string path = folder.Path() / "preferences.json";
  const World world;
  prefs::Open(path);
  Save(0);

  std::random_device random;
  for (int round = 0; round < kKills; ++round) {
    begun = 0;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveUntilKilled(begun);

    while (begun == 0) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it ended by itself";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % kLatestKillMicroseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    prefs::Open(path);
    const int found = prefs::GetInt("save", -1);
    ASSERT_TRUE(found == begun || found == begun - 1) << found << " during save " << begun;
    ASSERT_TRUE(prefs::GetString("payload") == Payload(found));
  }
  munmap(shared, sizeof begun);
}

}  // namespace
}  // namespace kk
