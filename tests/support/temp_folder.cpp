/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/error.h"

namespace kk::test {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "knickknack-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot create {}", pattern);
  // mkdtemp has replaced the X's in place, so the pattern now holds the real name.
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw for a file system error, which a destructor
  // must not let out.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name,
                                        std::string_view bytes) const {
  const auto file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller gets the path.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace kk::test
