/*
 * Holds the vacuum nozzle in Level19 and puts bits of trash under its mouth, then checks what is
 * sucked in, what has to wait and when the level is won. A bit may catch in the mouth first, and
 * while one is caught the others are left alone. A caught bit still goes in after the nozzle is
 * let go. The last test follows the hose, which is redrawn as the nozzle moves and shows a lump
 * travelling along it.
 */
#include "levels/plinkora/vacuum/vacuum.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::Lv19 {
namespace {

class VacuumLevel : public test::LevelTest {
 protected:
  Ref<Vacuum> Hold() {
    Hand& hand = Play("Level19");
    const auto vacuum = Find<Vacuum>("Nozzle");
    EXPECT_TRUE(hand.Grab(vacuum));
    hand.MoveTo(Spot(0, 0));
    return vacuum;
  }

  // Puts the bit right under the mouth. A trembling one would shake back to where it lay.
  static Ref<Trash> ToMouth(Ref<Vacuum> vacuum, std::string_view name) {
    const auto trash = Find<Trash>(std::string("Bits/") + std::string(name));
    trash->EndVibrate();
    // The point is in the nozzle's own space, 0.1 below the tip, so it stays under the mouth
    // wherever the nozzle is and however it is turned.
    const Vec3 mouth =
        vacuum->object()->TransformPoint(Vec3(0, vacuum->offsetPositionYVacuumTipCenter - 0.1f, 0));
    trash->object()->SetPosition(Vec3(mouth.x, mouth.y, 0));
    return trash;
  }

  bool Gone(Ref<Trash> trash) {
    // A bit counts as gone once its object is switched off.
    return session().hand().WaitUntil([=] { return !trash->object()->ActiveSelf(); }, 3);
  }
};

TEST_F(VacuumLevel, ACaughtBitHoldsTheOthersBackAndStillGoesInWhenLetGo) {
  const auto vacuum = Hold();
  Hand& hand = session().hand();
  const auto block = ToMouth(vacuum, "Block");
  ASSERT_TRUE(hand.WaitUntil([&] { return !vacuum->StuckTrashes().empty(); }, 2));

  const auto paper = ToMouth(vacuum, "PaperBall");
  // Long enough for a free mouth to act on the paper; it must stay Idle because the block is still
  // caught.
  hand.Wait(0.3f);
  EXPECT_EQ(paper->CurrentState(), Trash::State::Idle);
  EXPECT_FALSE(vacuum->zoneTriggerVibrate->object()->ActiveSelf());

  hand.Release();
  EXPECT_FALSE(vacuum->audioSourceVacuum->IsPlaying());
  EXPECT_TRUE(Gone(block));
  // The mouth is empty now, but a nozzle that has been let go must not pull in the paper lying
  // there.
  EXPECT_EQ(paper->CurrentState(), Trash::State::Idle);
  EXPECT_FALSE(IsEnding());
}

TEST_F(VacuumLevel, TheLastBitGoingInAfterTheNozzleIsLetGoWinsAndLocksIt) {
  const auto vacuum = Hold();
  Hand& hand = session().hand();
  for (const char* name :
       {"PaperBall", "Cookie", "Button", "Leaf", "Wrapper", "DustBunny", "Block"}) {
    ASSERT_TRUE(Gone(ToMouth(vacuum, name))) << name;
    // A bit can be gone while the mouth still lists a caught one, and that would hold the next bit
    // back.
    hand.WaitUntil([&] { return vacuum->StuckTrashes().empty(); }, 2);
  }
  EXPECT_FALSE(IsEnding());

  ToMouth(vacuum, "Marble");
  ASSERT_TRUE(hand.WaitUntil([&] { return !vacuum->StuckTrashes().empty(); }, 2));
  hand.Release();
  // The marble is still caught at this moment, so the win must wait until it has gone in.
  EXPECT_FALSE(IsEnding());
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 2));
  EXPECT_TRUE(vacuum->Draggable->isPreventDrag.Value());
}

TEST_F(VacuumLevel, TheHoseFollowsOnlyAMoveOfATenthOrMoreAndABulgeRunsDownIt) {
  const auto vacuum = Hold();
  Hand& hand = session().hand();
  const auto hose = Find<PathCreator>("Hose");
  const auto neck = Find("Nozzle/Neck");
  hand.Wait(0.1f);
  EXPECT_LT(Distance(hose->WorldAnchors().front(), neck->Position()), 0.1f);
  EXPECT_LT(Distance(hose->WorldAnchors().back(), Find("Canister/Inlet")->Position()), 0.01f);

  const auto before = hose->WorldAnchors();
  hand.MoveBy({0.06f, 0});
  EXPECT_EQ(hose->WorldAnchors(), before);
  // Two moves of 0.06 make 0.12. Neither reaches a tenth alone, so the distance must be measured
  // from where the hose was last updated, not from the previous move.
  hand.MoveBy({0.06f, 0});
  EXPECT_NE(hose->WorldAnchors(), before);

  ToMouth(vacuum, "DustBunny");
  const auto pool = Find("Pool");
  const auto lumpOnHose = [&] {
    for (const auto lump : pool->Children()) {
      // Lumps are looked for among the pool's active children, near the middle of the hose. Idle
      // ones are skipped, as they may rest anywhere.
      if (lump->ActiveSelf() && Distance(hose->PointAtTime(0.5f), lump->Position()) < 0.3f)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(hand.WaitUntil(lumpOnHose, 2));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::Lv19
