// A hand's ways with peeling sheets, for the peeling levels' tests.
#pragma once

#include "levels/level_test.h"
#include "utilities/fold_drag.h"

namespace kk::test {

// Takes a sheet by its turned-back end and pulls it toward where it lets go: `share` of the way
// that the solver takes, which is well past that point. The press is held.
inline void Pull(Hand& hand, const MeshFoldDraggable& sheet, float share) {
  const MeshFold& fold = *sheet.meshFold;
  const Vec2 pin = fold.pinPointTransform->Position2D();
  const Vec2 letGo = fold.detachPointTransform->Position2D();
  hand.Press(fold.dragPointTransform->Position2D());
  hand.MoveTo(pin + (letGo - pin) * 2.6f * share);
}

// Pulls in small steps, and stops the moment the sheet has come off. The press is held.
inline void PeelUntilOff(Hand& hand, const MeshFoldDraggable& sheet) {
  const MeshFold& fold = *sheet.meshFold;
  const Vec2 pin = fold.pinPointTransform->Position2D();
  const Vec2 letGo = fold.detachPointTransform->Position2D();
  hand.Press(fold.dragPointTransform->Position2D());
  for (float share = 0.5f; share < 3 && !sheet.IsDetached(); share += 0.02f)
    hand.MoveTo(pin + (letGo - pin) * share);
}

// While the first sheet is held, the second is blocked only where one at a time may be peeled;
// a release frees it, and so does the held one coming off (which raises no end of its drag).
inline void ExpectTurns(Hand& hand, const std::vector<Ref<MeshFoldDraggable>>& sheets,
                        bool oneAtATime) {
  Pull(hand, *sheets[0], 0.3f);
  ASSERT_TRUE(sheets[0]->IsDragging());
  EXPECT_FALSE(sheets[0]->IsPreventDrag.Value());
  EXPECT_EQ(sheets[1]->IsPreventDrag.Value(), oneAtATime);
  hand.Release();
  EXPECT_FALSE(sheets[1]->IsPreventDrag.Value());

  Pull(hand, *sheets[1], 0.3f);
  EXPECT_EQ(sheets[0]->IsPreventDrag.Value(), oneAtATime);
  PeelUntilOff(hand, *sheets[1]);
  ASSERT_TRUE(sheets[1]->IsDetached());
  EXPECT_FALSE(sheets[0]->IsPreventDrag.Value());
  hand.Release();
}

}  // namespace kk::test
