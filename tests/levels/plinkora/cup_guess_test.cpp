#include "levels/plinkora/cup_guess/cup_guess.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::GuessCup {
namespace {

using Round = LevelGuessCup::RoundPlayConfig;

class GuessCup : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level78");
    level = Find<LevelGuessCup>("Stage");
    return hand;
  }
  Ref<LevelGuessCup> level;
};

// The boundary holds the most rows and the most cups of any round, the last one included.
TEST_F(GuessCup, TheBoundaryHoldsTheLargestRound) {
  Start();
  struct Case {
    std::vector<Round> rounds;
    Round last;
    Vec2 size;
  };
  const Case cases[] = {
      {{{{3}}, {{2, 2}}}, {}, {7, 7.5f}},
      {{{{3}}}, {{1, 4, 1}}, {(4 + 3 + 2) * 1.f, (3 + 2 + 2) * 1.5f}},  // the last is widest
      {{{{1}}}, {}, {3, 4.5f}},
  };
  level->cupSize = {1, 1};
  level->spacing = {1, 1};
  level->margin = {1, 1};
  level->extrudedBoundarySizeScale = {1, 1.5f};
  for (const Case& c : cases) {
    level->roundPlayConfigs = c.rounds;
    level->lastRoundConfig = c.last;
    const Vec2 size = level->BoundarySize();
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.size.x;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.size.y;
  }
}

// Rows are centred on the offset, row 0 lowest, and the depth follows the height.
TEST_F(GuessCup, RowsAreCentredOnTheOffset) {
  Start();
  level->cupSize = {2, 3};
  level->spacing = {1, 0.5f};
  level->positionOffset = {0.5f, -1};
  const Vec3 lone = level->CupPosition(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(lone.x, 0.5f);
  EXPECT_FLOAT_EQ(lone.y, -1);
  EXPECT_FLOAT_EQ(lone.z, -1);

  const Vec3 left = level->CupPosition(1, 0, 2, 2);  // a top row of two over a lower one
  const Vec3 right = level->CupPosition(1, 1, 2, 2);
  EXPECT_FLOAT_EQ(left.x, 0.5f - 1.5f);
  EXPECT_FLOAT_EQ(right.x, 0.5f + 1.5f);
  EXPECT_FLOAT_EQ(left.y, -1 + 1.75f);
  EXPECT_FLOAT_EQ(level->CupPosition(0, 0, 3, 2).y, -1 - 1.75f);
  EXPECT_FLOAT_EQ(left.z, left.y);
}

// At the start the camera frames the boundary and round 0's cups stand in a row, inert.
TEST_F(GuessCup, TheFirstRoundIsLaidOutAndItsCupsIgnorePresses) {
  Hand& hand = Start();
  const Vec2 size = level->BoundarySize();
  const Vec3 scale = level->boundaryQuad->LocalScale();
  EXPECT_FLOAT_EQ(scale.x, size.x);
  EXPECT_FLOAT_EQ(scale.y, size.y);
  const Ref<Camera> camera = Camera::Main();
  EXPECT_GE(camera->orthographicSize * 2 * camera->Aspect() + 1e-4f, size.x);
  EXPECT_GE(camera->orthographicSize * 2 + 1e-4f, size.y);

  ASSERT_EQ(level->cupEachRows.size(), level->roundPlayConfigs[0].numCupEachRow.size());
  const auto& row = level->cupEachRows[0];
  ASSERT_EQ(static_cast<int>(row.size()), level->roundPlayConfigs[0].numCupEachRow[0]);
  int selected = 0;
  for (size_t j = 0; j < row.size(); ++j) {
    const Ref<CupToGuess> cup = row[j];
    EXPECT_TRUE(cup->object()->IsActive()) << j;
    EXPECT_FALSE(cup->IsInteractable()) << j;
    EXPECT_EQ(cup->spriteRenderer->color, cup->colorNotInteractable) << j;
    const Vec3 at = level->CupPosition(0, static_cast<int>(j), static_cast<int>(row.size()), 1);
    EXPECT_FLOAT_EQ(cup->object()->Position().x, at.x) << j;
    EXPECT_FLOAT_EQ(cup->object()->Position().y, at.y) << j;
    cup->onSelect.Add([&selected](Ref<CupToGuess>) { ++selected; });
  }
  for (const Ref<CupToGuess> cup : row) {
    ASSERT_TRUE(hand.Tap(cup));
    EXPECT_EQ(cup->spriteRenderer->color, cup->colorNotInteractable);
  }
  EXPECT_EQ(selected, 0);
  hand.Wait(2);
  EXPECT_FALSE(IsEnding());
}

// Made interactable, a cup flashes at a press, raises its event and fades back to white.
TEST_F(GuessCup, AnInteractableCupFlashesAndReportsItsPress) {
  Hand& hand = Start();
  const Ref<CupToGuess> cup = level->cupEachRows[0][1];
  Ref<CupToGuess> selected;
  cup->onSelect.Add([&selected](Ref<CupToGuess> which) { selected = which; });
  cup->SetInteractable(true);
  EXPECT_EQ(cup->spriteRenderer->color, cup->colorInteractable);
  ASSERT_TRUE(hand.Grab(cup));
  EXPECT_EQ(selected, cup);
  EXPECT_LT(cup->spriteRenderer->color.g, 0.9f);
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_EQ(cup->spriteRenderer->color, colors::kWhite);
}

}  // namespace
}  // namespace kk::Plinkora::Levels::GuessCup
