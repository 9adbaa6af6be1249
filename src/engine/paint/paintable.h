// Sprites that can be painted on or wiped away. All of it happens in memory and needs no GL.
#pragma once

#include <memory>
#include <vector>

#include "engine/paint/painting.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kk {

using PaintGroup = int;  // A brush or a fill reaches the textures of one group.

// Gives the SpriteRenderer on its object a picture of its own, which starts as a copy of the
// sprite.
class PaintableTexture : public Component {
 public:
  PaintGroup group = 0;
  int maxSize = 512;  // pixels along the longer side

  // The stroke's points and radius are in world units here.
  void Stroke(PaintStroke stroke);
  void Fill(const PaintFill& fill);

  // These are there from its creation on. Painting raises the texture's revision.
  const Sprite& Source() const { return source_; }
  std::shared_ptr<const Texture> PaintedTexture() const { return texture_; }
  const Bitmap& Pixels() const;
  const Bitmap& OriginalPixels() const { return original_; }

  Vec2 PixelToWorld(Vec2 pixel) const;

 protected:
  void OnCreate() override;

 private:
  Mat4 PixelMatrix() const;  // from pixels to the world

  Sprite source_;
  Bitmap original_;
  std::shared_ptr<Bitmap> pixels_;
  std::shared_ptr<Texture> texture_;
};

// Stands for the paintable textures at and below its object.
class PaintableModel : public Component {
 public:
  std::vector<Ref<PaintableTexture>> FindTextures(PaintGroup group) const;
};

// Beside a PaintableTexture, it keeps the paint out of the renderer's own material and offers it in
// a clone, for whoever decides where that is drawn (see Skeleton::AddMaterialOverride).
class MaterialCloner : public Component {
 public:
  Sprite Source() const;
  Material Current() const;
};

// Paints wherever the pointer is held, except while the game is paused.
class FingerBrush : public Component {
 public:
  PaintGroup group = 0;
  float radius = 0.8f;  // world units
  float hardness = 0.6f;
  PaintBlend blend = PaintBlend::Subtractive;
  Color color;

 protected:
  void OnUpdate() override;
  void OnDisable() override { last_.reset(); }

 private:
  std::optional<Vec2> last_;  // in the world, while the pointer is down
};

// Counts the pixels of a texture that have not been wiped away. Pixels too faint to be noticed at
// the start never count.
class ChannelCounter : public Component {
 public:
  Ref<PaintableTexture> texture;  // the one on its own object when not set
  float threshold = 0.5f;         // the share of its first alpha at which a pixel is gone

  int Total() const;
  int Count() const;
  std::vector<Vec2> RemainingPoints() const;  // in the world, row by row from the top

  // All their counts over all their totals: 1 untouched, 0 wiped clean or with nothing to count.
  static float CombinedRatio(const std::vector<Ref<ChannelCounter>>& counters);

 private:
  struct Tally {
    std::shared_ptr<const Texture> texture;
    uint32_t revision = 0;
    int total = 0, count = 0;
  };

  const PaintableTexture& Counted() const { return texture ? *texture : *Get<PaintableTexture>(); }
  const Tally& Counts() const;

  mutable Tally tally_;
};

}  // namespace kk
