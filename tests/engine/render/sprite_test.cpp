/*
 * Loads small scenes written as YAML text, draws them and compares single pixels, read back as hex
 * colour strings, with the expected colours. Show loads and draws, so pixels can be read right
 * after it; a later change to a component or material needs a Draw first. Some tests compare the
 * draw lists of BuildFrame instead of pixels. The last two follow how many bytes of textures the
 * painter holds while materials are given new ones.
 */
#include "engine/render/draw_order.h"
#include "engine/render/picture_test.h"
#include "engine/render/sprite_renderer.h"

namespace kk {
namespace {

using SpriteTest = test::PictureTest;

// The cases rise through the sorting rules: on equal terms the later object wins, a lower z beats
// that, a higher order beats z, and a sorting layer beats order. In the last two, B's order of 9
// counts only inside its own group: outside, the group's order is compared, 0 against A's 1 and
// then 1 against A's 2.
TEST_F(SpriteTest, TheTopOneIsSeenAndPicked) {
  // In each case A is red and wins.
  const char* cases[] = {
      "\n  B: {use: b}\n  A: {use: a}",
      "\n  A: {use: a, z: -1}\n  B: {use: b}",
      "\n  A: {use: a, order: 1, z: 1}\n  B: {use: b}",
      "\n  A: {use: a, SpriteRenderer: {sortingLayer: Foreground}}\n  B: {use: b, order: 9}",
      "\n  A: {use: a, order: 1}\n  G: {SortingGroup: {}, children: {B: {use: b, order: 9}}}",
      ("\n  G: {SortingGroup: {}, children: {A: {use: a, order: 2},"
       " H: {SortingGroup: {sortingOrder: 1}, children: {B: {use: b, order: 9}}}}}"),
  };
  // The copy into a std::string is what lets the literal be joined with + below.
  for (const std::string objects : cases) {
    Show(objects + "\ntemplates: {a: {sprite: white, color: ff0000}, b: {sprite: white}}");
    EXPECT_EQ(At(0, 0), "ff0000") << objects;
    EXPECT_TRUE(DrawOrderOf(Find("A")) > DrawOrderOf(Find("B"))) << objects;
  }
}

TEST_F(SpriteTest, BlendsAddsAndFlips) {
  Show(R"(
  Blue: {sprite: white, color: 0000ff, scale: [4, 1]}
  Half: {sprite: disc, color: ff000080, at: [-2, 0]}
  Glow: {sprite: white, color: ff000080, at: [2, 0], SpriteRenderer: {material: {shader: Additive}}}
  Plain: {sprite: flag, at: [-2, 4]}
  Flipped: {sprite: flag, at: [2, 4], SpriteRenderer: {flipX: true, flipY: true}})");
  // Red at alpha 80 hides half of the blue when blended, giving 800080, but leaves it whole when
  // added, giving 8000ff. The point (-2.9, 0.9) is about 1.27 from the disc's centre, in the
  // corner that the disc leaves open.
  EXPECT_EQ(At(-2, 0), "800080");
  EXPECT_EQ(At(-2.9f, 0.9f), "0000ff");
  EXPECT_EQ(At(2, 0), "8000ff");
  EXPECT_EQ(At(-2.5f, 4.5f), "ffff00");
  // Flipped both ways, the upper left quarter shows what the plain flag has at its lower right.
  EXPECT_EQ(At(1.5f, 4.5f), "0000ff");
}

TEST_F(SpriteTest, SlicingKeepsTheBorderAndTilingRepeats) {
  AddPicture("frame", [](Vec2 p) {
    return std::max(std::abs(p.x), std::abs(p.y)) > 0.5f ? colors::kRed : colors::kGreen;
  })->border = Vec4(0.6f);
  Show(R"(
  Sliced: {sprite: frame, at: [0, 4], SpriteRenderer: {drawMode: Sliced, size: [8, 4]}}
  Tiled: {sprite: flag, SpriteRenderer: {drawMode: Tiled, size: [5, 2]}})");
  // The sliced sprite spans x -4 to 4 and y 2 to 6. This point is 0.3 from the right edge, inside
  // the 0.6 border. The next is 0.7 from both edges and so green; stretching the whole picture
  // would put it at 3.3 / 4 = 0.825 of the half width, which is red.
  EXPECT_EQ(At(3.7f, 4), "ff0000");
  EXPECT_EQ(At(3.3f, 5.3f), "00ff00");
  std::string row;
  // Tiles are 2 wide and begin at the left edge, -2.5, so the third is cut off at 2.5 and x = 3
  // shows the background.
  for (const float x : {-2, -1, 0, 1, 2, 3}) row += At(x, -0.5f) + " ";
  EXPECT_EQ(row, "ff0000 0000ff ff0000 0000ff ff0000 000000 ");
  EXPECT_EQ(Find<Renderer>("Sliced")->Bounds(), (Rect{-4, 2, 8, 4}));
}

TEST_F(SpriteTest, AShrunkPatternBlendsInsteadOfFlickering) {
  AddPicture(
      "stripes", [](Vec2 p) { return Repeat(p.x * 40, 4) < 2 ? colors::kWhite : colors::kBlack; },
      80);
  Show("\n  A: {sprite: stripes, scale: 0.45}");
  // Stripes of equal width average to about half of 255. A brighter pixel would mean that single
  // stripes were picked instead of blended.
  EXPECT_GT(CountRed(120, 135), 300);
  EXPECT_EQ(CountRed(136, 255), 0);
}

TEST_F(SpriteTest, MasksActOnTheirRangeAndGroup) {
  Show(R"(
  Left: {at: [-3, 0], SpriteMask: {sprite: disc}}
  Middle:
    SpriteMask: {sprite: disc, isCustomRangeActive: true, backSortingOrder: 1, frontSortingOrder: 2}
  Group: {at: [3, 0], SortingGroup: {}, SpriteMask: {sprite: disc}}
  Sheet: {sprite: white, scale: 5, order: 2, SpriteRenderer: {maskInteraction: VisibleInsideMask}})");
  // Gives one digit each for the left mask, the middle mask, the group's mask and a spot without a
  // mask: f where the sheet shows, 0 where it doesn't. The substr makes the first a string, so
  // that the characters after it are appended and not added up as numbers.
  const auto seen = [&] {
    Draw();
    return At(-3, 0).substr(0, 1) + At(0, 0)[0] + At(3, 0)[0] + At(0, 3)[0];
  };
  const auto sheet = Find<SpriteRenderer>("Sheet");
  EXPECT_EQ(seen(), "ff00");
  sheet->sortingOrder = 1;
  // The back end of a mask's range is exclusive: order 1 is outside a range from 1 to 2, while
  // order 2 was inside.
  EXPECT_EQ(seen(), "f000");
  sheet->maskInteraction = MaskInteraction::VisibleOutsideMask;
  EXPECT_EQ(seen(), "0fff");
  sheet->object()->SetParent(Find("Group"));
  // Inside the group only the group's own mask acts, so the sheet now shows through at the left
  // one. SetParent keeps the world placement, so the sheet still covers the four points.
  EXPECT_EQ(seen(), "0f0f");
}

// The mask is made for the renderer out of view, which then draws nothing. What follows it must
// not take the mask's shape into its own batch.
TEST_F(SpriteTest, AMaskedRendererOutOfViewLeavesTheNextOneWhole) {
  Show(R"(
  Mask: {at: [-2, 4], SpriteMask: {sprite: disc}}
  A: {sprite: white, at: [-2, -4]}
  Away: {sprite: white, at: [40, 0], order: 1, SpriteRenderer: {maskInteraction: VisibleInsideMask}}
  B: {sprite: white, color: ff0000, at: [2, -4], order: 2})");
  EXPECT_EQ(At(-2, -4), "ffffff");
  EXPECT_EQ(At(-2, 4), "000000");
  EXPECT_EQ(At(2, -4), "ff0000");
}

TEST_F(SpriteTest, MaterialValuesCutAndShine) {
  Show("\n  Bar: {sprite: white, color: ff0000, scale: 4, SpriteRenderer: {material: [Fill]}}");
  // This must be a reference: the values set below have to reach the renderer's own material.
  Material& material = Find<Renderer>("Bar")->material;
  material.SetFloat("_ClipUvUp", 0.25f);
  Draw();
  // The bar spans -4 to 4, so 0.25 of its 8 units keeps what lies below y = -2. Turned by 90
  // degrees, the same cut keeps what lies right of x = 2.
  EXPECT_EQ(At(0, -2.2f) + At(0, -1.8f), "ff0000000000");
  material.SetFloat("_Rotation", 90);
  Draw();
  EXPECT_EQ(At(2.2f, 0) + At(1.8f, 0), "ff0000000000");

  material.shader = Shader::Shine;
  material.SetFloat("_ShineLocation", 0.5f);
  Draw();
  EXPECT_EQ(At(0, 0) + At(3, 0), "ffc0c0ff0000");
  // A name that the current shader doesn't have is an error, not a value silently stored.
  EXPECT_THROW(material.SetFloat("_Shine", 1), Error);
}

TEST_F(SpriteTest, AFrameDiffersOnlyWhenThePictureDoes) {
  const auto bitmap = std::make_shared<Bitmap>(Bitmap{1, 1, {255, 0, 0, 255}});
  const auto texture = std::make_shared<Texture>(Texture{1, 1, [=] { return bitmap; }});
  Show("\n  A: {sprite: disc}\n  Label: {at: [0, 4], TextRenderer: {text: Still}}");
  Find<Renderer>("A")->material.texture = texture;
  Draw();
  const DrawList before = BuildFrame(kWidth, kHeight);
  // Time moves on but nothing in view changes, so the lists must be equal.
  Step();
  EXPECT_TRUE(BuildFrame(kWidth, kHeight) == before);

  bitmap->pixels = {0, 255, 0, 255};
  // The pixels were changed in place behind the same pointers; the higher revision marks the
  // content as new.
  ++texture->revision;
  EXPECT_FALSE(BuildFrame(kWidth, kHeight) == before);
  Draw();
  EXPECT_EQ(At(0, 0), "00ff00");
}

TEST_F(SpriteTest, TexturesThatAreNoLongerDrawnDoNotPileUp) {
  constexpr int kSide = 1024, kBytes = kSide * kSide * 4;
  const auto big = [] {
    return std::make_shared<Bitmap>(Bitmap{kSide, kSide, std::vector<uint8_t>(kBytes)});
  };
  Show("\n  A: {sprite: white}");
  // The sprite's own texture stays, as long as it is under the budget for idle ones.
  const size_t before = painter.TextureBytes();
  // Holding the textures here keeps them alive, so memory can stay low only if the painter drops
  // those it no longer draws: 16 of 4 MiB would be 64 MiB, and the limit is 40.
  std::vector<std::shared_ptr<Texture>> kept;
  for (int level = 0; level < 16; ++level) {
    Find<Renderer>("A")->material.texture = kept.emplace_back(new Texture{kSide, kSide, big});
    Draw();
  }
  EXPECT_LT(painter.TextureBytes(), 10u * kBytes);

  kept.clear();
  Destroy(Find("A"));
  // Destroy takes effect during a step, and until then A's material still holds the last texture.
  Step();
  Draw();
  EXPECT_EQ(painter.TextureBytes(), before);
}

TEST_F(SpriteTest, ANewSetOfTexturesIsNotUploadedBesideTheOld) {
  constexpr int kSide = 1024, kBytes = kSide * kSide * 4, kCount = 4;
  size_t mostHeld = 0;
  const auto big = [&] {
    // The loader runs while a texture is being prepared for drawing, so this samples the memory
    // held just before each upload.
    mostHeld = std::max(mostHeld, painter.TextureBytes());
    return std::make_shared<Bitmap>(Bitmap{kSide, kSide, std::vector<uint8_t>(kBytes)});
  };
  Show("\n  A$(i): {each: [{i: 0}, {i: 1}, {i: 2}, {i: 3}], sprite: white}");
  std::vector<std::shared_ptr<Texture>> kept;
  const auto drawNewSet = [&] {
    for (int i = 0; i < kCount; ++i) {
      Find<Renderer>(fmt::format("A{}", i))->material.texture =
          kept.emplace_back(new Texture{kSide, kSide, big});
    }
    // Starts the measurement again, so that the check at the end sees the second set only.
    mostHeld = 0;
    Draw();
  };
  drawNewSet();
  drawNewSet();
  // Beside the new set's first three, at most the idle budget's worth of the old one.
  EXPECT_LT(mostHeld, (kCount + 1) * kBytes * 4 / 3);
}

}  // namespace
}  // namespace kk
