/*
 * Plays Level70 through its stages: the old bandage is peeled off, the new one rises on its
 * backing, is peeled from it, carried to the knee and smoothed down. Each stage is opened by the
 * one before it, through locks that the tests read on the fold and on the carried object. Two
 * helpers bring the level to its start or to the point where the bandage can be carried, and each
 * test calls the one it needs.
 */
#include "levels/main/bandage_swap/bandage_swap.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Kelmar::Level70;
using Kelmar::ModifiedMeshFoldDraggable;

class BandageSwap : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("Level70");
    level = Find<Level70>("Stage");
    return hand;
  }
  // Pulls a sheet by its turned-over end, along its way.
  void Peel(Hand& hand, const ModifiedMeshFoldDraggable& fold, float distance) {
    // The pull has to begin on the fold's drag point, as that is the end the hand can take hold
    // of.
    const Vec2 flap = fold.meshFold->dragPointTransform->Position2D();
    hand.Drag(flap, flap + Direction(fold.mainDragableAngle) * distance);
  }
  Hand& UpToTheCarry() {
    Hand& hand = Start();
    Peel(hand, *level->_oldBandageMeshFoldDraggable, 4);
    // The new bandage refuses to be peeled until it has finished rising. It is still locked one
    // second after the old one comes off, so this wait cannot be cut much.
    hand.Wait(1.6f);
    Peel(hand, *level->_newBandageMeshFoldDraggable, 4);
    return hand;
  }
  Vec2 Target() const { return level->_newBandageTargetPointTransform->Position2D(); }
  Ref<Object> Bandage() const { return level->_newBandageTransform; }

  Ref<Level70> level;
};

TEST_F(BandageSwap, TheOldOneOffTheKneeFlinchesAndTheNewOneRisesOnItsBacking) {
  Hand& hand = Start();
  const Ref<Object> leg = level->_legTransform,
                    backing = level->_bandageHolderRigidbody2D->object();
  const Vec3 rest = leg->Position();
  const auto& peel = *level->_newBandageMeshFoldDraggable;

  Peel(hand, peel, 3);  // the new one, before its turn
  EXPECT_FALSE(peel.IsDragging());
  Peel(hand, *level->_oldBandageMeshFoldDraggable, 4);
  EXPECT_TRUE(level->_oldBandageMeshFoldDraggable->IsDetached());
  hand.Wait(0.1f);
  // The flinch is brief: the leg is up after a tenth of a second and must be back exactly at rest
  // when the rise is over.
  EXPECT_GT(leg->Position().y, rest.y + 0.05f);

  hand.Wait(0.9f);  // half way up
  EXPECT_GT(Bandage()->LocalPosition().y, 0.5f);
  // The two rise as one, so their local positions must agree even in the middle of the movement.
  EXPECT_EQ(backing->LocalPosition(), Bandage()->LocalPosition());
  EXPECT_TRUE(peel.IsPreventDrag.Value());
  hand.Wait(0.7f);
  EXPECT_NEAR(Bandage()->LocalPosition().y, 3.8f, 1e-4);
  EXPECT_EQ(leg->Position(), rest);
  EXPECT_FALSE(peel.IsPreventDrag.Value());
  // Peeling is open now, but carrying stays locked until the bandage is off its backing.
  EXPECT_TRUE(level->_newBandageDraggableObject->isPreventDrag.Value());
}

TEST_F(BandageSwap, PeeledOffItsBackingTheBandageCanBeCarriedAndTheBackingFalls) {
  Hand& hand = UpToTheCarry();
  const Ref<Object> backing = level->_bandageHolderRigidbody2D->object();
  EXPECT_TRUE(level->_newBandageMeshFoldDraggable->HasReachedLimit());
  EXPECT_TRUE(level->_newBandageMeshFoldDraggable->IsPreventDrag.Value());
  EXPECT_FALSE(level->_newBandageDraggableObject->isPreventDrag.Value());
  const float height = backing->Position().y;
  hand.Wait(0.5f);
  EXPECT_LT(backing->Position().y, height - 1);
  EXPECT_NE(Bandage()->Position2D(), backing->Position2D());
}

TEST_F(BandageSwap, OnlyADropNearTheGrazeHoldsAndThenItSnapsExactly) {
  Hand& hand = UpToTheCarry();
  const Vec3 scale = level->_newBandageOriginScale;
  // The miss comes first because it leaves the bandage loose for the second try, whereas a hit
  // locks it in place. What is expected of each drop is worked out from the level's own distance.
  for (const float miss : {0.75f, 0.25f}) {
    hand.DragOnto(Bandage(), Target() + Vec2(0, miss));
    hand.Wait(0.3f);
    EXPECT_EQ(Bandage()->LocalScale(), scale);
    EXPECT_EQ(Bandage()->Position2D() == Target(), miss < level->_minDistance) << miss;
    EXPECT_EQ(level->_newBandageDraggableObject->isPreventDrag.Value(), miss < level->_minDistance);
  }
  // Once the bandage is in place its fold opens again, this time for smoothing it down.
  EXPECT_FALSE(level->_newBandageMeshFoldDraggable->IsPreventDrag.Value());
  EXPECT_FALSE(IsEnding());

  // Smoothed down onto the knee, it shines.
  const auto& fold = *level->_newBandageMeshFoldDraggable;
  const Vec2 pin = fold.meshFold->pinPointTransform->Position2D();
  // The pull ends 0.3 beside the pin point, which is already near enough to finish.
  hand.Drag(fold.meshFold->dragPointTransform->Position2D() - Vec2(0.1f, 0), pin + Vec2(0.3f, 0));
  EXPECT_TRUE(level->_completedNewBandageTransform->ActiveSelf());
  EXPECT_FALSE(Bandage()->ActiveSelf());
  hand.Wait(3);
  EXPECT_FALSE(IsEnding());
  hand.Wait(0.4f);
  EXPECT_TRUE(IsEnding());
}

TEST_F(BandageSwap, APickRightAfterADropStillGrowsToItsOwnScaleOnly) {
  Hand& hand = UpToTheCarry();
  const Vec3 scale = level->_newBandageOriginScale;
  // The tap starts the bandage shrinking back, and the grab catches it on the way. The target must
  // come from the original scale: from 1 it is 1.05, not 1.05 times whatever size it had when
  // caught.
  hand.Tap(Bandage());
  hand.Grab(Bandage());
  hand.Wait(0.3f);
  EXPECT_LT(Distance(Bandage()->LocalScale(), scale * 1.05f), 1e-4f);
  hand.Release();
}

TEST_F(BandageSwap, ADropBeforeTheOldOneIsOffSnapsNothing) {
  Hand& hand = Start();
  // Lifts the lock that would stop the carry, so that it is the drop itself that gets refused.
  level->_newBandageDraggableObject->isPreventDrag.ClearAll();
  hand.DragOnto(Bandage(), Target());
  hand.Wait(0.3f);
  EXPECT_NE(Bandage()->Position2D(), Target());
  EXPECT_FALSE(level->_newBandageDraggableObject->isPreventDrag.Value());
}

}  // namespace
}  // namespace kk
