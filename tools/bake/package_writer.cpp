/*
 * Gathers manifests, documents and file contents in maps under one lock, then brings a folder in
 * line with them. Nothing reaches the disk until Write, which turns the manifests into contents,
 * writes what is missing or different, and has RemoveLeftovers delete what no map names. Write
 * itself takes no lock, so all adding must be over by then.
 */
#include "bake/package_writer.h"

#include <tuple>

#include "engine/content/file.h"

namespace kk::bake {

void PackageWriter::Claim(const std::string& scope, std::string_view kind, const std::string& name,
                          const Place& place) {
  const std::lock_guard lock(mutex_);
  const auto [entry, isNew] = claims_.emplace(fmt::format("{}:{}:{}", scope, kind, name), place);
  if (isNew) return;
  // The message must not depend on which thread came first.
  const auto [first, second] = std::minmax(entry->second, place, [](const auto& a, const auto& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  FailAt(second, "there is already a {} '{}', at {}", kind, name, first.Text());
}

void PackageWriter::AddProduct(const std::string& bundle, Product product) {
  const std::lock_guard lock(mutex_);
  const auto keep = [&](const std::string& file) {
    cached_[bundle + "/" + file] = product.folder / file;
  };
  // Goes before the merging, which moves entries out of the product's manifest.
  for (const auto& [file, texture] : product.manifest.textures) keep(file);
  for (const auto& [name, clip] : product.manifest.clips) keep(clip.file);
  Manifest& manifest = manifests_[bundle];
  manifest.textures.merge(product.manifest.textures);
  manifest.sprites.merge(product.manifest.sprites);
  manifest.clips.merge(product.manifest.clips);
}

void PackageWriter::AddMark(const std::string& bundle, const std::string& name, const Mark& mark) {
  const std::lock_guard lock(mutex_);
  manifests_[bundle].marks[name] = mark;
}

void PackageWriter::AddDocument(PackageIndex::DocumentEntry document, std::string text) {
  const std::lock_guard lock(mutex_);
  const std::string file = document.File();
  // Lists the bundle in the index even if it holds nothing but documents.
  manifests_.try_emplace(document.bundle);
  contents_[file] = std::move(text);
  documents_[file] = std::move(document);
}

void PackageWriter::AddFile(const std::string& bundle, const std::string& name, std::string bytes) {
  const std::lock_guard lock(mutex_);
  // The manifest has the path within the bundle, the contents the path within the package:
  // "files/a.bin" and "screens/files/a.bin".
  const std::string& file = manifests_[bundle].files[name] = "files/" + name;
  contents_[bundle + "/" + file] = std::move(bytes);
}

void PackageWriter::AddRootFile(const std::string& name, std::string bytes) {
  const std::lock_guard lock(mutex_);
  contents_[name] = std::move(bytes);
}

void PackageWriter::Write(const fs::path& folder) {
  const fs::path indexFile = folder / kIndexFile;
  if (fs::exists(folder) && !fs::is_empty(folder)) {
    // Other tools have a package.json too.
    if (!fs::exists(indexFile) || !ReadFile(indexFile).starts_with(R"({"bundles":)")) {
      Fail("{} is neither empty nor a package, so it is left alone", folder.string());
    }
  } else {
    WriteFile(indexFile, PackageIndex().Text());  // An interrupted bake can then be run again.
  }

  PackageIndex index;
  for (const auto& [file, document] : documents_) index.documents.push_back(document);
  for (const auto& [bundle, manifest] : manifests_) {
    index.bundles.push_back(bundle);
    // From here on a manifest is written, compared and kept like other contents.
    contents_[bundle + "/" + kManifestFile] = manifest.Text();
  }
  for (const auto& [path, source] : cached_) {
    if (!fs::exists(folder / path)) WriteFile(folder / path, ReadFile(source));
  }
  for (const auto& [path, bytes] : contents_) {
    // A file that already has the right bytes is not touched and keeps its date.
    if (!fs::exists(folder / path) || ReadFile(folder / path) != bytes) {
      WriteFile(folder / path, bytes);
    }
  }
  RemoveLeftovers(folder);
  WriteFile(indexFile, index.Text());  // always, and last: the build goes by its date
}

void PackageWriter::RemoveLeftovers(const fs::path& folder) const {
  // Listed in full first, so that removing does not disturb the iteration.
  const std::vector<fs::path> present(fs::recursive_directory_iterator(folder), {});
  // Backwards, so that a folder comes after what was in it.
  for (auto path = present.rbegin(); path != present.rend(); ++path) {
    const std::string name = path->lexically_relative(folder);
    // Whether a folder is empty is asked only when its turn comes, after its own leftovers have
    // gone.
    const bool wanted = fs::is_directory(*path) ? !fs::is_empty(*path)
                                                : name == kIndexFile || contents_.contains(name) ||
                                                      cached_.contains(name);
    if (!wanted) fs::remove(*path);
  }
}

}  // namespace kk::bake
