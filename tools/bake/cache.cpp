#include "bake/cache.h"

#include <xxhash.h>

#include <cstdlib>

#include "engine/content/file.h"

namespace kk::bake {
namespace {

// Raise it whenever the bake would make something else of the same inputs.
constexpr int kBakeVersion = 1;

std::string Key(std::string_view inputs) {
  const XXH128_hash_t hash = XXH3_128bits_withSeed(inputs.data(), inputs.size(), kBakeVersion);
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

// A folder that is removed at the end of the scope, unless it was moved away.
struct Draft {
  explicit Draft(const fs::path& parent) : path(parent / "draft-XXXXXX") {
    fs::create_directories(parent);
    if (!mkdtemp(path.data())) Fail("cannot write in {}", parent.string());
  }
  Draft(const Draft&) = delete;
  ~Draft() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  std::string path;
};

}  // namespace

fs::path Cache::DefaultFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return fs::path(value ? value : "");
  };
  const fs::path base = variable("XDG_CACHE_HOME");
  return (base.empty() ? variable("HOME") / ".cache" : base) / "knickknack/bake";
}

Product Cache::Get(std::string_view inputs, const std::function<Manifest(const Workbench&)>& make) {
  const std::string key = Key(inputs);
  const fs::path entry = folder_ / key;
  if (!fs::exists(entry / kManifestFile)) {
    const Draft draft(folder_);
    WriteFile(fs::path(draft.path) / kManifestFile, make({draft.path, key}).Text());
    std::error_code lostTheRace;  // to another bake, whose product is as good
    fs::rename(draft.path, entry, lostTheRace);
    ++made_;
  }
  return Blaming({entry / kManifestFile}, "the cache is damaged; delete this folder", [&] {
    return Product{Manifest::Parse(ReadFile(entry / kManifestFile)), entry};
  });
}

}  // namespace kk::bake
