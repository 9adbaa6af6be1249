#include "utilities/painted_skeleton.h"

#include "engine/render/sprite_renderer.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

class PaintedSkeletonTest : public test::UtilitiesTest {};

// The skeleton's parts that show the painted sprite are drawn with the paint; the others keep
// their own look.
TEST_F(PaintedSkeletonTest, TheSkeletonIsDrawnWithThePaintedClone) {
  AddSprite("Coat");
  AddSprite("Eye");
  Stage(R"(
  Coat: {sprite: Coat, PaintableTexture: {maxSize: 8}, MaterialCloner: {}}
  Dog:
    Skeleton: {}
    OverrideSpineMaterialFromPaint3d: {skeletonRenderer: ., materialCloner: /Coat}
    children: {Body: {sprite: Coat}, Eye: {sprite: Eye}})");
  const auto coat = Find<PaintableTexture>("Coat");
  Step();
  EXPECT_NE(Find<SpriteRenderer>("Dog/Body")->material.texture, coat->PaintedTexture());

  Find<OverrideSpineMaterialFromPaint3d>("Dog")->SetUp();
  Step();
  EXPECT_EQ(Find<SpriteRenderer>("Dog/Body")->material.texture, coat->PaintedTexture());
  EXPECT_NE(Find<SpriteRenderer>("Dog/Eye")->material.texture, coat->PaintedTexture());
}

}  // namespace
}  // namespace kk
