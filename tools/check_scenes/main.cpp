// Builds every scene and prefab of a package, and prints the first mistake in each.

#include <cstdlib>

#include "engine/scene/world.h"

namespace {

// Returns how many documents failed. Each is tried on its own, so a mistake in one does not hide
// those in others. Only a kk::Error is counted; another exception leaves the loop and ends the run
// in main.
int CountBroken(const char* folder) {
  kk::World world;
  kk::Package& package = world.package();
  package.Mount(folder);

  int broken = 0;
  for (const char* kind : {"prefab", "scene"}) {
    for (const std::string& name : package.DocumentNames(kind)) {
      const kk::Document document = *package.FindDocument(kind, name);
      try {
        world.Check(document);
        // A scene whose bundle is under levels/ also needs a sprite of its own name in 'icons'.
        const bool isLevel = document.kind == "scene" && document.bundle.starts_with("levels/");
        if (isLevel && !package.FindSprite("icons", name)) {
          kk::Fail("{}:1: no drawing has data-icon=\"{}\"", document.source, name);
        }
      } catch (const kk::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        ++broken;
      }
    }
  }
  return broken;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) kk::Fail("usage: check_scenes PACKAGE");
    return CountBroken(argv[1]) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
