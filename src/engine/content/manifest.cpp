/*
 * Turns package indexes and bundle manifests into JSON text and back. Text() converts the members
 * and stamps a format number on the result. Parse() tests that number, converts the members, and
 * then checks what the conversion cannot: paths, texture sizes and references between entries.
 * Code that uses a parsed result relies on those checks.
 */
#include "engine/content/manifest.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/content/json_numbers.h"

namespace {

using Json = nlohmann::json;

// A number too large for a float would otherwise arrive as infinity.
template <size_t N>
std::array<float, N> Numbers(const Json& json) {
  // The library throws if the list has fewer than N numbers, and FromText reports that as a
  // failure.
  const auto numbers = json.get<std::array<float, N>>();
  for (float number : numbers) {
    if (!std::isfinite(number)) kk::Fail("a number is out of range");
  }
  return numbers;
}

}  // namespace

// Stores a vector as a plain list, so Vec2(1, 2) becomes [1,2]. The library would look for free
// conversion functions in glm's namespace, not in this one, so its serializer is specialised
// instead.
template <int N>
struct nlohmann::adl_serializer<glm::vec<N, float>> {
  static void to_json(Json& json, const glm::vec<N, float>& vector) {
    for (int i = 0; i < N; ++i) json.push_back(vector[i]);
  }
  static void from_json(const Json& json, glm::vec<N, float>& vector) {
    const auto numbers = Numbers<N>(json);
    for (int i = 0; i < N; ++i) vector[i] = numbers[i];
  }
};

namespace kk {

static void to_json(Json& json, const Rect& rect) {
  json = {rect.x, rect.y, rect.width, rect.height};
}

static void from_json(const Json& json, Rect& rect) {
  const auto [x, y, width, height] = Numbers<4>(json);
  // Both a sprite's rectangles and a mark's bounds pass through here, so none of them can arrive
  // with a negative size.
  if (width < 0 || height < 0) Fail("a rectangle has a negative size");
  rect = {x, y, width, height};
}

// These macros use the members' names as keys, and reading throws if one is missing. SpriteData
// leaves out its name, which is the key in the manifest, and its texture, a pointer that is
// attached when the bundle is loaded.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PackageIndex::DocumentEntry, name, kind, bundle, source)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PackageIndex, bundles, documents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SpriteData, uv, bounds, drawnAt, border, outline, opaque)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mark, bounds, points)
static void to_json(Json& json, const Manifest::TextureEntry& texture) {
  json = {{"width", texture.width}, {"height", texture.height}, {"repeats", texture.repeats}};
}

// Written by hand so that the sizes go through WholeNumber: a width of 12.5 is refused rather than
// cut to 12.
static void from_json(const Json& json, Manifest::TextureEntry& texture) {
  texture.width = WholeNumber<int>(json.at("width"));
  texture.height = WholeNumber<int>(json.at("height"));
  json.at("repeats").get_to(texture.repeats);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Manifest::SpriteEntry, texture, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Manifest::ClipEntry, file, length)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Manifest, textures, sprites, marks, clips, files)

namespace {

constexpr int kFormat = 1;

template <class T>
T FromText(std::string_view text) {
  try {
    const Json json = Json::parse(text);
    // Tested before the conversion, so that a file of another format is reported as such and not
    // as a missing member.
    if (json.at("format") != kFormat) Fail("it was baked for another version of the game");
    return json.get<T>();
  } catch (const Json::exception& error) {
    Fail("{}", error.what());
  }
}

std::string ToText(Json json) {
  // The number sits beside the members at the top level, where the conversion back ignores it.
  json["format"] = kFormat;
  return json.dump();
}

void CheckPath(const std::string& path) {
  if (!StaysInside(path)) Fail("'{}' is not a path inside the package", path);
}

}  // namespace

std::string PackageIndex::DocumentEntry::File() const {
  // Bundle "forest", name "intro" and kind "level" give "forest/documents/intro.level.yaml".
  return fmt::format("{}/documents/{}.{}.yaml", bundle, name, kind);
}

PackageIndex PackageIndex::Parse(std::string_view text) {
  auto index = FromText<PackageIndex>(text);
  for (const auto& bundle : index.bundles) CheckPath(bundle);
  for (const auto& document : index.documents) {
    // Checking the joined path covers bundle, name and kind at once: a name of "../x" puts a ".."
    // step into it.
    CheckPath(document.File());
    // Mounting clears older documents by the bundles that the index lists, so a document of an
    // unlisted bundle would escape that.
    if (std::ranges::count(index.bundles, document.bundle) == 0) {
      Fail("document '{}' is in no bundle of the package", document.name);
    }
  }
  return index;
}

std::string PackageIndex::Text() const { return ToText(*this); }

Manifest Manifest::Parse(std::string_view text) {
  auto manifest = FromText<Manifest>(text);
  for (const auto& [path, texture] : manifest.textures) {
    CheckPath(path);
    CheckTextureSize(texture.width, texture.height);
  }
  for (const auto& [name, sprite] : manifest.sprites) {
    // Loading a bundle looks this key up without a test of its own.
    if (!manifest.textures.contains(sprite.texture)) Fail("sprite '{}' has no texture", name);
    const Rect& uv = sprite.data.uv;
    // Adding an offset and a size as floats can land slightly above 1 for a sprite that touches
    // the texture's edge.
    constexpr float kOneWithRounding = 1.00001f;
    if (std::min(uv.x, uv.y) < 0 || std::max(uv.Max().x, uv.Max().y) > kOneWithRounding) {
      Fail("sprite '{}' lies outside its texture", name);
    }
    for (const auto& island : sprite.data.outline) {
      if (island.size() < 3) Fail("the outline of sprite '{}' is no polygon", name);
    }
  }
  for (const auto& [name, clip] : manifest.clips) {
    CheckPath(clip.file);
    // The length is read by the macro rather than by Numbers, so an infinite one has to be caught
    // here.
    if (!std::isfinite(clip.length) || clip.length <= 0) Fail("clip '{}' has no length", name);
  }
  for (const auto& [name, path] : manifest.files) CheckPath(path);
  return manifest;
}

std::string Manifest::Text() const { return ToText(*this); }

}  // namespace kk
