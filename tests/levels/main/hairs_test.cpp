/*
 * Drives a level of hairs, each a chain of pieces held by a frozen root, partly by calling a
 * hair's methods directly and partly by dragging with the simulated hand. SetUp starts the level
 * and gathers the haptic pulses in a vector, which the tests count by type to see how a pull was
 * judged. A pull stronger than the hair's own limit frees the root. Pieces that meet a wall then
 * count their hair once in the level's total, and a full total ends the level after its delay. The
 * lookups search the running scene on each call, so they need Play to have run.
 */
#include "levels/main/hairs/hairs.h"

#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Hairs : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level82");
    // Pulses are recorded only from here on, so those sent while the level was loading do not
    // upset the counts.
    haptics::SetDevice([this](const haptics::Pulse& pulse) { pulses.push_back(pulse); });
  }

  Hand& hand() { return session().hand(); }
  static Ref<Level98> level() { return FindFirst<Level98>(); }
  static Ref<Level98Hair> hair(int index) { return level()->hairs.at(index); }
  // The pieces run from the root at index 0 to the loose end at the back, which is the end the
  // tests pull.
  static Ref<Level98DraggableObject> tip(int index) { return hair(index)->objs.back(); }
  int Count(HapticType type) const {
    return static_cast<int>(std::ranges::count(pulses, type, &haptics::Pulse::type));
  }

  std::vector<haptics::Pulse> pulses;
};

TEST_F(Hairs, OnlyAPullStrongerThanTheHairFreesItsRootAndOnlyOnce) {
  const auto h = hair(0);
  const float limit = h->nessessoryForce;
  // Both pulls are exactly as strong as the limit, one along each axis. The comparison is strict,
  // so neither frees the root, yet each sends a dragging pulse, which makes two.
  h->CheckForce(Vec2(limit, 0));
  h->CheckForce(Vec2(0, -limit));
  EXPECT_FALSE(h->isAnchorRemoved);
  EXPECT_TRUE(h->objs[h->selectedAnchorIndex]->rb->freezeX);
  EXPECT_EQ(Count(h->hapticDragging), 2);

  // The length is what counts: 0.64 + 0.3721 = 1.0121, whose root is about 1.006 limits, though
  // each part alone is below the limit. The second, stronger pull must not send another removal
  // pulse.
  h->CheckForce(Vec2(limit * 0.8f, limit * 0.61f));
  h->CheckForce(Vec2(limit * 2, 0));
  EXPECT_TRUE(h->isAnchorRemoved);
  EXPECT_FALSE(h->objs[h->selectedAnchorIndex]->rb->freezeX);
  EXPECT_FALSE(h->objs[h->selectedAnchorIndex]->rb->freezeY);
  EXPECT_EQ(Count(h->hapticRemoveAnchor), 1);

  // Weak pulls of a free hair still buzz.
  h->CheckForce(Vec2(1, 0));
  // Two pulls at the limit and this weak one make three, so the two strong pulls sent no dragging
  // pulse.
  EXPECT_EQ(Count(h->hapticDragging), 3);
}

TEST_F(Hairs, AShortPullHoldsAndALongOneTearsTheRootFree) {
  const auto piece = tip(0);
  const Vec2 root = hair(0)->objs[0]->object()->Position2D();
  const Vec2 from = piece->object()->Position2D();
  const Vec2 away = Normalized(from - root);

  hand().Grab(piece);
  hand().MoveTo(from + away * 1.2f);
  hand().Wait(0.3f);
  EXPECT_TRUE(piece->isDragging);
  EXPECT_FALSE(hair(0)->isAnchorRemoved);
  EXPECT_LT(Distance(hair(0)->objs[0]->object()->Position2D(), root), 0.01f);
  // More than ten pulses over the move and the hold show that the pull is judged again and again,
  // not once per grab.
  EXPECT_GT(Count(hair(0)->hapticDragging), 10);

  hand().MoveTo(from + away * 5.f);
  hand().Wait(0.3f);
  EXPECT_TRUE(hair(0)->isAnchorRemoved);
  EXPECT_GT(Distance(hair(0)->objs[0]->object()->Position2D(), root), 0.5f);
  hand().Release();
  EXPECT_FALSE(piece->isDragging);
}

