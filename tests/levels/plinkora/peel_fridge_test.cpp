#include "levels/plinkora/peel_fridge/peel_fridge.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Plinkora::Levels::Lv34::ShineLevel;

class PeelFridge : public test::LevelTest {
 protected:
  Hand& Start(const std::string& scene) {
    Hand& hand = Play(scene);
    level = FindFirst<ShineLevel>();
    sheets = level->_meshFoldDragablesList;
    return hand;
  }
  // Takes a film by its turned-back corner and pulls it toward where it lets go; `share` of the
  // way that takes it off.
  static void Pull(Hand& hand, const MeshFoldDraggable& sheet, float share) {
    const Vec2 pin = sheet.meshFold->pinPointTransform->Position2D();
    const Vec2 letGo = sheet.meshFold->detachPointTransform->Position2D();
    hand.Press(sheet.meshFold->dragPointTransform->Position2D());
    hand.MoveTo(pin + (letGo - pin) * 2.6f * share);
  }
  // Pulls each film in small steps, and stops the moment the last one has come off.
  void PeelAll(Hand& hand) {
    for (const auto& sheet : sheets) {
      const Vec2 pin = sheet->meshFold->pinPointTransform->Position2D();
      const Vec2 letGo = sheet->meshFold->detachPointTransform->Position2D();
      hand.Press(sheet->meshFold->dragPointTransform->Position2D());
      for (float share = 0.5f; share < 3 && !sheet->IsDetached(); share += 0.02f)
        hand.MoveTo(pin + (letGo - pin) * share);
      ASSERT_TRUE(sheet->IsDetached());
      if (sheet != sheets.back()) hand.Release();
    }
  }
  float Shine() const { return level->refrigeratorRenderer->material.GetFloat("_ShineLocation"); }

  Ref<ShineLevel> level;
  std::vector<Ref<MeshFoldDraggable>> sheets;  // as at the start
};

TEST_F(PeelFridge, TheFilmsWaitTheirTurnOnlyOnTheWasher) {
  for (const auto& [scene, oneAtATime] : {std::pair{"Level35", false}, {"Level75", true}}) {
    Hand& hand = Start(scene);
    EXPECT_EQ(sheets.size(), oneAtATime ? 3u : 2u) << scene;
    Pull(hand, *sheets[0], 0.3f);
    ASSERT_TRUE(sheets[0]->IsDragging()) << scene;
    EXPECT_EQ(sheets[1]->IsPreventDrag.Value(), oneAtATime) << scene;
    hand.Release();
    EXPECT_FALSE(sheets[1]->IsPreventDrag.Value()) << scene;

    Pull(hand, *sheets[1], 1);
    ASSERT_TRUE(sheets[1]->IsDetached()) << scene;
    EXPECT_FALSE(sheets[0]->IsPreventDrag.Value()) << scene;
    hand.Release();
    const Vec2 range = level->randomPitchSfxDetached;
    EXPECT_GE(level->audioSource->pitch, range.x) << scene;
    EXPECT_LE(level->audioSource->pitch, range.y) << scene;

    sheets[1]->onDetached(sheets[1]);  // a second time counts for nothing
    EXPECT_EQ(level->_meshFoldDragablesList.size(), sheets.size() - 1) << scene;
  }
}

// The shine starts its delay and a tenth after the last film, sweeps across, and the level ends
// its own delay after the shine began.
TEST_F(PeelFridge, TheShineFollowsTheLastFilmAndTheEndFollowsTheShine) {
  Hand& hand = Start("Level35");
  EXPECT_EQ(Shine(), level->rangeShiningLocation.x);
  PeelAll(hand);
  hand.Wait(level->delayShining + 0.1f - 0.05f);
  EXPECT_FALSE(level->vfxShining->IsPlaying());
  EXPECT_EQ(Shine(), level->rangeShiningLocation.x);
  hand.Wait(0.1f);
  EXPECT_TRUE(level->vfxShining->IsPlaying());
  EXPECT_EQ(level->audioSource->pitch, 1);
  EXPECT_GT(Shine(), level->rangeShiningLocation.x);
  hand.Wait(level->durationShining);
  EXPECT_EQ(Shine(), level->rangeShiningLocation.y);
  EXPECT_FALSE(level->isEndingGame);
  hand.Wait(level->delayEndGame - level->durationShining);
  EXPECT_TRUE(level->isEndingGame);
}

}  // namespace
}  // namespace kk
