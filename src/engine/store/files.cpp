#include "engine/store/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/error.h"

namespace kk {
namespace {

using File = std::unique_ptr<FILE, decltype(&fclose)>;

// Sets errno when it fails.
bool WriteToDisk(const std::string& path, std::string_view bytes) {
  File file(fopen(path.c_str(), "wbe"), fclose);
  return file && (bytes.empty() || fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// Makes a rename in the folder last. Not every file system can, so a failure is no error.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  File file(fopen(path.c_str(), "rbe"), fclose);
  if (!file) return std::nullopt;

  std::string bytes;
  char block[BUFSIZ];
  while (size_t count = fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (ferror(file.get())) return std::nullopt;
  return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const auto folder = std::filesystem::absolute(path).parent_path();
  std::error_code ignored;  // The write reports it.
  std::filesystem::create_directories(folder, ignored);

  // Named after the process, so that two running games never write into one draft.
  const std::string draft = fmt::format("{}.{}.new", path, getpid());
  if (!WriteToDisk(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(draft.c_str());
    Fail("cannot write {}: {}", path, strerror(reason));
  }
  SyncFolder(folder);
}

}  // namespace kk
