/*
 * Follows the tree level from sunrise to win: leaves turn old, a tapped old leaf falls, and each
 * fall counted by the level opens a flower or turns one into a potato. Tests about leaves wait for
 * a holder to age and tap it, while tests about counts call DropLeafOld directly and skip the
 * waiting. Both routes meet in leafOldDropTotal, from which the flowers and the win follow.
 */
#include "levels/tarrow/tree/tree.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level22 {
namespace {

using Level3::Level22Flower;

class Tree : public test::LevelTest {
 protected:
  static Ref<Level22> Level() { return Find<Level22>("/Stage"); }
  static Ref<Level22LeafOld> Holder(int i) {
    return Find<Level22LeafOld>("/Tree/Leaves/Holder" + std::to_string(i));
  }
  static Ref<Level22Flower> Flower(int i) {
    return Find<Level22Flower>("/Bed/Spot" + std::to_string(i));
  }
  static int Flowers() { return static_cast<int>(Level()->level22Flowers.size()); }
  // True only for a flower at full size. One that has become a potato no longer counts as open.
  static bool IsOpen(int i) { return Flower(i)->gobFlower->LocalScale().x > 0.99f; }
  static bool HasPotato(int i) { return Flower(i)->gobPotato->ActiveSelf(); }

  // Until the first holder's leaf has turned old.
  static bool FirstOld(Hand& hand) {
    return hand.WaitUntil([] { return Holder(0)->leafOld; }, 8);
  }
  static void Drops(int count) {
    // Goes straight to the level's counter, so no leaf object is touched and no holder has to age
    // first.
    for (int i = 0; i < count; ++i) Level()->DropLeafOld();
  }
};

TEST_F(Tree, TheSunRisesThenTheTreeGrowsAndItsLeavesTurnOldOneAfterAnother) {
  Hand& hand = Play("Level22");
  EXPECT_FALSE(Find("/Tree")->ActiveSelf());
  const float sunAlpha = Find<SpriteRenderer>("/Sun")->color.a;
  hand.Wait(1.9f);
  EXPECT_LT(Find<SpriteRenderer>("/Sun")->color.a, sunAlpha) << "it fades as it rises";
  EXPECT_FALSE(Find("/Tree")->ActiveSelf());
  // With the 1.9 s already waited, the tree has to appear between 1.9 and 2.5 s.
  EXPECT_TRUE(hand.WaitUntil([] { return Find("/Tree")->ActiveSelf(); }, 0.6f));
  EXPECT_FALSE(Holder(0)->leafOld) << "while the tree grows";

  ASSERT_TRUE(FirstOld(hand));
  EXPECT_EQ(Holder(0)->sprRenderer->sprite, Holder(0)->spriteLeafs.back());
  EXPECT_FALSE(Holder(1)->leafOld) << "the next holder starts 800 ms later";
  EXPECT_TRUE(hand.WaitUntil([] { return Holder(1)->leafOld; }, 1));
}

TEST_F(Tree, AYoungLeafOnlyWobblesAndAnOldOneFallsOnceAndGrowsAgain) {
  Hand& hand = Play("Level22");
  ASSERT_TRUE(FirstOld(hand));
  // Holders start one after another, so the last one is still young when the first leaf has turned
  // old.
  const auto young = Holder(Level()->level22LeafOlds.size() - 1);
  const Ref<Object> leaf = young->trLeafOld;
  ASSERT_TRUE(hand.Tap(young->object()));
  hand.Wait(0.3f);
  EXPECT_EQ(young->trLeafOld, leaf);
  EXPECT_EQ(leaf->Parent(), young->object());
  EXPECT_NE(young->object()->LocalAngle(), 0) << "it wobbles";

  const auto old = Holder(0);
  // The reference is kept because the holder's trLeafOld will later point to a new leaf.
  const Ref<Object> fallen = old->trLeafOld;
  const float height = fallen->Position().y;
  ASSERT_TRUE(hand.Tap(old->object()));
  hand.Wait(0.3f);
  EXPECT_FALSE(fallen->Parent());
  EXPECT_LT(fallen->Position().y, height - 0.5f) << "it falls";
  EXPECT_TRUE(old->leafOld) << "until the new leaf is made";
  // This tap must not count; the total of 1 below would otherwise be 2.
  hand.Tap(old->object());  // while it falls

  hand.Wait(1);
  EXPECT_FALSE(old->leafOld);
  hand.Wait(1.3f);
  // A Ref to a destroyed object tests false, which is how the removal is seen.
  EXPECT_FALSE(fallen) << "the fallen leaf is gone";
  EXPECT_NE(old->trLeafOld, fallen);
  EXPECT_EQ(old->trLeafOld->Parent(), old->object());
  EXPECT_NEAR(old->trLeafOld->LocalScale().x, 1, 0.01f);
  // The holder has to take the new leaf's renderer too, or its next change of sprite would go to
  // the destroyed one.
  EXPECT_EQ(old->sprRenderer, old->trLeafOld->Get<SpriteRenderer>());
  EXPECT_EQ(Level()->leafOldDropTotal, 1) << "counted once";
  EXPECT_TRUE(IsOpen(0));
  EXPECT_FALSE(IsOpen(1));
}

TEST_F(Tree, DropsOpenTheFlowersThenTurnThemIntoPotatoesAndThenChangeNothing) {
  Play("Level22");
  const int flowers = Flowers();
  ASSERT_GE(flowers, 2);
  Hand& hand = session().hand();
  struct Case {
    int drops;
    int opened, potatoes;  // the flowers that have opened, and those that turned into potatoes
  };
  const int f = flowers;
  // With three flowers the cases are 1, 3, 4, 6 and 9 drops. At 4 flower 0 is a potato and flowers
  // 1 and 2 are open; at 6 all are potatoes, and 9 looks the same.
  for (const Case& after : {Case{1, 1, 0}, Case{f, f, 0}, Case{f + 1, f, 1}, Case{2 * f, f, f},
                            Case{2 * f + 3, f, f}}) {
    // The cases are running totals on one level, so only the difference is dropped: going from f
    // to f + 1 makes one drop.
    Drops(after.drops - Level()->leafOldDropTotal);
    hand.Wait(0.7f);
    for (int i = 0; i < flowers; ++i) {
      EXPECT_EQ(IsOpen(i), i < after.opened && i >= after.potatoes)
          << after.drops << " drops, flower " << i;
      EXPECT_EQ(HasPotato(i), i < after.potatoes) << after.drops << " drops, flower " << i;
      if (HasPotato(i)) EXPECT_NEAR(Flower(i)->gobPotato->LocalScale().x, 0.5f, 0.01f);
    }
  }
  EXPECT_FALSE(IsEnding());
}

TEST_F(Tree, TheThirtySixthDropGrowsThePotatoesAndEndsTheLevelOnce) {
  Hand& hand = Play("Level22");
  // One short of the win, leaves may still turn old. The next drop has to change that at once,
  // before any waiting.
  Drops(Level22::kDropsToWin - 1);
  EXPECT_TRUE(Level()->isCanOldLeaf());
  Drops(1);
  EXPECT_FALSE(Level()->isCanOldLeaf()) << "no more leaves turn old";
  hand.Wait(1.2f);
  for (int i = 0; i < Flowers(); ++i) {
    const float size = Flower(i)->gobPotato->LocalScale().x;
    // Potatoes rest at 0.5 before the win, so this range shows that they have grown.
    EXPECT_TRUE(size >= 0.9f && size <= 1.2f) << size;
  }
  EXPECT_FALSE(IsEnding());
  // The late drop still raises the total, to one past the goal, but must not hold up the ending.
  Drops(1);  // a leaf that was already falling
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 0.5f));
  EXPECT_EQ(Level()->leafOldDropTotal, Level22::kDropsToWin + 1);
}

