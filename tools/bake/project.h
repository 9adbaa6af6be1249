#pragma once

#include <map>
#include <mutex>

#include "bake/drawing.h"

namespace kk::bake {

// The source tree. Paths are from its root; a folder is "content/<bundle>" or
// "src/levels/<family>/<level>". Safe to share between threads.
class Project {
 public:
  explicit Project(const fs::path& root) : root_(fs::weakly_canonical(fs::absolute(root))) {}

  // The project that holds a file or folder, or failing that the working folder.
  static fs::path FindRoot(const fs::path& inside);

  fs::path Full(const fs::path& path) const { return root_ / path; }
  std::string Read(const fs::path& path) const;

  // Every file at or below a folder, in order, but for hidden ones and editors' backups.
  std::vector<fs::path> Files(const fs::path& folder) const;

  // With the common art that it can see.
  Drawing ReadDrawing(const fs::path& path);

 private:
  const Element& Svg(const fs::path& path);

  fs::path root_;
  std::mutex mutex_;
  std::map<fs::path, Element> parsed_;
};

// "content/screens" is "screens", and "src/levels/main/lunch_box" is "levels/main/lunch_box".
std::string BundleName(const fs::path& folder);

bool IsInLevels(const fs::path& path);

}  // namespace kk::bake