// A press lifted before the grab takes hold must not leave the hair following a finger that is
// gone.
TEST_F(Hairs, APressLiftedAtOnceGrabsNothing) {
  const auto piece = tip(2);
  // With no wait between press and release, the grab has had no frame in which to take hold. The
  // second press below, held for 0.1 seconds, shows that the same piece does get grabbed
  // otherwise.
  hand().Press(piece);
  hand().Release();
  hand().Wait(0.2f);
  EXPECT_FALSE(piece->isDragging);

  hand().Press(piece);
  hand().Wait(0.1f);
  EXPECT_TRUE(piece->isDragging);
  hand().Release();
  EXPECT_FALSE(piece->isDragging);
}

TEST_F(Hairs, TheGrabSoundIsForAHairStillHeldByItsRoot) {
  const auto h = hair(1);
  h->OnStartDrag();
  EXPECT_TRUE(h->source->IsPlaying());
  // The sound of the first grab has to be stopped, or it would still be playing at the last check
  // and hide the result.
  h->source->Stop();
  h->isAnchorRemoved = true;
  h->OnStartDrag();
  EXPECT_FALSE(h->source->IsPlaying());
}

// Several of its pieces, and one piece several times, may meet the walls: the hair counts once,
// and the level ends only when every hair has gone.
TEST_F(Hairs, EachHairCountsOnceHoweverOftenItMeetsAWall) {
  const int count = static_cast<int>(level()->hairs.size());
  // A hair of n pieces reports n + 1 times here and must still add just one to the total.
  for (int i = 0; i < count - 1; ++i) {
    for (const auto& piece : hair(i)->objs) piece->OnRemoveFromScreen();
    tip(i)->OnRemoveFromScreen();
  }
  EXPECT_EQ(level()->numberHairRemoved, count - 1);
  // Waiting longer than the delay would let a countdown started one hair too early show itself.
  hand().Wait(level()->endGameDelay + 0.5f);
  EXPECT_FALSE(IsEnding());

  tip(count - 1)->OnRemoveFromScreen();
  EXPECT_EQ(level()->numberHairRemoved, count);
  EXPECT_FALSE(IsEnding());  // not before the level's delay
  hand().Wait(level()->endGameDelay + 0.1f);
  EXPECT_TRUE(IsEnding());
}

TEST_F(Hairs, WithNoDelayTheLastHairEndsTheLevelAtOnce) {
  level()->endGameDelay = 0;
  for (int i = 0; i < std::ssize(level()->hairs); ++i) tip(i)->OnRemoveFromScreen();
  EXPECT_TRUE(IsEnding());
}

TEST_F(Hairs, AFreedHairFlungOffTheSideIsGoneAndCounted) {
  const auto piece = tip(2);
  // The root is freed directly, so the drag below only has to throw the hair and need not tear it
  // loose first.
  hair(2)->CheckForce(Vec2(2 * hair(2)->nessessoryForce, 0));
  hand().Grab(piece);
  const float right = Camera::Main()->ViewportToWorld(Vec2(1, 0.5f)).x;
  // The hand aims 0.2 inside the right edge at the piece's own height, so the pull stays sideways.
  // The piece must cross the edge by its own speed after the release. The 40 frames keep the loop
  // finite if the hand never arrives.
  for (int frame = 0; frame < 40 && hand().Position().x < right - 0.2f; ++frame) {
    hand().Steer(Vec2(right - 0.2f, piece->object()->Position().y));
  }
  hand().Release();
  hand().Wait(1);
  EXPECT_TRUE(hair(2)->IsRemoved());
  EXPECT_EQ(level()->numberHairRemoved, 1);
  EXPECT_GT(piece->object()->Position().x, right);
  EXPECT_FALSE(piece->isDragging);
}

}  // namespace
}  // namespace kk
