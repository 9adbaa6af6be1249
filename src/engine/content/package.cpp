/*
 * Finds sprites, clips, marks, files and documents by name across the mounted bundles. Mount reads
 * only the index; a bundle's manifest is read when a lookup or an addition first opens it, and
 * pixels are decoded only when a texture's function is called. Asset lookups go from the asking
 * bundle outwards and take the first match. Even the const lookups may therefore read files,
 * change the shared state and throw.
 */
#include "engine/content/package.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/base/error.h"
#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/content/manifest.h"

namespace kk {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Bundle {
  std::string unreadFolder;  // set until its manifest has been read
  ByName<Sprite> sprites;
  ByName<AudioClip> clips;
  // Optional, so that a failed search can be told from a mark whose members are all empty or zero.
  ByName<std::optional<Mark>> marks;
  ByName<std::string> files;
};

struct StoredDocument {
  Document document;
  std::string file;  // where its text is, unless it was made in memory

  // Returns a copy and leaves the stored text empty, so a document from a file is read again at
  // each request.
  Document Read() const {
    Document whole = document;
    if (!file.empty()) whole.text = ReadFile(file);
    return whole;
  }
};

// Parses a file, and names it in any error.
template <class Parse>
auto ParseFile(const std::string& path, Parse parse) {
  // Outside the try, because ReadFile already names the path in its errors.
  const std::string bytes = ReadFile(path);
  try {
    return parse(bytes);
  } catch (const Error& error) {
    Fail("{}: {}", path, error.what());
  }
}

std::shared_ptr<const Texture> LazyTexture(std::string path, Manifest::TextureEntry entry) {
  // The function outlives this call, so it owns its path and entry. It keeps no result: each call
  // reads and decodes the file again, and whoever wants to reuse the bitmap must hold on to it.
  auto pixels = [path = std::move(path), entry] {
    return std::make_shared<const Bitmap>(ParseFile(path, [&](std::string_view bytes) {
      return DecodeTexture(bytes, entry.width, entry.height);
    }));
  };
  return std::make_shared<Texture>(
      Texture{entry.width, entry.height, std::move(pixels), entry.repeats});
}

Bundle ReadBundle(const std::string& folder) {
  const auto full = [&](const std::string& path) { return folder + "/" + path; };
  Manifest manifest = ParseFile(full(kManifestFile), Manifest::Parse);

  ByName<std::shared_ptr<const Texture>> textures;
  for (const auto& [path, entry] : manifest.textures) {
    textures[path] = LazyTexture(full(path), entry);
  }
  Bundle bundle;
  for (auto& [name, entry] : manifest.sprites) {
    entry.data.name = name;
    // Sprites that name the same path share one Texture. The key is present because
    // Manifest::Parse has checked it.
    entry.data.texture = textures.at(entry.texture);
    bundle.sprites[name] = std::make_shared<SpriteData>(std::move(entry.data));
  }
  for (const auto& [name, entry] : manifest.clips) {
    bundle.clips[name] = std::make_shared<ClipData>(ClipData{name, entry.length, full(entry.file)});
  }
  for (auto& [name, mark] : manifest.marks) bundle.marks[name] = std::move(mark);
  for (const auto& [name, path] : manifest.files) bundle.files[name] = full(path);
  return bundle;
}

// The bundles that can be seen from one, the nearest first.
std::vector<std::string> SeenFrom(std::string_view from) {
  std::vector<std::string> names{std::string(from)};
  const size_t slash = from.rfind('/');
  // From "worlds/forest" the order is "worlds/forest", "worlds/common", "common". Only the last
  // step is replaced, so "a/b/c" sees "a/b/common" but not "a/common".
  if (slash != from.npos) names.push_back(fmt::format("{}/common", from.substr(0, slash)));
  names.emplace_back("common");
  // Starting from "worlds/common" or "common" repeats a name, always next to its twin, so removing
  // adjacent duplicates is enough.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

struct Package::State {
  ByName<Bundle> bundles;
  std::vector<StoredDocument> documents;  // the oldest first

  Bundle& Open(std::string_view name) {
    // An unknown name gets an empty bundle, so searching a bundle that does not exist finds
    // nothing instead of failing.
    Bundle& bundle = bundles[std::string(name)];
    // The new bundle has no unread folder, which marks it as read. If reading throws, the old
    // value stays and the next call tries again.
    if (!bundle.unreadFolder.empty()) bundle = ReadBundle(bundle.unreadFolder);
    return bundle;
  }

  template <class T>
  T Find(ByName<T> Bundle::*table, std::string_view from, std::string_view name) {
    // "menu:button" looks for "button" in the bundle "menu" alone, with no fallback to the common
    // ones. Bundle names from an index cannot contain a colon, since StaysInside refuses it.
    const size_t colon = name.find(':');
    const bool qualified = colon != name.npos;
    const auto places =
        qualified ? std::vector{std::string(name.substr(0, colon))} : SeenFrom(from);
    if (qualified) name.remove_prefix(colon + 1);
    for (const auto& place : places) {
      const ByName<T>& assets = Open(place).*table;
      if (const auto found = assets.find(name); found != assets.end()) return found->second;
    }
    // Depending on the table, this is a null pointer, an empty optional or an empty string.
    return {};
  }

  template <class T>
  std::vector<std::string> Names(ByName<T> Bundle::*table, std::string_view from) {
    // The set sorts the names and lists one that occurs in several bundles once.
    std::set<std::string> names;
    for (const auto& place : SeenFrom(from)) {
      for (const auto& [name, asset] : Open(place).*table) names.insert(name);
    }
    return {names.begin(), names.end()};
  }
};

Package::Package() : state_(std::make_unique<State>()) {}
Package::~Package() = default;

void Package::Mount(const std::string& folder) {
  // Bundles and documents are read later, so their paths must not depend on the working directory
  // of that moment.
  const auto root = std::filesystem::absolute(folder);
  // Parsed before anything is changed, so a bad index leaves the earlier mounts as they were.
  const PackageIndex index = ParseFile(root / kIndexFile, PackageIndex::Parse);
  for (const auto& name : index.bundles) {
    // A bundle of the same name is replaced whole, not merged: its earlier assets, added ones
    // included, and its documents go. Assets already handed out live on through their shared
    // pointers.
    state_->bundles[name] = {.unreadFolder = root / name};
    std::erase_if(state_->documents,
                  [&](const StoredDocument& stored) { return stored.document.bundle == name; });
  }
  for (const auto& entry : index.documents) {
    state_->documents.push_back(
        {{entry.name, entry.kind, entry.bundle, entry.source}, root / entry.File()});
  }
}

Sprite Package::FindSprite(std::string_view from, std::string_view name) const {
  return state_->Find(&Bundle::sprites, from, name);
}

AudioClip Package::FindClip(std::string_view from, std::string_view name) const {
  return state_->Find(&Bundle::clips, from, name);
}

std::optional<Mark> Package::FindMark(std::string_view from, std::string_view name) const {
  return state_->Find(&Bundle::marks, from, name);
}

std::string Package::FindFile(std::string_view from, std::string_view name) const {
  return state_->Find(&Bundle::files, from, name);
}

std::vector<std::string> Package::SpriteNames(std::string_view from) const {
  return state_->Names(&Bundle::sprites, from);
}

std::vector<std::string> Package::ClipNames(std::string_view from) const {
  return state_->Names(&Bundle::clips, from);
}

std::vector<std::string> Package::MarkNames(std::string_view from) const {
  return state_->Names(&Bundle::marks, from);
}

std::optional<Document> Package::FindDocument(std::string_view kind, std::string_view name) const {
  const auto& documents = state_->documents;
  // Searches from the back, so the document mounted or added last wins, whatever its bundle.
  const auto newest = std::find_if(documents.rbegin(), documents.rend(), [&](const auto& stored) {
    return stored.document.kind == kind && stored.document.name == name;
  });
  if (newest == documents.rend()) return {};
  return newest->Read();
}

std::vector<Document> Package::DocumentsFrom(std::string_view from, std::string_view kind) const {
  std::vector<Document> found;
  // Nearer bundles come first and, within a bundle, older documents. Unlike assets, documents of
  // the same name in different bundles do not hide each other: all are returned.
  for (const auto& place : SeenFrom(from)) {
    for (const auto& stored : state_->documents) {
      if (stored.document.bundle == place && stored.document.kind == kind) {
        found.push_back(stored.Read());
      }
    }
  }
  return found;
}

std::vector<std::string> Package::DocumentNames(std::string_view kind) const {
  std::set<std::string> names;
  for (const auto& stored : state_->documents) {
    if (stored.document.kind == kind) names.insert(stored.document.name);
  }
  return {names.begin(), names.end()};
}

void Package::Add(std::string_view bundle, Sprite sprite) {
  if (!sprite) Fail("a null sprite cannot be added to a package");
  // Open reads a pending manifest first. If the sprite were stored without that, the later reading
  // would replace the bundle and lose it.
  state_->Open(bundle).sprites[sprite->name] = sprite;
}

void Package::Add(std::string_view bundle, AudioClip clip) {
  if (!clip) Fail("a null clip cannot be added to a package");
  state_->Open(bundle).clips[clip->name] = clip;
}

void Package::Add(std::string_view bundle, std::string name, Mark mark) {
  state_->Open(bundle).marks[std::move(name)] = std::move(mark);
}

void Package::Add(Document document) {
  // Only a document with the same bundle, kind and name is replaced. The new one goes to the end,
  // which makes it the newest for FindDocument.
  std::erase_if(state_->documents, [&](const StoredDocument& stored) {
    const Document& old = stored.document;
    return old.bundle == document.bundle && old.kind == document.kind && old.name == document.name;
  });
  // The file stays empty, so Read returns the text that was passed in.
  state_->documents.push_back({std::move(document)});
}

}  // namespace kk
