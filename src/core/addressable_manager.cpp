/*
 * Loads scenes and prefabs by key, and downloads groups of content while tracking their progress.
 * UpdateBundle starts Update as a detached task, which initialises the content system, asks for
 * the group's size and, if there is something to fetch, hands over to Download. The two static
 * maps link these routines to the rest: Update writes bundleSizes, Download keeps an entry in
 * bundleProgress, and totalProgress and CheckRemoteSceneReady read them. Results come through
 * callbacks, often long after the call has returned.
 */
#include "core/addressable_manager.h"

#include <cmath>

#include "core/download_form.h"
#include "core/progress_bar.h"
#include "engine/base/log.h"
#include "engine/download/groups.h"
#include "engine/download/keyed.h"
#include "engine/scene/describe.h"
#include "toolkit/collections.h"
#include "toolkit/numbers.h"
#include "toolkit/routine_host.h"

namespace kk {
namespace {

using Answer = QxAddressableManager::Answer;

constexpr int kBuiltInLevelCount = 71;
constexpr int kDefaultPriority = 100;

float ToMegabytes(uint64_t bytes) {
  const double tenths = static_cast<double>(bytes) * 10 / 1024 / 1024;
  return static_cast<float>(std::nearbyint(tenths) / 10);
}

// A group's entry among the running downloads. It goes however its routine ends.
class RunningDownload {
 public:
  // The entry does not exist yet; the first Show creates it.
  RunningDownload(std::string name, Ref<QxProgressBar> bar) : name_(std::move(name)), bar_(bar) {}
  // A copy would erase the shared entry when destroyed, while the original was still downloading.
  RunningDownload(const RunningDownload&) = delete;
  RunningDownload& operator=(const RunningDownload&) = delete;
  ~RunningDownload() { QxAddressableManager::bundleProgress.erase(name_); }

  void Show(float progress) const {
    QxAddressableManager::bundleProgress[name_] = progress;
    if (bar_) bar_->SetProgress(progress);
  }

