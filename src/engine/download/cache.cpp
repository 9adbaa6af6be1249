#include "engine/download/cache.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/content/file.h"

namespace kk::download {

namespace fs = std::filesystem;

CacheEntry::CacheEntry(const fs::path& root, const std::string& name, const Group& group)
    : group_(group), folder_(root / name / group.Digest()), draft_(root / ("." + name)) {}

CacheEntry::~CacheEntry() {
  std::error_code ignored;
  if (drafting_) fs::remove_all(draft_, ignored);
}

bool CacheEntry::IsComplete() const {
  return std::ranges::all_of(group_.files, [&](const Group::File& file) {
    std::error_code missing;
    return fs::file_size(folder_ / file.path, missing) == file.size && !missing;
  });
}

void CacheEntry::Add(const Group::File& file, std::string_view bytes) {
  if (bytes.size() != file.size || Checksum(bytes) != file.checksum) {
    Fail("{} does not match its checksum", file.path);
  }
  if (!std::exchange(drafting_, true)) fs::remove_all(draft_);  // A crash may have left one.
  WriteFile(draft_ / file.path, bytes);
}

void CacheEntry::Commit() {
  fs::create_directories(folder_.parent_path());
  fs::remove_all(folder_);
  fs::rename(draft_, folder_);
  drafting_ = false;
}

void CacheEntry::RemoveOtherVersions() const {
  std::error_code ignored;  // They only take room.
  for (const auto& version : fs::directory_iterator(folder_.parent_path(), ignored)) {
    if (version.path() != folder_) fs::remove_all(version.path(), ignored);
  }
}

}  // namespace kk::download
