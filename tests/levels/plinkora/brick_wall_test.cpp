#include "levels/plinkora/brick_wall/brick_wall.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk::Plinkora::Levels::PlaceBrick {
namespace {

class BrickWall : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("SpecialLevel6");
    level = Find<LevelPlaceBrick>("/Stage");
    size = level->_bricks.front()->Size();
    pitch = level->Pitch(size);
    corner = level->brickContainer->Position2D();
    return hand;
  }
  // Puts a loose brick there and lets go of it at once, before it can turn in the hand.
  void LayAt(Ref<Brick> brick, Vec2 at, float angle = 0) {
    brick->dragable->isRotateToSpecificAngleOnDrag = false;
    const auto body = brick->dragable->Rb();
    body->SetRotation(angle);
    body->SetPosition(at);
    body->Stop();
    session().hand().TapAt(at);
  }

  Ref<LevelPlaceBrick> level;
  Vec2 size, pitch, corner;
};

TEST_F(BrickWall, TheBrickSizeAndPitchIncludeTheRoundingAndTheGaps) {
  Start();
  const auto brick = level->_bricks.front();
  brick->boxCollider->edgeRadius = 0.05f;
  EXPECT_NEAR(brick->Size().x, brick->boxCollider->Size().x + 0.1f, 1e-5f);
  EXPECT_NEAR(level->Pitch(size).y, size.y + level->spacing.y, 1e-5f);
  brick->boxCollider->edgeRadius = 0;
}

// Where a brick is let go, and at what angle, against the cell it is given.
TEST_F(BrickWall, OnlyABrickLyingFlatNearACellOfTheWallIsTaken) {
  Start();
  const float radius = level->satifyRadius, flat = level->satifyDeltaAngleAllow;
  const auto centre = [&](int row, int column) { return level->CellCentre(row, column, size); };
  EXPECT_EQ(centre(1, 0), corner + Vec2(pitch.x / 2, pitch.y));  // running bond

  const struct {
    Vec2 at;
    float angle;
    std::optional<Vec2> cell;
    float cellAngle = 0;
  } cases[] = {
      {centre(0, 0), 0, centre(0, 0)},
      {centre(2, 3) + Vec2(0.98f * radius, 0), flat - 1, centre(2, 3)},
      {centre(1, 2), 180, centre(1, 2), 180},
      {centre(1, 2), 180 + flat - 1, centre(1, 2), 180},
      {centre(1, 2), -(180 - flat + 1), centre(1, 2), 180},
      {centre(0, 1), 90, {}},
      {centre(0, 1), flat + 1, {}},
      {centre(0, 1) + Vec2(0, 1.02f * radius), 0, {}},  // close to the wall, not to a cell
      {centre(0, 0) + Vec2(-pitch.x, 0), 0, {}},        // left of the wall
      {centre(0, 3) + Vec2(pitch.x, 0), 0, {}},         // right of it
      {centre(0, 0) + Vec2(0, -pitch.y), 0, {}},        // below it
      {centre(2, 0) + Vec2(0, pitch.y), 0, {}},         // above it
  };
  for (const auto& each : cases) {
    const auto cell = level->CheckBrickSatify(each.at, each.angle, size);
    ASSERT_EQ(cell.has_value(), each.cell.has_value())
        << each.at.x << ", " << each.at.y << " at " << each.angle;
    if (!cell) continue;
    EXPECT_NEAR(Distance(cell->position, *each.cell), 0, 1e-4f);
    EXPECT_EQ(cell->angle, each.cellAngle);
  }
}

// Exactly halfway, in a wall whose numbers are exact, and with a radius that lets every spot in.
TEST_F(BrickWall, AHalfwayBrickGoesToTheEvenRowAndColumn) {
  Start();
  level->brickContainer->SetPosition(Vec2(-3, -4));
  level->spacing = {0.5f, 0.5f};
  level->satifyRadius = 10;
  const Vec2 brick{1.5f, 0.5f};  // so the pitch is 2 by 1
  const struct {
    Vec2 at;
    int row, column;
  } cases[] = {{{-3, -3.5f}, 0, 0}, {{-3, -2.5f}, 2, 0}, {{-2, -4}, 0, 0}, {{0, -4}, 0, 2},
               {{-3, -3}, 1, 0},    {{1, -3}, 1, 2}};  // row 1 is shifted by a whole unit
  for (const auto& each : cases) {
    const auto cell = level->CheckBrickSatify(each.at, 0, brick);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->position, level->CellCentre(each.row, each.column, brick))
        << each.at.x << ", " << each.at.y;
  }
}

