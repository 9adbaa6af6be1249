#include "levels/tarrow/groceries/groceries.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level45 {
namespace {

class Groceries : public test::LevelTest {
 protected:
  static Ref<Level45> Level() { return Find<Level45>("/Stage"); }
  static Ref<Level45Item> Item(std::string_view name) {
    return Find<Level45Item>("/Stage/" + std::string(name));
  }
  static Level45CellConfig& Cell(int id) { return Level()->GetLevel45Cell(id)->level45CellConfig; }
  static Vec2 At(int id) { return Vec2(Cell(id).pos); }

  // Carries the grocery until it is over that spot, lets go, and lets it glide.
  static void Put(Hand& hand, std::string_view name, Vec2 where) {
    ASSERT_TRUE(hand.Grab(Item(name))) << name;
    hand.Carry(Item(name), where);
    hand.Release();
    hand.Wait(0.5f);
  }
  static void SlideDoor(Hand& hand, float by) {
    const auto door = Find("/Cupboard/door");
    hand.DragOnto(door, door->Position2D() + Vec2(by, 0));
    hand.Wait(0.2f);
  }
};

TEST_F(Groceries, AGroceryGoesIntoTheFirstFreeCellOfItsKindNearItOrBackWhereItWas) {
  Hand& hand = Play("Level45");
  const Vec3 start = Item("juice1")->object()->Position();

  Put(hand, "juice1", (At(0) + At(1)) / 2.f);  // within reach of both bottle cells
  EXPECT_EQ(Item("juice1")->cellID, 0) << "the one listed first";
  EXPECT_TRUE(Cell(0).status);
  EXPECT_EQ(Item("juice1")->object()->Position(), Cell(0).pos);

  Put(hand, "oil", At(1));
  EXPECT_EQ(Item("oil")->cellID, -1) << "a cell of another kind";
  EXPECT_FALSE(Cell(1).status);

  Put(hand, "milk1", At(6) + Vec2(0, 1.1f));
  EXPECT_EQ(Item("milk1")->cellID, -1) << "too far from the cell";

  // From one cell to another frees the first; onto an occupied one, it goes back to its own.
  Put(hand, "juice1", At(1));
  EXPECT_EQ(Item("juice1")->cellID, 1);
  EXPECT_FALSE(Cell(0).status);
  EXPECT_TRUE(Cell(1).status);
  SlideDoor(hand, 5.5f);
  Put(hand, "juice2", At(1));
  EXPECT_EQ(Item("juice2")->cellID, -1);
  EXPECT_NEAR(Item("juice2")->object()->Position().y, -2.5f, 0.01f) << "back to where it lay";
  Put(hand, "juice1", At(1) + Vec2(0, 2));
  EXPECT_EQ(Item("juice1")->object()->Position(), Cell(1).pos) << "back into its cell";
  EXPECT_NE(Item("juice1")->object()->Position(), start);
}

// Let go while it is still being lifted, a grocery settles where it lay, not a lift above it.
TEST_F(Groceries, AGroceryTappedSettlesBackWhereItLay) {
  Hand& hand = Play("Level45");
  const Vec3 lay = Item("oil")->object()->Position();
  ASSERT_TRUE(hand.Grab(Item("oil")));
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_NEAR(Distance(Item("oil")->object()->Position(), lay), 0, 0.01f);
}

TEST_F(Groceries, TheCupsStandOnlyOnceTheRiceBoxIsIn) {
  Hand& hand = Play("Level45");
  const Vec3 start = Item("noodles1")->object()->Position();
  Put(hand, "noodles1", At(2));
  EXPECT_EQ(Item("noodles1")->cellID, -1);
  EXPECT_FALSE(Cell(2).status);
  EXPECT_EQ(Item("noodles1")->object()->Position(), start);

  SlideDoor(hand, 5.5f);
  Put(hand, "box4", At(4));
  ASSERT_EQ(Item("box4")->cellID, 4);
  Put(hand, "noodles1", At(3));
  EXPECT_EQ(Item("noodles1")->cellID, 3);
  EXPECT_TRUE(Cell(3).status);
}

TEST_F(Groceries, TheDoorSlidesSidewaysWithinItsTrack) {
  Hand& hand = Play("Level45");
  const auto door = Find("/Cupboard/door");
  for (const float by : {9.f, -9.f, 1.f}) {
    hand.Drag(door, door->Position2D() + Vec2(by, 3));
    hand.Wait(0.2f);
    EXPECT_GE(door->LocalPosition().x, -2.55f);
    EXPECT_LE(door->LocalPosition().x, 2.55f);
    EXPECT_EQ(door->LocalPosition().y, -5.71f);
  }
  EXPECT_NEAR(door->LocalPosition().x, -1.55f, 0.1f);
}

// The milk's priority cell passes a carton on to the last cell when its own is taken, and takes
// back a carton that came from it.
TEST_F(Groceries, ThePriorityCellOverflowsIntoItsLastCell) {
  Hand& hand = Play("Level45");
  const auto priority = Level()->GetLevel45Cell(6);
  Put(hand, "milk1", At(6));
  ASSERT_EQ(Item("milk1")->cellID, 6);

  priority->SetItemToCell(Item("milk1")->object());
  EXPECT_EQ(Item("milk1")->cellID, 6);
  EXPECT_TRUE(Cell(6).status);
  EXPECT_FALSE(Cell(7).status);

  SlideDoor(hand, -1);  // the carton behind is in the open already
  priority->SetItemToCell(Item("milk2")->object());
  EXPECT_EQ(Item("milk2")->cellID, 7);
  EXPECT_TRUE(Cell(7).status);
}

TEST_F(Groceries, TheLevelEndsASecondAfterTheLastCellIsFilled) {
  Hand& hand = Play("Level45");
  SlideDoor(hand, 5.5f);
  for (const auto& [name, cell] : std::vector<std::pair<const char*, int>>{
           {"box4", 4}, {"juice2", 0}, {"juice1", 1}, {"oil", 5}, {"noodles1", 2}, {"milk1", 6}}) {
    Put(hand, name, At(cell));
  }
  SlideDoor(hand, -5.5f);
  Put(hand, "milk2", At(7));
  Put(hand, "noodles2", At(3));
  ASSERT_FALSE(IsEnding());
  ASSERT_TRUE(hand.Grab(Item("chocolate")));
  hand.Carry(Item("chocolate"), At(8));
  hand.Release();
  hand.Wait(0.9f);
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.3f));
}

// The designer's tool lays a cell under each grocery on the stage, numbered in their order.
TEST_F(Groceries, TheLayoutToolPutsACellUnderEachGrocery) {
  Play("Level45");
  const size_t before = Level()->level45Cells.size();
  Level()->CreateLevel();
  ASSERT_EQ(Level()->level45Cells.size(), before + 9);
  const auto first = Level()->level45Cells.at(before);
  EXPECT_EQ(first->object()->name, "CellBoxRice-0");
  EXPECT_EQ(first->object()->Parent(), Find("/CellPanel"));
  EXPECT_EQ(first->level45CellConfig.pos, Item("box4")->object()->Position());
  EXPECT_FALSE(first->level45CellConfig.status);
  EXPECT_EQ(Level()->level45Cells.back()->object()->name, "CellOil-8");
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level45
