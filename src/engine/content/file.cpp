#include "engine/content/file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace kk {

namespace fs = std::filesystem;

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

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const std::string draft = fmt::format("{}.{}.part", path, getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  if (stream) fs::rename(draft, path, error);
  if (!stream || error) {
    fs::remove(draft, error);
    Fail("cannot write {}", path);
  }
}

bool StaysInside(std::string_view path) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
  if (std::ranges::any_of(path, forbidden)) return false;
  const std::string steps = fmt::format("/{}/", path);
  return std::ranges::none_of(std::array{"//", "/./", "/../"},
                              [&](const char* step) { return steps.find(step) != steps.npos; });
}

}  // namespace kk
