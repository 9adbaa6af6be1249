/*
 * Times the same moving discs drawn in two ways, through the engine's world, draw list and
 * painter, and through BareSprites. Both start from equal motions and advance by the same fixed
 * step, so their pictures should agree frame by frame. One picture of each is compared before any
 * timing, as figures for different pictures would mean nothing. Then the two take turns on one
 * surface, and the median frame time of each is returned.
 */
#include "playtest/sprites_benchmark.h"

#include <algorithm>
#include <chrono>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/image.h"
#include "engine/gpu/bare_sprites.h"
#include "engine/gpu/framebuffer.h"
#include "engine/gpu/offscreen_context.h"
#include "engine/gpu/painter.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace kk::playtest {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // A world unit is a pixel here.
constexpr int kFrames = 300;
constexpr float kFrameSeconds = 1.f / 60;
constexpr float kSpeed = 200;  // pixels a second, at most
constexpr Color kTint{0.96f, 0.51f, 0.44f, 0.6f};
constexpr double kSamePicture = 1;  // the mean difference of a channel, of 255

struct Motion {
  Vec2 Advance() {
    position += velocity * kFrameSeconds;
    // Only the velocity turns; the position may stay outside for one frame. From x = 1 at -200 a
    // second, a step of 3.33 leads to -2.33, and the next one back to 1. The overshoot is always
    // shorter than the step that caused it, so a disc cannot get stuck beyond an edge.
    if (position.x < 0 || position.x > kWidth) velocity.x = -velocity.x;
    if (position.y < 0 || position.y > kHeight) velocity.y = -velocity.y;
    return position;
  }

  Vec2 position, velocity;
};

class Mover : public Component {
 public:
  Motion motion;

 protected:
  void OnUpdate() override { object()->SetLocalPosition(motion.Advance()); }
};

template <class Shade>
Bitmap MakeBitmap(int width, int height, Shade shade) {
  CheckTextureSize(width, height);
  Bitmap bitmap{width, height};
  // Row by row, x running fastest: at a width of 540, i = 541 is the pixel (1, 1).
  for (int i = 0; i < width * height; ++i) {
    const Color c = shade(i % width, i / width);
    for (const float channel : {c.r, c.g, c.b, c.a}) bitmap.pixels.push_back(channel * 255);
  }
  return bitmap;
}

Sprite MakeSprite(const Bitmap& bitmap, bool opaque) {
  // The texture's function shares ownership of one copy of the bitmap, so it does not depend on
  // the caller's.
  const auto pixels = [copy = std::make_shared<const Bitmap>(bitmap)] { return copy; };
  return std::make_shared<SpriteData>(
      SpriteData{.texture = std::make_shared<Texture>(Texture{bitmap.width, bitmap.height, pixels}),
                 .uv = {0, 0, 1, 1},
                 .bounds = Rect::FromCenter({}, Vec2(bitmap.width, bitmap.height)),
                 .opaque = opaque});
}

void BuildScene(const Sprite& backdrop, const Sprite& disc, const std::vector<Motion>& motions) {
  const Vec2 size(kWidth, kHeight);
  const Ref<Object> eye = Object::Create("Camera"), ground = Object::Create("Backdrop");
  // The camera looks at the middle of the picture, so positions count from a corner, as Motion's
  // bounds do.
  eye->SetPosition(Vec3(size / 2.f, -10));
  eye->Add<Camera>()->SetFit(size);
  ground->SetPosition(size / 2.f);
  ground->Add<SpriteRenderer>()->sprite = backdrop;
  for (const Motion& motion : motions) {
    const Ref<Object> object = Object::Create("Disc");
    // Each Mover has its own copy of the motion. The bare contender advances the originals, and
    // neither disturbs the other.
    object->Add<Mover>()->motion = motion;
    const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
    renderer->sprite = disc;
    renderer->color = kTint;
  }
}

