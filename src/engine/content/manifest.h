// The two files that describe a baked folder. The bake writes them and the package reads them.
//
//   package.json           the index: which bundles and documents there are
//   <bundle>/bundle.json   a manifest: the bundle's textures, sprites, marks, clips and files
//
// A folder may come from a download, so parsing throws at anything the bake would not write, and
// every path that it returns stays inside the folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"

namespace kk {

inline constexpr char kIndexFile[] = "package.json";
inline constexpr char kManifestFile[] = "bundle.json";

struct PackageIndex {
  struct DocumentEntry {
    std::string name, kind, bundle, source;

    std::string File() const;  // from the package's folder
  };

  std::vector<std::string> bundles;
  std::vector<DocumentEntry> documents;

  static PackageIndex Parse(std::string_view text);
  std::string Text() const;
};

// Its paths start at the bundle's folder.
struct Manifest {
  struct TextureEntry {
    int width = 0, height = 0;
    bool repeats = false;
  };
  struct SpriteEntry {
    std::string texture;  // a key of `textures`
    SpriteData data;      // without its name and texture
  };
  struct ClipEntry {
    std::string file;
    float length = 0;
  };

  std::map<std::string, TextureEntry> textures;  // by path
  std::map<std::string, SpriteEntry> sprites;
  std::map<std::string, Mark> marks;
  std::map<std::string, ClipEntry> clips;
  std::map<std::string, std::string> files;  // name to path

  static Manifest Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace kk
