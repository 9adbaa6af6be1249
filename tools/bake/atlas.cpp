/*
 * Turns sprite sources into texture files and a manifest that says where each sprite lies. The
 * sprites are cut out first, since the layout needs the sizes of their bitmaps; then the pages are
 * composed and written, and last the manifest takes over the measured data. All of it runs in the
 * cache's callback, so it is skipped when the same inputs have been baked before.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "bake/cutout.h"
#include "bake/parallel.h"
#include "bake/pixels.h"
#include "engine/content/file.h"
#include "engine/content/image.h"

namespace kk::bake {
namespace {

constexpr int kPageSize = 2048;  // the most that every OpenGL ES 3.0 device must take
constexpr int kLargestShared = 1024;
constexpr int kGutter = 4;  // around each shared sprite, so that filtering reads no neighbour

struct Page {
  struct Slot {
    size_t sprite;
    Texel corner;  // of its gutter
  };
  std::vector<Slot> slots;
  Texel size;
  int gutter = 0;
};

// Lays the sprites out on shelves, the tallest first.
void Pack(std::vector<size_t> shared, const std::vector<Cutout>& cutouts,
          std::vector<Page>& pages) {
  const auto sizeOf = [&](size_t sprite) { return SizeOf(cutouts[sprite].bitmap) + 2 * kGutter; };
  std::ranges::stable_sort(shared, std::greater(), [&](size_t sprite) { return sizeOf(sprite).y; });
  double area = 0;
  for (size_t sprite : shared) area += sizeOf(sprite).x * sizeOf(sprite).y;
  const int shelfWidth = std::min(kPageSize, static_cast<int>(1.3 * std::sqrt(area)));

  // Lies below the end of a page, so the first sprite opens a new one. It never joins a page that
  // LayOut made for a lone sprite, nor looks for the back of an empty list.
  Texel cursor(0, kPageSize);
  for (size_t sprite : shared) {
    const Texel size = sizeOf(sprite);
    // Four sprites of 92 by 92 texels take 100 by 100 with their gutters, so the shelf is 1.3 *
    // 200 = 260 wide. The third would reach 300, so it starts a shelf at y = 100, and the page
    // ends up 200 by 200.
    if (cursor.x > 0 && cursor.x + size.x > shelfWidth) cursor = {0, pages.back().size.y};
    if (cursor.y + size.y > kPageSize) {
      pages.push_back({.gutter = kGutter});
      cursor = {0, 0};
    }
    pages.back().slots.push_back({sprite, cursor});
    pages.back().size = glm::max(pages.back().size, cursor + size);
    cursor.x += size.x;
  }
}

std::vector<Page> LayOut(const std::vector<SpriteSource>& sources,
                         const std::vector<Cutout>& cutouts) {
  std::vector<Page> pages;
  std::vector<size_t> shared;
  for (size_t i = 0; i < sources.size(); ++i) {
    const Texel size = SizeOf(cutouts[i].bitmap);
    if (sources[i].tile || sources[i].icon || std::max(size.x, size.y) > kLargestShared) {
      pages.push_back({{{i, Texel(0)}}, size});
    } else {
      shared.push_back(i);
    }
  }
  Pack(std::move(shared), cutouts, pages);
  return pages;
}

Bitmap Compose(const Page& page, const std::vector<Cutout>& cutouts) {
  // No gutter marks a page that holds one sprite, whose bitmap is the whole texture.
  if (page.gutter == 0) return cutouts[page.slots[0].sprite].bitmap;
  Bitmap bitmap = ClearBitmap(page.size);
  for (const auto& [sprite, corner] : page.slots) {
    Paste(Extruded(cutouts[sprite].bitmap, page.gutter), bitmap, corner);
  }
  return bitmap;
}

Manifest MakeSprites(const std::vector<SpriteSource>& sources, const Workbench& bench) {
  std::vector<Cutout> cutouts(sources.size());
  ParallelFor(sources.size(), [&](size_t i) { cutouts[i] = CutOut(sources[i]); });
  const std::vector<Page> pages = LayOut(sources, cutouts);
  const auto fileOf = [&](size_t page) { return bench.FileName(fmt::format("-{}.texture", page)); };
  ParallelFor(pages.size(), [&](size_t i) {
    WriteFile(bench.folder / fileOf(i), EncodeTexture(Compose(pages[i], cutouts)));
  });

  Manifest manifest;
  for (size_t i = 0; i < pages.size(); ++i) {
    const Page& page = pages[i];
    for (const auto& [sprite, corner] : page.slots) {
      auto& [bitmap, data] = cutouts[sprite];
      // The gutter stays outside the sprite's area. On a page 200 wide, a 92-texel sprite with its
      // corner at x = 100 begins at 104, and its u runs from 0.52 to 0.98.
      const Texel begin = corner + page.gutter;
      data.uv = Rect::FromCorners(Vec2(begin) / Vec2(page.size),
                                  Vec2(begin + SizeOf(bitmap)) / Vec2(page.size));
      manifest.sprites[sources[sprite].name] = {fileOf(i), std::move(data)};
      manifest.textures[fileOf(i)] = {page.size.x, page.size.y, sources[sprite].tile.has_value()};
    }
  }
  return manifest;
}

}  // namespace

Product BakeSprites(const std::vector<SpriteSource>& sources, Cache& cache) {
  std::string inputs = "sprites";
  // The zero bytes mark where names and fingerprints end. Without them "ab" with "c" and "a" with
  // "bc" would give the same key.
  for (const SpriteSource& source : sources)
    inputs += '\0' + source.name + '\0' + source.Fingerprint();
  return cache.Get(inputs, [&](const Workbench& bench) { return MakeSprites(sources, bench); });
}

}  // namespace kk::bake