// A window where one can be opened, and else an offscreen picture of the same size.
class Surface {
 public:
  Surface() {
    try {
      // Waiting for the monitor would make fast frames appear to take as long as a refresh.
      window_.emplace("Sprites", Vec2(kWidth, kHeight)).StopWaitingForMonitor();
    } catch (const Error& error) {
      log::Info("Drawing offscreen: {}", error.what());
      offscreen_.emplace(kWidth, kHeight);
    }
  }

  bool IsWindow() const { return window_.has_value(); }

  void Show() {
    if (window_) window_->Present();
    gpu::Finish();
  }

 private:
  std::optional<Window> window_;
  std::optional<gpu::OffscreenContext> offscreen_;
};

// One way of drawing the frames, and how long each took.
class Contender {
 public:
  Contender(Surface& surface, std::function<void()> frame)
      : surface_(surface), frame_(std::move(frame)) {}

  void TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    frame_();
    surface_.Show();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds_.push_back(took.count());
  }

  // Reads the pixels without calling Show, since GL leaves the back buffer undefined after it is
  // presented. It still advances the contender by a frame, so both must be asked equally often.
  Bitmap NextPicture() const {
    frame_();
    return gpu::ReadPixels(kWidth, kHeight);
  }

  // Sorts the times in place and needs at least one. Of 300 it takes the element at 150, the upper
  // of the middle two; a few slow frames hardly move it.
  double Median() {
    std::ranges::sort(milliseconds_);
    return milliseconds_[milliseconds_.size() / 2];
  }

 private:
  Surface& surface_;
  std::function<void()> frame_;
  std::vector<double> milliseconds_;
};

// Both pictures must have the same size, as the index runs over the first one's pixels.
double MeanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.size();
}

}  // namespace

SpritesFigures RunSpritesBenchmark(int count, int pixels) {
  if (count < 1) Fail("the benchmark needs at least one disc");
  const Bitmap backdrop = MakeBitmap(kWidth, kHeight, [](int x, int y) {
    return (x / 30 + y / 30) % 2 ? Color{0.56f, 0.83f, 0.71f} : kDefaultBackground;
  });
  const Bitmap disc = MakeBitmap(pixels, pixels, [radius = pixels / 2.f](int x, int y) {
    // Measures from the pixel's centre, which gives an edge that fades over one pixel. For 10
    // pixels the radius is 5: pixel (9, 5) lies 4.53 from the middle and gets 0.47, while the
    // corner (0, 0) lies 6.36 away and gets 0.
    return colors::kWhite * Clamp01(radius - Length(Vec2(x, y) + 0.5f - radius));
  });
  Generator random;
  std::vector<Motion> motions(count);
  for (Motion& motion : motions) {
    motion = {{random.Value() * kWidth, random.Value() * kHeight},
              random.InsideUnitCircle() * kSpeed};
  }

  World world;
  Surface surface;
  BuildScene(MakeSprite(backdrop, true), MakeSprite(disc, false), motions);
  gpu::Painter painter;
  DrawList shown;
  Contender engine(surface, [&] {
    world.Step(kFrameSeconds, [&] {
      DrawList list = BuildFrame(kWidth, kHeight);
      if (list != shown) painter.Paint(list);
      shown = std::move(list);
    });
  });

  gpu::BareSprites sprites(backdrop, disc, kTint);
  std::vector<Vec2> centers(count);
  Contender bare(surface, [&] {
    // Advance changes the motions as it reads them, so each call of this function moves the discs
    // on by one frame.
    std::ranges::transform(motions, centers.begin(), &Motion::Advance);
    sprites.Paint(centers);
  });

  if (MeanDifference(engine.NextPicture(), bare.NextPicture()) > kSamePicture) {
    Fail("the engine and bare GL drew different pictures");
  }
  // Taking turns lets a slow spell of the machine fall on both contenders, and keeps their discs
  // in step.
  for (int frame = 0; frame < kFrames; ++frame) {
    engine.TimeFrame();
    bare.TimeFrame();
  }
  return {engine.Median(), bare.Median(), surface.IsWindow()};
}

}  // namespace kk::playtest
