// Named groups of content, fetched from the settings' content URL into a cache in the data folder.
// A group that is in the cache is mounted, and what it holds loads like installed content.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/download/operation.h"

namespace kk::download {

using NoResult = std::monostate;

// Fetches the catalogue, once in a run, and mounts the cached groups that are up to date. Without a
// content URL it succeeds, and there are no groups. The two below do this first, if need be.
Handle<NoResult> Initialize(Callback<NoResult> done = {});

// The bytes that DownloadGroup would fetch: 0 when the group is in the cache. Fails for a group
// that the catalogue does not list.
Handle<uint64_t> DownloadSize(std::string group, Callback<uint64_t> done = {});

// A download that fails, for whatever reason, leaves the cache as it was.
Handle<NoResult> DownloadGroup(std::string group, Callback<NoResult> done = {});

}  // namespace kk::download
