/*
 * Plays Level16, where a tap on the first domino starts a run along a row built from the level's
 * note points. The tests look at how the row is set up, at what starts a run or a reset, and at
 * how a reset puts things back. A reset takes about a second, so they check its flag at once and
 * the restored row after a wait. Wrong moves are told apart by counting one sound.
 */
#include "levels/main/dominoes/dominoes.h"

#include "engine/audio/audio.h"
#include "engine/physics3d/rigidbody.h"
#include "levels/level_test.h"

namespace kk {
namespace {

using Dominoes = test::LevelTest;

// The children of the row stand in the order of the run, with index 0 as its start.
Ref<Object> Domino(int index) { return FindObject("/Row")->Child(index); }
Ref<Object> LastDomino() {
  const Ref<Object> row = FindObject("/Row");
  return row->Child(row->ChildCount() - 1);
}

// Counts the plays of one clip.
struct Heard {
  // The listener points at this object, so it must stay where it was made, and its destructor
  // takes the listener away. Plays from before it was made are not counted.
  explicit Heard(AudioClip clip) {
    audio::SetListener([this, clip](const audio::Played& played) { count += played.clip == clip; });
  }
  ~Heard() { audio::SetListener(nullptr); }
  int count = 0;
};

TEST_F(Dominoes, TheRowStandsOnItsNotesWithTheGuideOnTheFirst) {
  Play("Level16");
  const auto config = Find<LevelConfig>("/Row");
  ASSERT_EQ(FindObject("/Row")->ChildCount(), static_cast<int>(config->notePoints.size()));
  EXPECT_TRUE(Domino(0)->Get<DominoController>()->isStart);
  EXPECT_TRUE(LastDomino()->Get<DominoController>()->isEnd);
  EXPECT_EQ(LastDomino()->Get<DominoController>()->colCheckpoint, config->checkpoint);
  EXPECT_FALSE(Domino(1)->Get<DominoController>()->isStart ||
               Domino(1)->Get<DominoController>()->isEnd);
  EXPECT_EQ(Domino(3)->name, "Domino 3");
  EXPECT_EQ(config->guide->Parent(), Domino(0));
}

TEST_F(Dominoes, ATapOnTheFirstStartsTheRunAndASecondOnlyClicks) {
  Hand& hand = Play("Level16");
  const auto level = Find<Level16>("Stage");
  hand.Tap(Domino(0));
  EXPECT_TRUE(level->isStartMiniGame);
  Heard wrong(level->wrongSound);
  hand.Wait(0.2f);
  // A tap on either end can mean a reset, but only while the replay button shows. Here neither the
  // flag nor the wrong sound may follow.
  hand.Tap(Domino(0));  // the replay button is not showing
  EXPECT_FALSE(level->isStartReset());
  EXPECT_EQ(wrong.count, 0);
}

TEST_F(Dominoes, AStalledRunShowsTheReplayButtonAfterFiveSeconds) {
  Hand& hand = Play("Level16");
  const auto level = Find<Level16>("Stage");
  hand.Tap(Domino(0));
  // The run stops at the first gap, a few dominoes along.
  hand.WaitUntil([&] { return level->countdown < level->maxTime - 1; }, 10);
  EXPECT_FALSE(level->replayObject->IsActive());
  hand.WaitUntil([&] { return level->replayObject->IsActive(); }, 6);
  // The taps below mean a reset only with the button showing, so without it there is no point in
  // going on.
  ASSERT_TRUE(level->replayObject->IsActive());

  // Now either end of the row starts over, with the wrong sound; the reset takes a second.
  Heard wrong(level->wrongSound);
  hand.Tap(LastDomino());
  EXPECT_EQ(wrong.count, 1);
  EXPECT_TRUE(level->isStartReset());
  hand.Tap(LastDomino());
  EXPECT_EQ(wrong.count, 1);  // not while the reset is under way
  // After the reset the level is as before the first tap: no run, no button, and the full
  // countdown.
  hand.Wait(1);
  EXPECT_FALSE(level->isStartReset());
  EXPECT_FALSE(level->isStartMiniGame);
  EXPECT_FALSE(level->replayObject->IsActive());
  EXPECT_FLOAT_EQ(level->countdown, level->maxTime);
  EXPECT_LT(Distance(Domino(0)->Position(), level->levelConfig->notePoints[0]), 1e-4f);
  EXPECT_NEAR(Domino(0)->Up().y, 1, 1e-4f);  // standing again
}

TEST_F(Dominoes, ASpareDroppedAgainstTheRowBeforeTheRunResetsOnce) {
  Hand& hand = Play("Level16");
  const auto level = Find<Level16>("Stage");
  const Ref<Object> spare = level->dominoSelect[0];
  const Vec3 home = spare->Position();
  Heard wrong(level->wrongSound);

  // Carried onto a domino of the row, and let go there.
  hand.Press(spare->Position() + Vec3(0, 0.5f, 0));
  hand.Carry(Spot(spare), Spot(Domino(2)->Position() + Vec3(0, 0, 0.1f)));
  // While it is held the spare is kinematic, so touching the row does not push it out of the hand.
  EXPECT_TRUE(spare->Get<Rigidbody3D>()->isKinematic);
  hand.Release();
  hand.Wait(0.3f);
  EXPECT_TRUE(level->isStartReset());
  // The spare may touch the row in more than one frame, but one reset means one sound.
  EXPECT_EQ(wrong.count, 1);
  hand.Wait(1);
  EXPECT_LT(Distance(spare->Position(), home), 1e-4f);
  EXPECT_FALSE(level->isStartReset());
}

TEST_F(Dominoes, ADraggedSpareStopsAtTheFarEdge) {
  Hand& hand = Play("Level16");
  const Ref<Object> spare = Find<Level16>("Stage")->dominoSelect[2];
  hand.Press(spare->Position() + Vec3(0, 0.5f, 0));
  hand.MoveTo(Vec3(2.5f, 0, 14));
  EXPECT_FLOAT_EQ(spare->Position().z, DragableObject3D::kFarthestZ);
  // The hand went past the edge to 14 and the spare waited there. Coming back to 10 takes it along
  // again, so the hold was not lost.
  hand.MoveTo(Vec3(2.5f, 0, 10));
  EXPECT_LT(spare->Position().z, DragableObject3D::kFarthestZ - 0.5f);
}

TEST_F(Dominoes, TheLastDominoWinsOnTheCheckpointEvenBeforeTheRun) {
  Hand& hand = Play("Level16");
  const Ref<Object> last = LastDomino();
  // The push acts above the domino's position, so it tips over instead of sliding. The first
  // domino was never tapped, so no run is under way.
  last->Get<Rigidbody3D>()->AddForceAtPosition(-2000.f * last->Right(),
                                               last->Position() + last->Up());
  hand.Wait(1);
  EXPECT_TRUE(IsEnding());
}

TEST_F(Dominoes, AResetDrawsTheLooksAnew) {
  Hand& hand = Play("Level16");
  const auto level = Find<Level16>("Stage");
  // The look of a domino is its first child, known by name.
  const auto looks = [] {
    std::vector<std::string> names;
    for (const Ref<Object> domino : FindObject("/Row")->Children()) {
      names.push_back(domino->Child(0)->name);
    }
    return names;
  };
  const auto before = looks();
  level->ResetLevel();
  hand.Wait(1.1f);
  EXPECT_EQ(looks().size(), before.size());
  // The lists are compared as a whole, so one domino with a new look is enough.
  EXPECT_NE(looks(), before);
}

}  // namespace
}  // namespace kk
