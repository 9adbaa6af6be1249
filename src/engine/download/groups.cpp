#include "engine/download/groups.h"

#include <set>

#include "engine/base/log.h"
#include "engine/content/file.h"
#include "engine/content/manifest.h"
#include "engine/download/cache.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace kk::download {
namespace {

namespace fs = std::filesystem;

constexpr float kSlowestLine = 16 << 10;  // bytes a second; it sets a file's time limit

struct Groups : System {
  std::optional<Catalogue> catalogue;
  std::set<std::string> mounted;
  std::map<std::string, std::weak_ptr<CacheEntry>> downloading;
};

Groups& Current() { return World::Get<Groups>(); }

const std::string& ServerUrl() { return platform::CurrentSettings().urls.content; }

std::string UrlOf(std::string_view path) {
  return fmt::format("{}{}{}", ServerUrl(), ServerUrl().ends_with('/') ? "" : "/", path);
}

fs::path CacheRoot() {
  if (platform::DataFolder().empty()) Fail("there is no data folder to download into");
  return fs::path(platform::DataFolder()) / "downloads";
}

const std::string& BodyOf(const net::Request& request) {
  if (!request.Result().Ok()) Fail("{}", request.Result().error);
  return request.Result().body;
}

const Group& FindGroup(const std::string& name) {
  const auto& groups = Current().catalogue->groups;
  if (!groups.contains(name)) Fail("the catalogue lists no group '{}'", name);
  return groups.at(name);
}

// A package reads its manifests late. This throws now at whatever they would be refused for.
void CheckPackage(const fs::path& folder) {
  for (const std::string& bundle : PackageIndex::Parse(ReadFile(folder / kIndexFile)).bundles) {
    Manifest::Parse(ReadFile(folder / bundle / kManifestFile));
  }
}

void Mount(const std::string& name, const CacheEntry& entry) {
  World::Current().package().Mount(entry.Folder());
  Current().mounted.insert(name);
  entry.RemoveOtherVersions();
}

void MountIfCached(const std::string& name, const Group& group) {
  try {
    const CacheEntry entry(CacheRoot(), name, group);
    if (entry.IsComplete()) Mount(name, entry);
  } catch (const std::exception& failure) {
    log::Warning("The cached group {} is of no use: {}", name, failure.what());
  }
}

Routine FetchCatalogue() {
  if (Current().catalogue) co_return;
  if (ServerUrl().empty()) {
    Current().catalogue.emplace();
    co_return;
  }

  const net::Request request = net::Get(UrlOf(Catalogue::kFileName));
  co_await request;
  if (Current().catalogue) co_return;  // Another operation was quicker.
  Current().catalogue = Catalogue::Parse(BodyOf(request));
  for (const auto& [name, group] : Current().catalogue->groups) MountIfCached(name, group);
}

Routine FetchSize(Operation<uint64_t>& operation, std::string name) {
  co_await FetchCatalogue();
  operation.result = Current().mounted.contains(name) ? 0 : FindGroup(name).Size();
}

Routine FetchFiles(float& progress, std::string name, CacheEntry& entry) {
  const Group& group = FindGroup(name);
  const auto total = static_cast<float>(std::max<uint64_t>(group.Size(), 1));
  uint64_t received = 0;
  for (const Group::File& file : group.files) {
    net::Limits limits{.bytes = file.size};
    limits.seconds += static_cast<float>(file.size) / kSlowestLine;
    const net::Request request = net::Get(UrlOf(name + '/' + file.path), {}, limits);
    while (!request.IsDone()) {
      progress = std::max(progress, static_cast<float>(received + request.BytesReceived()) / total);
      co_await NextFrame();
    }
    entry.Add(file, BodyOf(request));
    received += file.size;
  }
}

Routine FetchGroup(Operation<NoResult>& operation, std::string name) {
  co_await FetchCatalogue();
  // Two downloads of one group would share a draft.
  while (!Current().downloading[name].expired()) co_await NextFrame();
  if (Current().mounted.contains(name)) co_return;

  const auto entry = std::make_shared<CacheEntry>(CacheRoot(), name, FindGroup(name));
  Current().downloading[name] = entry;
  co_await FetchFiles(operation.progress, name, *entry);
  CheckPackage(entry->Draft());
  entry->Commit();
  Mount(name, *entry);
}

}  // namespace

Handle<NoResult> Initialize(Callback<NoResult> done) {
  return detail::Begin(std::move(done), [](Operation<NoResult>&) { return FetchCatalogue(); });
}

Handle<uint64_t> DownloadSize(std::string group, Callback<uint64_t> done) {
  return detail::Begin(std::move(done), FetchSize, std::move(group));
}

Handle<NoResult> DownloadGroup(std::string group, Callback<NoResult> done) {
  return detail::Begin(std::move(done), FetchGroup, std::move(group));
}

}  // namespace kk::download
