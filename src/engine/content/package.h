// The baked content that the game reads. A bundle is what one source folder held, and is named
// after it: "common", "screens", "levels/main/lunch_box".
//
// An asset's name is looked up from a bundle: in that bundle, then in the "common" bundle beside
// it ("levels/main/common"), then in "common". "bundle:name" looks in that bundle only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"

namespace kk {

// A text file of the package: "<name>.<kind>.yaml".
struct Document {
  std::string name;    // "Level49"
  std::string kind;    // "scene", "prefab", "templates", "asset" ...
  std::string bundle;  // where the names in it are looked up from
  std::string source;  // its path in the source tree, for messages
  std::string text;
};

class Package {
 public:
  Package();  // empty
  ~Package();

  // Adds the bundles of a baked folder; they hide earlier ones of the same name. Throws when the
  // folder is no package.
  void Mount(const std::string& folder);

  // Null or empty when there is none.
  Sprite FindSprite(std::string_view from, std::string_view name) const;
  AudioClip FindClip(std::string_view from, std::string_view name) const;
  std::optional<Mark> FindMark(std::string_view from, std::string_view name) const;

  // All that can be seen from a bundle, for suggestions.
  std::vector<std::string> SpriteNames(std::string_view from) const;
  std::vector<std::string> ClipNames(std::string_view from) const;
  std::vector<std::string> MarkNames(std::string_view from) const;

  // The document of that kind and name, in whichever bundle.
  std::optional<Document> FindDocument(std::string_view kind, std::string_view name) const;
  // Those of a kind that can be seen from a bundle, the nearest first.
  std::vector<Document> DocumentsFrom(std::string_view from, std::string_view kind) const;
  std::vector<std::string> DocumentNames(std::string_view kind) const;

  // The full path of a file that the bake copied as it was ("common:font.ttf"); empty if none.
  std::string FindFile(std::string_view from, std::string_view name) const;

  // Content made in memory, for tests and benchmarks.
  void Add(std::string_view bundle, Sprite sprite);
  void Add(std::string_view bundle, AudioClip clip);
  void Add(std::string_view bundle, std::string name, Mark mark);
  void Add(Document document);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kk
