// The lists that come with downloadable content: the catalogue, a package's index and a bundle's
// manifest. What is accepted names no file outside its folder, and can be written and read again.

#include "engine/content/file.h"
#include "engine/content/manifest.h"
#include "engine/download/catalogue.h"
#include "fuzz/fuzzer.h"

namespace kk::fuzz {
namespace {

std::vector<std::string> Paths(const download::Catalogue& catalogue) {
  std::vector<std::string> paths;
  for (const auto& [name, group] : catalogue.groups) {
    paths.push_back(name);
    for (const auto& file : group.files) paths.push_back(file.path);
  }
  return paths;
}

std::vector<std::string> Paths(const PackageIndex& index) {
  std::vector<std::string> paths = index.bundles;
  for (const auto& document : index.documents) paths.push_back(document.File());
  return paths;
}

std::vector<std::string> Paths(const Manifest& manifest) {
  std::vector<std::string> paths;
  for (const auto& [name, sprite] : manifest.sprites) paths.push_back(sprite.texture);
  for (const auto& [name, clip] : manifest.clips) paths.push_back(clip.file);
  for (const auto& [name, path] : manifest.files) paths.push_back(path);
  return paths;
}

template <class List>
void TryAs(std::string_view input) {
  const auto list = Accepted(List::Parse, input);
  if (!list) return;
  for (const std::string& path : Paths(*list)) Require(StaysInside(path));
  Require(List::Parse(list->Text()).Text() == list->Text());
}

}  // namespace

void Try(std::string_view input) {
  TryAs<download::Catalogue>(input);
  TryAs<PackageIndex>(input);
  TryAs<Manifest>(input);
}

}  // namespace kk::fuzz
