/*
 * Checks components that tie one object's position, rotation, scale or existence to another's.
 * Each test stages a small scene, changes the leading object, runs a frame or two and compares
 * where the other one ended up.
 */
#include "toolkit/attach.h"

#include "scene.h"

namespace kk {
namespace {

using AttachTest = ToolkitTest;

TEST_F(AttachTest, WhereAFollowerIsAfterOneFrame) {
  // The target's world position is (600, 6, 3) and the follower starts at the origin. A lerp speed
  // of 10 covers 10 / 60 of the way in one frame, hence (100, 1, 0.5). With both "only" flags set,
  // the y one wins.
  const std::pair<std::string, Vec3> kCases[] = {
      {"offsetPos: [1, 0]", {601, 6, 3}},     {"lerpSpeedPos: 10", {100, 1, 0.5f}},
      {"posXonly: true", {600, 0, 0}},        {"posXonly: true, posYonly: true", {0, 6, 0}},
      {"stayInScreen: true", {539.2f, 6, 0}}, {"useLocal: true", {0, 6, 3}},
  };
  for (const auto& [fields, at] : kCases) {
    Stage(
        "  Base: {at: [600, 0], children: {Target: {position: [0, 6, 3]}}}\n"
        "  Follower: {QxAttachTransform: {target: /Base/Target, position: true, " +
        fields + "}}");
    Step();
    EXPECT_THAT(Find("Follower")->Position(), IsAt(at.x, at.y, at.z)) << fields;
  }
}

TEST_F(AttachTest, FollowsRotationAndScaleAndGoesWithItsTarget) {
  Stage(R"(
  Target: {rotation: 350, scale: 2}
  Follower:
    QxAttachTransform: {target: /Target, rotation: true, lerpSpeedRot: 30, scale: true,
                        disableOnTargetGone: true})");
  Step();
  // Takes the short way round: from 0 to 350 is -10 degrees, and 30 / 60 of that gives -5, or 355.
  EXPECT_NEAR(Find("Follower")->Angle(), 355, 0.01f);
  EXPECT_THAT(Find("Follower")->LocalScale(), IsAt(2, 2, 2));
  Find("Target")->SetActive(false);
  Step();
  EXPECT_FALSE(Find("Follower")->IsActive());
}

TEST_F(AttachTest, ExistenceIsMirrored) {
  Stage("  Twin: {}\n  Owner: {QxAttachExistance: {target: /Twin, inverted: true}}");
  const Ref<Object> twin = Find("Twin"), owner = Find("Owner");
  // Inverted, the twin is off while its owner is on; destroying the owner destroys the twin as
  // well, whatever its state.
  EXPECT_FALSE(twin->IsActive());
  owner->SetActive(false);
  EXPECT_TRUE(twin->IsActive());
  Destroy(owner);
  Step(2);
  EXPECT_FALSE(twin);
}

TEST_F(AttachTest, PinsAndParallax) {
  // The empty second entry has no transform and must be passed over.
  Stage(R"(
  Mover:
    RelativePositionShift: {relativeTransforms: [{transform: /Far, posMult: [-1, 1, 0]}, {}]}
    children: {Pinned: {position: [1, 0], KeepPosition: {}, KeepRotation: {}}}
  Far: {})");
  Find("Mover")->SetPosition(Vec3(1, 2, 3));
  Find("Mover")->SetAngle(40);
  Step();
  // The mover's position plus its shift times posMult: (1 - 1, 2 + 2, 3 + 0).
  EXPECT_THAT(Find("Far")->Position(), IsAt(0, 4, 3));
  // The pinned child keeps its first world position and upright direction, though its parent has
  // moved and turned.
  EXPECT_THAT(Find("Pinned")->Position(), IsAt(1, 0));
  EXPECT_THAT(Find("Pinned")->Up(), IsAt(0, 1));
}

}  // namespace
}  // namespace kk
