/*
 * Peels the films in Level35 and Level75 and checks their order, the sound's pitch and the timing
 * of the finish. Detached films leave the level's list. After the last one a delay runs, the shine
 * sweeps over the material, and the level ends. The timing test reads these stages in sequence, so
 * its waits add up and depend on one another.
 */
#include "levels/plinkora/peel_fridge/peel_fridge.h"

#include "levels/plinkora/common/peeling.h"

namespace kk {
namespace {

using Plinkora::Levels::Lv34::ShineLevel;

class PeelFridge : public test::LevelTest {
 protected:
  Hand& Start(const std::string& scene) {
    Hand& hand = Play(scene);
    level = FindFirst<ShineLevel>();
    // Copied before peeling, since the level removes films from its own list.
    sheets = level->_meshFoldDragablesList;
    return hand;
  }
  float Shine() const { return level->refrigeratorRenderer->material.GetFloat("_ShineLocation"); }

  Ref<ShineLevel> level;
  std::vector<Ref<MeshFoldDraggable>> sheets;  // as at the start
};

TEST_F(PeelFridge, TheFilmsWaitTheirTurnOnlyOnTheWasher) {
  for (const auto& [scene, oneAtATime] : {std::pair{"Level35", false}, {"Level75", true}}) {
    SCOPED_TRACE(scene);
    Hand& hand = Start(scene);
    test::ExpectTurns(hand, sheets, oneAtATime);
    const Vec2 range = level->randomPitchSfxDetached;
    EXPECT_GE(level->audioSource->pitch, range.x);
    EXPECT_LE(level->audioSource->pitch, range.y);

    sheets[1]->onDetached(sheets[1]);  // a second time counts for nothing
    EXPECT_EQ(level->_meshFoldDragablesList.size(), sheets.size() - 1);
  }
}

// The shine starts its delay and a tenth after the last film, sweeps across, and the level ends
// its own delay after the shine began.
TEST_F(PeelFridge, TheShineFollowsTheLastFilmAndTheEndFollowsTheShine) {
  Hand& hand = Start("Level35");
  EXPECT_EQ(Shine(), level->rangeShiningLocation.x);
  for (const auto& sheet : sheets) {
    test::PeelUntilOff(hand, *sheet);
    ASSERT_TRUE(sheet->IsDetached());
    if (sheet != sheets.back()) hand.Release();
  }
  // Stops 0.05 s short of the shine's start; the next wait of 0.1 s lands 0.05 s after it.
  hand.Wait(level->delayShining + 0.1f - 0.05f);
  EXPECT_FALSE(level->vfxShining->IsPlaying());
  EXPECT_EQ(Shine(), level->rangeShiningLocation.x);
  hand.Wait(0.1f);
  EXPECT_TRUE(level->vfxShining->IsPlaying());
  // The random pitch of the detaching sound must not carry over into the shine.
  EXPECT_EQ(level->audioSource->pitch, 1);
  EXPECT_GT(Shine(), level->rangeShiningLocation.x);
  // Now 0.05 s past the end of the sweep, so the location must be exactly the end of its range.
  // The level is not yet ending, which needs delayEndGame to be longer than the sweep by more than
  // that margin.
  hand.Wait(level->durationShining);
  EXPECT_EQ(Shine(), level->rangeShiningLocation.y);
  EXPECT_FALSE(level->isEndingGame);
  hand.Wait(level->delayEndGame - level->durationShining);
  EXPECT_TRUE(level->isEndingGame);
}

}  // namespace
}  // namespace kk
