// Downloaded groups on the disk, each in "<root>/<name>/<digest>".
#pragma once

#include <filesystem>

#include "engine/download/catalogue.h"

namespace kk::download {

// One version of one group in the cache. Its files gather in a draft folder, which takes its place
// whole or not at all.
class CacheEntry {
 public:
  CacheEntry(const std::filesystem::path& root, const std::string& name, const Group& group);
  ~CacheEntry();  // discards the draft
  CacheEntry(const CacheEntry&) = delete;
  CacheEntry& operator=(const CacheEntry&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& Draft() const { return draft_; }

  // Whether every file is in Folder, at its full size.
  bool IsComplete() const;

  // Writes a file into the draft. Throws unless the bytes are those the catalogue promised.
  void Add(const Group::File& file, std::string_view bytes);
  void Commit();

  // Only while none of them is mounted: a package reads its files when it needs them.
  void RemoveOtherVersions() const;

 private:
  Group group_;
  std::filesystem::path folder_, draft_;
  bool drafting_ = false;
};

}  // namespace kk::download
