/*
 * Wipes fog off a sprite with the finger brush and checks the painted pixels, the counters and the
 * materials that show them. The fixture loads a Pane that is wiped with pointer strokes and a Dog
 * that is filled directly. Strokes go through the camera from world to screen, so the scene's
 * positions and sizes decide what they hit.
 */
#include "engine/paint/paintable.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace kk {
namespace {

class PaintTest : public test::SceneTest {
 protected:
  // The fog is translucent, and is the right half of a texture whose left half is empty.
  PaintTest() {
    auto pixels = std::make_shared<Bitmap>(Bitmap{160, 80});
    // i / 4 is the pixel and its remainder by 160 the column. Columns 0 to 79 stay empty; from 80
    // on, all four channels are 100, which is premultiplied white at partial alpha.
    for (int i = 0; i < 160 * 80 * 4; ++i) pixels->pixels.push_back(i / 4 % 160 < 80 ? 0 : 100);
    const auto texture = std::make_shared<Texture>(Texture{160, 80, [=] { return pixels; }});
    // The sprite uses the right half of the texture and is 2 by 2 units in size. At scale 2 and
    // position (0, 1) the Pane covers x from -2 to 2 and y from -1 to 3.
    world.package().Add("common", std::make_shared<const SpriteData>(SpriteData{
                                      "Fog", texture, {0.5f, 0, 0.5f, 1}, {-1, -1, 2, 2}}));
    Load(R"(
objects:
  Camera: {z: -10, Camera: {}, FingerBrush: {radius: 0.5, hardness: 0.5}}
  Pane:
    position: [0, 1]
    scale: 2
    sprite: Fog
    PaintableModel: {}
    PaintableTexture: {maxSize: 64}
    ChannelCounter: {}
  Dog: {sprite: Fog, PaintableTexture: {group: 1}, MaterialCloner: {}, ChannelCounter: {}})");
    counter = Find<ChannelCounter>("Pane");
  }

  float Ratio() const { return ChannelCounter::CombinedRatio({counter}); }

  // Across the whole pane in one frame.
  void Wipe(float y) {
    // The stroke starts and ends half a unit outside the Pane, so its ends do not show in the
    // count.
    PressScreen(Camera::Main()->WorldToScreen(Vec2(-2.5f, y)));
    MoveScreen(Camera::Main()->WorldToScreen(Vec2(2.5f, y)));
    Release();
  }

  Ref<ChannelCounter> counter;
};

TEST_F(PaintTest, AWipedPaneCountsDownToZero) {
  // The sprite's 80 by 80 pixels are reduced to the maximum of 64. All of them count, so the empty
  // half of the texture has been left out.
  EXPECT_EQ(counter->Total(), 64 * 64);
  EXPECT_EQ(Ratio(), 1);
  Wipe(2);
  // A stroke counts as clearing 0.75 of the 4 units of height, between the hard core and the full
  // width of 1, which leaves about 0.81.
  EXPECT_NEAR(Ratio(), 1 - 0.75f / 4, 0.02f);
  for (const Vec2& point : counter->RemainingPoints()) ASSERT_GT(std::abs(point.y - 2), 0.3f);

  const auto once = Find<PaintableTexture>("Pane")->Pixels().pixels;
  // The soft edge of the brush leaves pixels that are neither untouched at 100 nor empty.
  EXPECT_THAT(once, ::testing::Contains(::testing::AllOf(::testing::Gt(20), ::testing::Lt(80))));

  // Strokes half a unit apart overlap, so no strip is left between them.
  for (float y = -1; y <= 3; y += 0.5f) Wipe(y);
  EXPECT_EQ(Ratio(), 0);
  // Dog lies under some of the same strokes but loses nothing.
  EXPECT_EQ(ChannelCounter::CombinedRatio({Find<ChannelCounter>("Dog")}), 1);
}

TEST_F(PaintTest, NothingIsWipedInAPause) {
  Time::SetScale(0);
  Wipe(1);
  EXPECT_EQ(Ratio(), 1);
}

TEST_F(PaintTest, FillsThatAddUpToOneClearWhatIsDrawn) {
  const auto textures = Find<PaintableModel>("Pane")->FindTextures(0);
  ASSERT_EQ(textures.size(), 1u);
  // The opacities add up. If each fill took a third of what was left, about 30 of 100 would
  // remain.
  for (int i = 0; i < 3; ++i) textures[0]->Fill({.opacity = 1.f / 3});
  const auto drawn = Find<SpriteRenderer>("Pane")->material.texture;
  EXPECT_THAT(drawn->pixels()->pixels, ::testing::Each(0));
  // A raised revision marks the pixels as changed since the texture was made.
  EXPECT_GT(drawn->revision, 0u);
}

TEST_F(PaintTest, ACloneReceivesThePaintInPlaceOfTheRenderer) {
  Find<PaintableTexture>("Dog")->Fill({PaintBlend::AlphaBlend, colors::kRed});
  EXPECT_EQ(Find<SpriteRenderer>("Dog")->material.texture, nullptr);
  const auto& pixels = Find<MaterialCloner>("Dog")->Current().texture->pixels()->pixels;
  // Red takes over the colour but keeps the fog's alpha of 100, so the premultiplied red is 100
  // too.
  EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 4),
              ::testing::ElementsAre(100, 0, 0, 100));
}

}  // namespace
}  // namespace kk
