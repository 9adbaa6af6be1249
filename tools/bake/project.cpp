/*
 * Finds the source tree, lists and reads its files, and puts together drawings with the common art
 * they may use. Parsed SVG is kept for the life of the project, so common art is parsed once for
 * all drawings.
 */
#include "bake/project.h"

#include <algorithm>

#include "engine/content/file.h"
#include "engine/content/manifest.h"

namespace kk::bake {

fs::path Project::FindRoot(const fs::path& inside) {
  for (const fs::path& start : {fs::weakly_canonical(fs::absolute(inside)), fs::current_path()}) {
    // Ends at the root of the file system, which is its own parent and is not looked at.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
      // An index in the content folder marks it as a baked package, not as sources.
      if (fs::exists(folder / "content/common") && !fs::exists(folder / "content" / kIndexFile)) {
        return folder;
      }
    }
  }
  Fail("found no content/common above {}; give --root", inside.string());
}

std::string Project::Read(const fs::path& path) const { return ReadFile(Full(path)); }

std::vector<fs::path> Project::Files(const fs::path& folder) const {
  std::vector<fs::path> files;
  if (!fs::is_directory(Full(folder))) return files;
  for (const auto& entry : fs::recursive_directory_iterator(Full(folder))) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) {
      files.push_back(entry.path().lexically_relative(root_));
    }
  }
  // The order in which a directory is iterated is unspecified.
  std::ranges::sort(files);
  return files;
}

const Element& Project::Svg(const fs::path& path) {
  // Held while parsing, so two threads never parse the same file. The references returned stay
  // valid, since a map does not move its elements.
  const std::lock_guard lock(mutex_);
  const auto found = parsed_.find(path);
  if (found != parsed_.end()) return found->second;
  return parsed_.emplace(path, Element::Parse(Read(path), path)).first->second;
}

Drawing Project::ReadDrawing(const fs::path& path) {
  std::vector<fs::path> folders;
  if (IsInLevels(path)) {
    // For "src/levels/main/lunch_box/a.svg" this is "src/levels/main/common".
    folders.push_back(fs::path("src/levels") / *std::next(path.begin(), 2) / "common");
  }
  folders.emplace_back("content/common");

  std::vector<const Element*> common;
  for (const fs::path& folder : folders) {
    for (const fs::path& file : Files(folder)) {
      if (file.extension() == ".svg") common.push_back(&Svg(file));
    }
  }
  return Drawing::Read(Svg(path), common);
}

std::string BundleName(const fs::path& folder) {
  const std::string path = folder;
  const bool level = IsInLevels(folder);
  // A slash at the end counts too, so "content/screens/" is refused.
  if (!StaysInside(path) || std::ranges::count(path, '/') != (level ? 3 : 1) ||
      !(level || path.starts_with("content/"))) {
    Fail("'{}' is neither content/<bundle> nor src/levels/<family>/<level>", path);
  }
  return path.substr(path.find('/') + 1);
}

bool IsInLevels(const fs::path& path) { return path.string().starts_with("src/levels/"); }

}  // namespace kk::bake