 private:
  std::string name_;
  Ref<QxProgressBar> bar_;
};

// An empty callback is allowed here and in GiveUp, so a caller of UpdateBundle need not wait for
// an answer.
void Succeed(const Answer& callback, std::string_view line) {
  log::Write(log::Level::Info, line);
  if (callback) callback(true);
}

void GiveUp(const Answer& callback, std::string_view line) {
  log::Write(log::Level::Error, line);
  if (callback) callback(false);
}

// The parameters are taken by value because the routine outlives the call: references could dangle
// after the first co_await.
Routine Download(std::string name, Answer callback, Ref<QxProgressBar> progressBar) {
  const RunningDownload running(name, progressBar);
  const auto operation = download::DownloadGroup(name);
  while (!operation->done) {
    log::Info("Addressable load progress: {}", operation->progress);
    running.Show(operation->progress);
    co_await NextFrame();
  }
  // GiveUp runs while the group's entry still stands; it is erased as the routine leaves its body.
  if (!operation->Succeeded()) co_return GiveUp(callback, "Failed to download addressable assets.");

  // The loop may end before it has shown the last step, or never run if the operation is done at
  // once, so the full value is shown here. The callback then runs with the entry still present at
  // 1.
  running.Show(1);
  Succeed(callback, "All addressable assets in the group successfully downloaded.");
}

Routine Update(std::string name, Answer callback, Ref<QxProgressBar> progressBar) {
  // The size is asked for once initialisation has succeeded, and a failure of either step answers
  // false with nothing downloaded.
  const auto start = download::Initialize();
  co_await start;
  if (!start->Succeeded()) {
    co_return GiveUp(callback, "The content system failed to initialise: " + start->error);
  }

  const auto size = download::DownloadSize(name);
  co_await size;
  if (!size->Succeeded()) co_return GiveUp(callback, "Failed to get addressable download size.");

  // The size has to be stored before Download adds its progress entry, because totalProgress
  // weighs that entry by it.
  QxAddressableManager::bundleSizes[name] = ToMegabytes(size->result);
  // The test uses the exact bytes, not the rounded megabytes, so a very small group is still
  // downloaded.
  if (size->result == 0) {
    Succeed(callback, "No addressable assets to download, they are likely already cached.");
  } else {
    // Update does not wait for the download. From here on, the answer to the callback is up to
    // Download.
    QxCoroutineHost::StartCor(Download(name, callback, progressBar));
  }
}

}  // namespace

// The enumerators' names serve as group names: UpdateBundle passes them to the download, and
// bundleTitles uses the same spelling as its keys. Renaming one here means changing both.
KK_ENUM(QxAddressableManager::BundleId, RemoteScene, RemoteBoss);

const std::vector<std::string> QxAddressableManager::builtInScenes = {"Init", "Test", "Home",
                                                                      "Level"};
const std::vector<int> QxAddressableManager::builtInLevels =
    QxUtils::GetArrayFromRange(1, kBuiltInLevelCount);
const std::map<std::string, std::string> QxAddressableManager::bundleTitles = {
    {"RemoteScene", "Multiplayer"}, {"RemoteBoss", "Bosses"}};

// --- By key ---

bool QxAddressableManager::IsBuiltIn(const std::string& address) {
  return QxExtensionMethods::Contains(builtInScenes, address);
}

void QxAddressableManager::CheckSceneExists(const std::string& /*key*/, const Answer& callback) {
  // The callback is called without a test, so it must not be empty: an empty std::function throws.
  callback(true);
}

QxAddressableManager::SceneOperation QxAddressableManager::LoadScene(const std::string& address,
                                                                     LoadMode mode,
                                                                     bool activateOnLoad,
                                                                     int /*priority*/) {
  // The null returned here means that the load was asked for, not that it failed, so callers must
  // test the operation before they use it. activateOnLoad has no effect on this path.
  if (IsBuiltIn(address)) {
    scenes::Load(address);
    return nullptr;
  }
  log::Info("Addressable LoadScene {}", address);
  // The address is captured by value, since the load may finish after this function has returned.
  return download::LoadScene(address, mode, activateOnLoad, [address](const auto& load) {
    if (load.Succeeded()) log::Info("Scene successfully loaded: {}", address);
  });
}

QxAddressableManager::SceneOperation QxAddressableManager::LoadSceneAsync(
    const std::string& address, LoadMode mode) {
  return LoadScene(address, mode, true, kDefaultPriority);
}

void QxAddressableManager::LoadObj(const std::string& key,
                                   std::function<void(Ref<Object>)> callback) {
  download::LoadPrefab(key, [callback = std::move(callback)](const auto& load) {
    if (load.Succeeded()) {
      log::Info("Loaded addressable object: {}", load.result->name);
    } else {
      log::Error("Load addressable object failed.");
    }
    // The callback runs after a failure too, so it has to test the object it gets.
    if (callback) callback(load.result);
  });
}

// --- Groups ---

void QxAddressableManager::UpdateBundle(BundleId id, Answer callback,
                                        Ref<QxProgressBar> progressBar) {
  UpdateBundle(EnumName(id), std::move(callback), progressBar);
}

void QxAddressableManager::UpdateBundle(std::string name, Answer callback,
                                        Ref<QxProgressBar> progressBar) {
  log::Info("Attempting to load addressable bundle: {}", name);
  StartDetachedTask(Update(std::move(name), std::move(callback), progressBar));
}

// Takes in the groups with a progress entry, so finished ones drop out although their sizes stay.
// With 3 MB at 0.5 and 1 MB at 1, done is 2.5 of 4, which gives 0.625.
float QxAddressableManager::totalProgress() {
  float total = 0, done = 0;
  for (const auto& [name, progress] : bundleProgress) {
    total += bundleSizes[name];
    done += bundleSizes[name] * progress;
  }
  // Besides the case of no downloads, this test avoids dividing by zero when the sizes of all
  // running groups were rounded to 0.
  return total > 0 ? done / total : 1;
}

bool QxAddressableManager::CheckRemoteSceneReady(const std::string& /*address*/) {
  // Ready means that the group has no progress entry. That is also the case before its download
  // starts, such as while Update is still asking for the size.
  const bool ready = !bundleProgress.contains(EnumName(BundleId::RemoteScene));
  // The dialog may be absent; the answer is the same without it.
  if (const Ref<UIFormDownload> dialog = UIFormDownload::Instance) {
    if (!ready) dialog->Show();
    if (ready && dialog->IsShowed()) dialog->Hide();
  }
  return ready;
}

}  // namespace kk