TEST_F(BrickWall, ABrickLetGoOverACellSnapsRedAndOneElsewhereFalls) {
  Hand& hand = Start();
  const auto brick = level->_bricks.front();
  const auto body = brick->dragable->Rb();
  const Vec2 cell = level->CellCentre(1, 1, size);

  LayAt(brick, cell + Vec2(0.2f, 0.1f), 172);
  EXPECT_TRUE(brick->IsInSatifyPosition());
  EXPECT_TRUE(body->IsKinematic());
  hand.Wait(brick->durationTweenAnim + 0.1f);
  EXPECT_NEAR(Distance(body->Position(), cell), 0, 1e-3f);
  EXPECT_NEAR(std::abs(DeltaAngle(body->Rotation(), 180)), 0, 0.1f);
  EXPECT_EQ(brick->spriteBrick->color, brick->colorKinematic);
  EXPECT_FLOAT_EQ(brick->spriteBorder->color.a, 1);
  hand.Wait(1);
  EXPECT_NEAR(Distance(body->Position(), cell), 0, 1e-3f);  // it holds there

  // Taken out again, it is loose; let go over no cell, it falls.
  ASSERT_TRUE(hand.Grab(brick));
  EXPECT_FALSE(brick->IsInSatifyPosition());
  EXPECT_FALSE(body->IsKinematic());
  hand.MoveBy({0, level->satifyRadius + 0.4f});
  hand.Release();
  EXPECT_FALSE(brick->IsInSatifyPosition());
  const float y = body->Position().y;
  hand.Wait(0.3f);
  EXPECT_LT(body->Position().y, y - 0.1f);
  EXPECT_EQ(brick->spriteBrick->color, brick->colorDynamic);
  EXPECT_FLOAT_EQ(brick->spriteBorder->color.a, 0);
}

// The shifted row leaves a gap at the left end of the wall, on the narrowest screens about a brick
// long. One pushed in there is lifted out again.
TEST_F(BrickWall, ABrickInTheGapAtTheEndOfAShiftedRowIsNotWedged) {
  Hand& hand = Start();
  LayAt(level->_bricks[0], level->CellCentre(0, 0, size));
  LayAt(level->_bricks[1], level->CellCentre(1, 0, size));
  hand.Wait(0.5f);
  const auto loose = level->_bricks[2];
  const float gapX =
      (Camera::Main()->ViewRect().x + level->CellCentre(1, 0, size).x - pitch.x / 2) / 2;
  const auto body = loose->dragable->Rb();
  body->SetPosition({gapX, level->CellCentre(1, 0, size).y - 0.1f});
  hand.Press(loose);
  hand.MoveBy({0, -1});  // pressed down into it
  hand.Wait(0.5f);
  hand.Release();
  hand.Wait(1);
  const float y = body->Position().y;

  ASSERT_TRUE(hand.Grab(loose));
  hand.MoveBy({0, 2});
  hand.Wait(0.5f);
  EXPECT_GT(body->Position().y, y + 1.5f);
  hand.Release();
}

TEST_F(BrickWall, TheLastBrickTurnsTheWallWhiteAndBringsTheFriends) {
  Hand& hand = Start();
  for (const auto character : level->charactersEndGame) EXPECT_FALSE(character->IsActive());
  const Vec3 catAt = level->charactersEndGame.front()->Position();
  const auto& bricks = level->_bricks;
  std::vector<Vec2> cells;
  for (int row = 0; row < level->numBrickRow; ++row) {
    for (int column = 0; column < level->numBrickCol; ++column)
      cells.push_back(level->CellCentre(row, column, size));
  }
  ASSERT_EQ(cells.size(), bricks.size());
  for (size_t i = 0; i + 2 < bricks.size(); ++i) LayAt(bricks[i], cells[i]);
  hand.Wait(1);
  EXPECT_FALSE(IsEnding());
  EXPECT_FALSE(level->charactersEndGame.front()->IsActive());

  // The last two together: the second is still sliding in when the first completes the wall.
  for (size_t i = bricks.size() - 2; i < bricks.size(); ++i) LayAt(bricks[i], cells[i]);
  hand.Wait(bricks.back()->durationTweenAnim + 0.05f);
  for (const auto brick : bricks) {
    EXPECT_TRUE(brick->dragable->isPreventDrag.Value());
    EXPECT_TRUE(brick->dragable->Rb()->IsKinematic());
  }
  for (const auto character : level->charactersEndGame) EXPECT_TRUE(character->IsActive());
  hand.Wait(level->delayCharacterAppear.back() + level->durationAppearCharacter);
  EXPECT_NEAR(Distance(level->charactersEndGame.front()->Position(), catAt), 0, 1e-3f);
  EXPECT_EQ(bricks.front()->spriteBrick->color, bricks.front()->colorStatic);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndGame));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::PlaceBrick
