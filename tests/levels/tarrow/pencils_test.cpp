/*
 * Plays the pencil level with a scripted hand and checks where pencils, lengths and sharpness end
 * up. A pencil is looked up through its slot, so after a swap the same slot number yields the
 * other pencil; a test that follows one pencil must keep the reference it took at the start. The
 * first test is one long scene whose steps build on each other, while the second writes the slots'
 * data directly to try many orders.
 */
#include "levels/tarrow/pencils/pencils.h"

#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level46 {
namespace {

class Pencils : public test::LevelTest {
 protected:
  static Ref<Level46> Level() { return Find<Level46>("/Stage"); }
  static PencilConfig& Slot(int slot) { return *Level()->dictPencilConfigs.at(slot); }
  static Ref<Level46Pencil> In(int slot) { return Slot(slot).gobPencil; }
  static int ActiveShavings(size_t from, size_t to) {
    int active = 0;
    for (size_t i = from; i < to; ++i) active += Level()->srBoxLeft.at(i)->object()->IsActive();
    return active;
  }

  // Takes the pencil and brings its point straight onto the hole.
  static void PushIntoHole(Hand& hand, Ref<Level46Pencil> pencil) {
    ASSERT_TRUE(hand.Grab(pencil));
    // Measured after the grab, this is how far the hand is from the pencil's point. Adding it to
    // the hole's position makes the point, not the hand, arrive there: a hand 2 above the point
    // stops 2 above the hole.
    const Vec2 grip = hand.Position() - Vec2(pencil->trTarget->Position());
    hand.MoveTo(pencil->posTargetHolo + grip);
    hand.Release();
  }
  static void DropAt(Hand& hand, Ref<Level46Pencil> pencil, float y) {
    // Keeps the pencil's own x, so only the height decides which slot it is dropped at.
    hand.DragOnto(pencil, Vec2(pencil->object()->Position().x, y));
    hand.Wait(0.3f);
  }
};

TEST_F(Pencils, OnePencilAtATimeGoesThroughTheSharpenerAndBackToASlot) {
  Hand& hand = Play("Level46");
  const auto first = In(0), second = In(1);
  ASSERT_EQ(Slot(0).pencilLength, 3) << "the scene's first pencil drops the second set of shavings";

  PushIntoHole(hand, first);
  EXPECT_EQ(first->pencilStatus, PencilStatus::GoingHolo);
  EXPECT_FALSE(Level()->isHoloFree);

  EXPECT_FALSE(
      hand.WaitUntil([&] { return first->pencilStatus == PencilStatus::HoloCompleted; }, 3.6f))
      << "out 3.7 s after the point went in";
  // Together with the wait above, this brackets the end of sharpening between 3.6 and 3.9 s.
  EXPECT_TRUE(
      hand.WaitUntil([&] { return first->pencilStatus == PencilStatus::HoloCompleted; }, 0.3f));
  EXPECT_TRUE(Level()->isHoloFree);
  EXPECT_EQ(ActiveShavings(0, 16), 0);
  EXPECT_EQ(ActiveShavings(16, 32), 16);

  DropAt(hand, second, Slot(2).postStatic.y);
  EXPECT_EQ(In(1), second) << "only the sharp pencil may be taken until it lies in a slot";

  // Between two slots, more than 0.6 from each: it goes back to its own.
  DropAt(hand, first, (Slot(1).postStatic.y + Slot(2).postStatic.y) / 2);
  // The return restores everything: the slot's pencil, its exact position, and a selection of -1,
  // which frees the other pencils to be taken again.
  EXPECT_EQ(In(0), first);
  EXPECT_EQ(first->object()->Position(), Slot(0).postStatic);
  EXPECT_EQ(first->pencilStatus, PencilStatus::StaticCompleted);
  EXPECT_EQ(Level()->currentPencilSelected, -1);

  // A swap: the sharp one stays sharp, the blunt one blunt, and the lengths go with them.
  DropAt(hand, first, Slot(1).postStatic.y + 0.45f);
  // The drop was 0.45 off slot 1, inside the 0.6 that the midpoint drop exceeded, so the two
  // pencils trade slots.
  EXPECT_EQ(In(1), first);
  EXPECT_EQ(In(0), second);
  EXPECT_EQ(Slot(1).pencilLength, 3);
  EXPECT_EQ(Slot(1).pencilStatus, PencilStatus::StaticCompleted);
  EXPECT_EQ(Slot(0).pencilStatus, PencilStatus::Static);
  EXPECT_EQ(second->object()->Position(), Slot(0).postStatic);

  // A short pencil drops no shavings, and is not shorter in the sharpener for it.
  PushIntoHole(hand, second);
  DropAt(hand, In(2), Slot(3).postStatic.y);
  EXPECT_EQ(In(2)->pencilStatus, PencilStatus::Static) << "taken while the sharpener works";
  EXPECT_EQ(In(2)->object()->Position(), Slot(2).postStatic);
  EXPECT_TRUE(
      hand.WaitUntil([&] { return second->pencilStatus == PencilStatus::HoloCompleted; }, 3.7f));
  // These 16 are the first pencil's, still lying there; the second pencil added none to either
  // set.
  EXPECT_EQ(ActiveShavings(0, 32), 16);

  // The second pencil is out of the sharpener but not yet in a slot, so it alone may be taken.
  DropAt(hand, first, Slot(3).postStatic.y);
  EXPECT_EQ(first->pencilStatus, PencilStatus::StaticCompleted) << "the sharp one cannot be taken";
  EXPECT_EQ(In(1), first);
}

// Only the two orders of length, with every pencil sharp, win; the check runs at each change.
TEST_F(Pencils, OnlyTheFourSharpPencilsInOrderOfLengthWin) {
  constexpr auto S = PencilStatus::StaticCompleted, B = PencilStatus::Static;
  struct Case {
    std::array<int, 4> lengths;
    std::array<PencilStatus, 4> status;
    bool wins;
  };
  // The losing orders are near misses: {2, 1, 3, 4} breaks only at the first pair and {1, 2, 4, 3}
  // only at the last, so a check that skips either end fails here.
  for (const Case& c :
       {Case{{1, 2, 3, 4}, {S, S, S, S}, true}, Case{{4, 3, 2, 1}, {S, S, S, S}, true},
        Case{{1, 2, 3, 4}, {S, B, S, S}, false}, Case{{1, 2, 3, 4}, {B, S, S, S}, false},
        Case{{2, 1, 3, 4}, {S, S, S, S}, false}, Case{{3, 2, 1, 4}, {S, S, S, S}, false},
        Case{{1, 2, 4, 3}, {S, S, S, S}, false}, Case{{2, 3, 4, 1}, {S, S, S, S}, false}}) {
    Hand& hand = Play("Level46");
    for (int slot = 0; slot < 4; ++slot) Slot(slot).pencilLength = c.lengths.at(slot);
    // All lengths are written before any status, because each status change runs the win check and
    // it must not see a half-written order. Slot 0 comes last, so the final check sees the whole
    // case.
    for (int slot = 3; slot >= 0; --slot) Level()->SetPencilStatus(slot, c.status.at(slot));
    hand.Wait(0.1f);
    EXPECT_EQ(IsEnding(), c.wins) << c.lengths[0] << c.lengths[1] << c.lengths[2] << c.lengths[3];
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level46