// Every cycle of every holder turns a leaf old until the win.
TEST_F(Tree, TheHoldersHaveCyclesEnoughForTheWin) {
  Play("Level22");
  int cycles = 0;
  // loopTime is how many times a holder ages a leaf. If the sum fell below kDropsToWin, a player
  // could tap every old leaf and still not win.
  for (const auto& holder : Level()->level22LeafOlds) cycles += holder->loopTime;
  EXPECT_GE(cycles, Level22::kDropsToWin);
}

// A leaf's fall is timed in real time: it goes on through a pause, and ends with the level.
TEST_F(Tree, AFallGoesOnThroughAPauseButNotIntoTheNextLevel) {
  Hand& hand = Play("Level22");
  ASSERT_TRUE(FirstOld(hand));
  ASSERT_TRUE(hand.Tap(Holder(0)->object()));
  Time::SetScale(0);
  // The fall has to be counted while the scale is 0; the scale is restored before the next leaf is
  // awaited.
  hand.Wait(2.4f);
  Time::SetScale(1);
  EXPECT_EQ(Level()->leafOldDropTotal, 1);

  ASSERT_TRUE(FirstOld(hand));
  ASSERT_TRUE(hand.Tap(Holder(0)->object()));
  session().Enter("Level22");
  // The old leaf would have landed within this wait, so a fall that outlived its level would raise
  // the new total or open flower 0.
  session().hand().Wait(3);
  EXPECT_EQ(Level()->leafOldDropTotal, 0);
  EXPECT_FALSE(IsOpen(0));
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level22
