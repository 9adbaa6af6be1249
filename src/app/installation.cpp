#include "app/installation.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/content/manifest.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

constexpr char kPackageFolder[] = "content";

// The convention ignores a path that is not absolute.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

}  // namespace

std::string InstalledPackage() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path prefix = programs.parent_path();
  // In a build, once installed, and as a test program of a build sees it.
  for (const fs::path& folder : {programs, prefix / "share/knickknack", prefix / "bin"}) {
    std::error_code unreadable;
    if (fs::exists(folder / kPackageFolder / kIndexFile, unreadable))
      return folder / kPackageFolder;
  }
  Fail("the package of content is missing: it belongs in {}", (programs / kPackageFolder).string());
}

Settings InstalledSettings() {
  Settings settings;
  settings.Overlay(InstalledPackage() + "/settings.yaml");
  return settings;
}

std::string DefaultDataFolder() {
  const fs::path data = FolderFromEnvironment("XDG_DATA_HOME");
  if (!data.empty()) return data / "knickknack";
  const fs::path home = FolderFromEnvironment("HOME");
  if (home.empty()) Fail("there is no home folder to save in; name one with --data-dir");
  return home / ".local/share/knickknack";
}

}  // namespace kk
