/*
 * Reads whole files, and writes them by filling a draft beside the target and then renaming it
 * over the target. A failed write removes the draft and throws. StaysInside judges a path by its
 * text alone and never asks the file system.
 */
#include "engine/content/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace kk {

namespace fs = std::filesystem;

namespace {

bool SyncToDisk(const fs::path& path) {
  // Read-only access is enough for fsync and lets this work on a folder as well as on a file.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

std::string ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) Fail("cannot read {}: {}", path, error.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    Fail("cannot read {}", path);
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes, Durable durable) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // The process id keeps the drafts of two processes apart. The draft shares the target's folder,
  // so that the rename need not cross file systems.
  const std::string draft = fmt::format("{}.{}.part", path, getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may show only here; the stream's state is therefore
  // tested afterwards.
  stream.close();
  // The draft must reach the disk before the rename, or a power cut could leave the final name on
  // incomplete contents.
  const bool written = stream && (durable == Durable::No || SyncToDisk(draft));
  if (written) fs::rename(draft, path, error);
  if (!written || error) {
    fs::remove(draft, error);
    Fail("cannot write {}", path);
  }
  // This makes the rename last. Not every file system can, so a failure is no error.
  if (durable == Durable::Yes) SyncToDisk(fs::absolute(path).parent_path());
}

bool StaysInside(std::string_view path) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
  if (std::ranges::any_of(path, forbidden)) return false;
  // The added slashes let one search cover the ends too: an empty path gives "//", "/a" gives
  // "//a/" and "a/.." gives "/a/../", all refused, while "a..b" passes.
  const std::string steps = fmt::format("/{}/", path);
  return std::ranges::none_of(std::array{"//", "/./", "/../"},
                              [&](const char* step) { return steps.find(step) != steps.npos; });
}

}  // namespace kk
