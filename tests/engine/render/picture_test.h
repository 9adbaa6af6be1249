#pragma once

#include <algorithm>
#include <functional>

#include "engine/gpu/offscreen_context.h"
#include "engine/gpu/painter.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "support/scene_test.h"

namespace kk::test {

// Draws scenes with the real driver. The view is 9 by 16 units around the origin.
class PictureTest : public SceneTest {
 protected:
  static constexpr int kWidth = 180, kHeight = 320;

  PictureTest() {
    AddPicture("white", [](Vec2) { return colors::kWhite; });
    // Red on the left and blue on the right, with green added in the top half.
    AddPicture("flag", [](Vec2 p) {
      return Color{1.f * (p.x < 0), 1.f * (p.y > 0), 1.f * (p.x > 0)};
    });
    AddPicture("disc", [](Vec2 p) { return Length(p) < 0.9f ? colors::kWhite : colors::kClear; });
  }

  // A sprite of 2 by 2 units around its pivot.
  std::shared_ptr<SpriteData> AddPicture(std::string name, const std::function<Color(Vec2)>& paint,
                                         int texels = 40) {
    auto bitmap = std::make_shared<Bitmap>(Bitmap{texels, texels});
    for (int i = 0; i < texels * texels; ++i) {
      const Color c =
          paint(Vec2(i % texels + 0.5f, texels - i / texels - 0.5f) * 2.f / Vec2(texels) - 1.f);
      for (const float channel : {c.r, c.g, c.b, 1.f})
        bitmap->pixels.push_back(channel * c.a * 255);
    }
    const auto texture = std::make_shared<Texture>(Texture{texels, texels, [=] { return bitmap; }});
    const auto sprite = std::make_shared<SpriteData>(
        SpriteData{std::move(name), texture, {0, 0, 1, 1}, {-1, -1, 2, 2}});
    world.package().Add("common", sprite);
    return sprite;
  }

  // Loads those objects beside a camera with a black background, and draws them.
  void Show(const std::string& objects) {
    Load("objects:\n  Eye: {at: [0, 0, -10], Camera: {fit: [9, 16], background: '000000'}}" +
         objects);
    Draw();
  }

  void Draw() {
    painter.Paint(BuildFrame(kWidth, kHeight));
    picture = context.ReadPixels();
  }

  // "rrggbb" at a point of the world. Channels are rounded to 00, 40, 80, c0 or ff.
  std::string At(float x, float y) const {
    const Vec3 viewport = Camera::Main()->WorldToViewport({x, y, 0});
    const int pixel = static_cast<int>((1 - viewport.y) * kHeight) * kWidth + viewport.x * kWidth;
    std::string hex;
    for (int channel = 0; channel < 3; ++channel) {
      hex += fmt::format("{:02x}",
                         std::min((picture.pixels.at(pixel * 4 + channel) + 32) / 64 * 64, 255));
    }
    return hex;
  }

  // How many pixels have a red channel in that range.
  int CountRed(int min, int max) const {
    int count = 0;
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      count += picture.pixels[i] >= min && picture.pixels[i] <= max;
    }
    return count;
  }

  gpu::OffscreenContext context{kWidth, kHeight};
  gpu::Painter painter;
  Bitmap picture;
};

}  // namespace kk::test
