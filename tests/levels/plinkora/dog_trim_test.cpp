/*
 * Plays Level29 with a simulated hand and checks how many crossings drop a tuft, how it lands, and
 * how the level ends. Each test loads the stage through Start() and then overwrites `_numDrop`, so
 * that the crossing count is known. Cross() steers by the gap between finger and blade, so the
 * trimmer must already be held.
 */
#include "levels/plinkora/dog_trim/dog_trim.h"

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::Lv29 {
namespace {

class DogTrim : public test::LevelTest {
 protected:
  Level0029& Start() {
    Play("Level29");
    return *Find<Level0029>("Stage");
  }
  Hand& hand() { return session().hand(); }
  // Only `fur` can fall, after `passes`.
  Ref<Fur> OnlyTuft(const char* path, int passes) {
    // 99 is more crossings than a test makes, so a sweep that brushes a neighbour cannot drop it.
    for (const auto other : FindAll<Fur>()) other->_numDrop = 99;
    const auto fur = Find<Fur>(path);
    fur->_numDrop = passes;
    return fur;
  }
  // With the trimmer held: brings the blade over the tuft from the side, then crosses it
  // `times` times, down and up.
  void Cross(Level0029& level, Ref<Fur> fur, int times, bool approach = true) {
    // Gap from finger to blade, read afresh on each call; subtracting it from the tuft's place
    // gives the finger position that centres the blade on the tuft.
    const Vec2 blade = Vec2(level.forwardTriggerEvent->object()->Position()) - hand().Position();
    const Vec2 at = Vec2(fur->object()->Position()) - blade;
    if (approach) hand().MoveTo(at + Vec2(2.5f, 1.2f));
    hand().MoveTo(at + Vec2(0, 1.2f));
    for (int i = 0; i < times; ++i) hand().MoveTo(at + Vec2(0, i % 2 == 0 ? -1.2f : 1.2f));
  }
};

TEST_F(DogTrim, ATuftFallsAfterItsNumberOfPasses) {
  for (const int passes : {1, 2, 3}) {
    Level0029& level = Start();
    const auto fur = OnlyTuft("Dog/Tuft2", passes);
    ASSERT_TRUE(hand().Grab(level.trimmer));
    hand().Wait(0.3f);
    // One crossing short must leave the tuft hanging: for 3 passes this makes two, and for 1 it
    // makes none and just brings the blade near.
    Cross(level, fur, passes - 1);
    EXPECT_TRUE(fur->furCollider->Enabled()) << passes;
    Cross(level, fur, passes);
    EXPECT_FALSE(fur->furCollider->Enabled()) << passes;
    hand().Release();
    EXPECT_EQ(level._furs.size(), 6u);
    // It lands on the floor, near where it hung.
    hand().Wait(1.5f);
    const Vec3 p = fur->object()->Position();
    EXPECT_GE(p.y, level.areaDropFur.Min().y);
    EXPECT_LE(p.y, level.areaDropFur.Max().y);
    EXPECT_NEAR(p.x, -0.3f, level.dropRandomPosXRadius + 0.01f);
  }
}

// A fallen tuft takes its distance over its speed to land; one given no speed lands at once.
TEST_F(DogTrim, AFallenTuftLandsAtItsSpeed) {
  struct Case {
    float speed, landsAfter;
  };
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{2, 1}}) {
    Start();
    const auto fur = OnlyTuft("Dog/Tuft2", 1);
    fur->speedFall = c.speed;
    fur->easeFall = Ease::Linear;
    const Vec2 to = Vec2(fur->object()->Position()) - Vec2(0, 2);
    ASSERT_TRUE(fur->Drop(to));
    hand().Wait(0.5f * c.landsAfter + 0.05f);
    // Falling 2 units at speed 2 takes 1 s, so at 0.55 s the tuft must still be on its way and at
    // 1.1 s be down. For speeds 0 and -1 it must be down by this first check.
    EXPECT_EQ(Distance(Vec2(fur->object()->Position()), to) < 0.01f, c.landsAfter == 0) << c.speed;
    hand().Wait(0.5f * c.landsAfter + 0.05f);
    EXPECT_NEAR(Distance(Vec2(fur->object()->Position()), to), 0, 0.01f) << c.speed;
  }
}

TEST_F(DogTrim, EveryTuftNeedsOneToThreePasses) {
  for (int round = 0; round < 5; ++round) {
    Start();
    for (const auto fur : FindAll<Fur>()) {
      EXPECT_GE(fur->_numDrop, 1);
      EXPECT_LE(fur->_numDrop, 3);
    }
  }
}

TEST_F(DogTrim, TheBladeStillTrimsWhileTheTrimmerGlidesBack) {
  Level0029& level = Start();
  const auto fur = OnlyTuft("Dog/Tuft6", 1);
  const Vec2 tuft(fur->object()->Position());
  const Vec2 rest(level.forwardTriggerEvent->object()->Position());
  // Let go with the blade just past the tuft, on the far side of it from where it rests.
  ASSERT_TRUE(hand().Grab(level.trimmer));
  hand().Wait(0.3f);
  const Vec2 blade = Vec2(level.forwardTriggerEvent->object()->Position()) - hand().Position();
  const Vec2 away = Normalized(tuft - rest);
  const Vec2 past = tuft + away * 1.1f - blade;
  // Comes in from 2.5 units to the side, at right angles to the way back, so that the blade does
  // not cross the tuft before the release.
  hand().MoveTo(past + Vec2(-away.y, away.x) * 2.5f);
  hand().MoveTo(past);
  hand().Release();
  EXPECT_TRUE(fur->furCollider->Enabled());
  hand().Wait(1.5f);
  EXPECT_FALSE(fur->furCollider->Enabled());
  EXPECT_FALSE(level._isDraggingTrimmer);
}

TEST_F(DogTrim, TheLastTuftLocksTheTrimmerAndTheDogBarksBeforeTheEnd) {
  Level0029& level = Start();
  for (const auto fur : FindAll<Fur>()) fur->_numDrop = 1;
  ASSERT_TRUE(hand().Grab(level.trimmer));
  hand().Wait(0.3f);
  for (const auto fur : FindAll<Fur>()) Cross(level, fur, 1, false);
  EXPECT_TRUE(level._furs.empty());
  EXPECT_FALSE(IsEnding());
  hand().Wait(level.delayEndAnim + 0.1f);
  // The hand never let go, so it is the level that ended the drag.
  EXPECT_FALSE(level._isDraggingTrimmer);
  EXPECT_TRUE(level.trimmer->isPreventDrag.Value());
  EXPECT_EQ(level.skeleton->state.Current(0)->name, "bark");
  EXPECT_TRUE(hand().WaitUntil(IsEnding, 4));
}

}  // namespace
}  // namespace kk::Plinkora::Levels::Lv29
