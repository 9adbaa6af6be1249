/*
 * Checks the butterfly puzzle in three layers: the rule for which placed piece covers another, the
 * reading of the layout data into the level, and whole drags played by a simulated hand. The
 * played tests share the level's dictBone, which says per piece name whether it is in, and
 * gobTouchSelected, the object held. Carry moves a piece near the place its layout record gives,
 * and the tests then look at whether it slid in, stayed covered or was lifted off again.
 */
#include "levels/tarrow/butterfly/butterfly.h"

#include <utility>

#include "engine/base/log.h"
#include "levels/level_test.h"
#include "support/scene_test.h"

namespace kk::Tarrow::Game::Level50 {
namespace {

TEST(ButterflyCover, APieceIsCoveredByWhatLiesOverItInThePicture) {
  const struct {
    const char* piece;
    std::vector<std::string> placed;
    bool free;
  } cases[] = {
      {"Egg", {"WormP1", "WormP3", "ButterflyP4"}, true},
      {"Egg", {"WormP2"}, false},
      {"Egg", {"ButterflyP1"}, false},
      {"Egg", {"my ButterflyP1 too"}, false},  // by a part of the name
      {"WormP1", {"ButterflyP4"}, false},
      {"WormP3", {"Dirty2"}, false},
      {"WormP2", {"ButterflyP5", "Egg"}, true},
      {"Dirty1", {"ButterflyP5"}, false},
      {"Dirty2", {"ButterflyP5", "ButterflyP2"}, true},
      {"Dirty2", {"ButterflyP4"}, false},
      {"ButterflyP1", {"Egg", "WormP2", "Dirty1", "ButterflyP4"}, true},
      {"Eggs", {"ButterflyP1"}, true},  // its own name must be exact
  };
  for (const auto& [piece, placed, free] : cases) {
    // Both entries start as false, so a name merely present in the map must not cover anything.
    // The first row shows it: the egg is free although ButterflyP1 is listed, while in the third
    // row, with ButterflyP1 set to true, it is not.
    std::map<std::string, bool> dictBone = {{"ButterflyP1", false}, {"Dirty1", false}};
    for (const auto& name : placed) dictBone[name] = true;
    EXPECT_EQ(Uncovered(piece, dictBone), free) << piece << " under " << placed.front();
  }
}

class ButterflyLayout : public test::SceneTest {};

TEST_F(ButterflyLayout, OnlyRecordsOfItsOwnPiecesCount) {
  std::vector<std::string> errors;
  // The listener writes into a local vector, so it has to be taken off again before this test
  // returns.
  log::SetListener([&](log::Level level, std::string_view line) {
    if (level == log::Level::Error) errors.emplace_back(line);
  });
  // Of the four records one counts. Ghost has no object on the stage, ButterflyCircle has an
  // object but no piece component, and the second Egg repeats a name. That makes three errors and
  // a single entry in dictBone. The comma after the last record is accepted.
  Load(R"(
using: Tarrow.Game.Level50
objects:
  Camera: {z: -10, Camera: {}, children: {WallL: {}, WallR: {}}}
  Stage:
    Level50:
      data: |
        [{"name":"Egg","position":[1,2,0.5],"rotate":[0,0,0]},
         {"name":"Ghost","position":[0,0,0],"rotate":[0,0,0]},
         {"name":"ButterflyCircle","position":[0,0,0],"rotate":[0,0,0]},
         {"name":"Egg","position":[9,9,0],"rotate":[0,0,0]},]
    children:
      Egg: {layer: Tarrow, BoxCollider2D: {size: [1, 1]}, Level50ButterflyPartCtr: {}}
      ButterflyCircle: {}
)");
  Step();
  log::SetListener(nullptr);

  const auto level = Find<Level50>("Stage");
  EXPECT_EQ(level->dictBone, (std::map<std::string, bool>{{"Egg", false}}));
  EXPECT_EQ(Find<Level50ButterflyPartCtr>("Stage/Egg")->bone.position[0], 1)
      << "the first of the name";
  EXPECT_EQ(errors.size(), 3u) << "the repeat, and the two that are no pieces";
}

class Butterfly : public test::LevelTest {
 protected:
  static Ref<Level50> Level() { return Find<Level50>("/Stage"); }
  static Ref<Level50ButterflyPartCtr> Piece(const std::string& name) {
    // The piece is looked up anew on each call, so nothing is kept from a level that a later Play
    // has replaced.
    return Find<Level50ButterflyPartCtr>("/Stage/" + name);
  }
  // The target comes from the layout record, not from where the piece now lies; depth is left out.
  static Vec2 Place(const std::string& name) {
    const auto& at = Piece(name)->bone.position;
    return {at[0], at[1]};
  }
  static bool Placed(const std::string& name) { return Level()->dictBone.at(name); }

  // Carries the piece to within `miss` of its place, and lets it go there.
  static void Carry(Hand& hand, const std::string& name, Vec2 miss = {0, 0}) {
    // A failed assertion here leaves only this helper; the calling test runs on, with the failure
    // recorded.
    ASSERT_TRUE(hand.Grab(Piece(name))) << name;
    hand.Wait(0.1f);
    hand.Carry(Piece(name), Place(name) + miss);
    hand.Release();
    hand.Wait(0.1f);
  }
};

TEST_F(Butterfly, APieceSlidesInDuringTheDragOnlyWhenNothingOverItIsIn) {
  Hand& hand = Play("SpecialLevel5");
  Carry(hand, "ButterflyP1");
  ASSERT_TRUE(Placed("ButterflyP1"));

  // A miss of 0.1 is within the reach of 0.2, so the only thing keeping the egg out is ButterflyP1
  // lying over it. The same miss succeeds below, once that piece is gone.
  Carry(hand, "Egg", {0.1f, 0});
  EXPECT_FALSE(Placed("Egg"));
  EXPECT_LT(Distance(Piece("Egg")->object()->Position2D(), Place("Egg") + Vec2(0.1f, 0)), 0.05f)
      << "it lies where it was let go";

  // This ends about 1.51 from its place, far outside the reach, so the piece does not slide
  // straight back in.
  Carry(hand, "ButterflyP1", {1.5f, 0.2f});  // lifted off, and laid aside
  EXPECT_FALSE(Placed("ButterflyP1"));
  Carry(hand, "Egg", {0.1f, 0});
  EXPECT_TRUE(Placed("Egg"));
  EXPECT_LT(Distance(Piece("Egg")->object()->Position2D(), Place("Egg")), 1e-3f);
  // Sliding in sets the depth from the record too, which undoes the lift to the front.
  EXPECT_NEAR(Piece("Egg")->object()->Position().z, Piece("Egg")->bone.position[2], 1e-4f);
}

// Within 0.2 of its place, not included, it slides in while still carried.
TEST_F(Butterfly, APieceSlidesInOnlyNearerThanItsReach) {
  for (const auto& [miss, in] : {std::pair{0.19f, true}, {0.2f, false}}) {
    Hand& hand = Play("SpecialLevel5");
    const auto egg = Piece("Egg");
    ASSERT_TRUE(hand.Grab(egg));
    // The egg is set down directly instead of being carried, so its distance is the one under test
    // and it passes no nearer point on the way. The pointer stays still, and the short wait gives
    // the level frames in which to notice.
    egg->object()->SetPosition(Place("Egg") + Vec2(miss, 0));
    hand.Wait(0.05f);
    EXPECT_EQ(Placed("Egg"), in) << miss;
    // Sliding in also takes the piece out of the hand, so exactly one of the two holds: placed, or
    // still selected.
    EXPECT_EQ(Level()->gobTouchSelected == egg->object(), !in) << miss;
  }
}

// However often pieces are lifted, the one in the hand stays in front and in the camera's view.
TEST_F(Butterfly, ALiftedPieceComesToTheFrontButNeverPastTheCamera) {
  Hand& hand = Play("SpecialLevel5");
  const Ref<Camera> camera = Camera::Main();
  // The camera looks toward larger z, so a piece with z at or below this plane would vanish from
  // view.
  const float nearPlane = camera->object()->Position().z + camera->nearClip;
  // A lift puts the held piece 0.01 before the frontmost one: from -1 to -1.01. In the second
  // round the frontmost piece is only 0.005 inside the near plane, where a full step would end
  // 0.005 beyond it, so the lift has to stop short.
  for (const float deepest : {-1.f, nearPlane + 0.005f}) {
    const auto aside = Piece("WormP1")->object();
    aside->SetPosition(Vec3(aside->Position2D(), deepest));
    const auto egg = Piece("Egg");
    ASSERT_TRUE(hand.Grab(egg));
    const float z = egg->object()->Position().z;
    EXPECT_GT(z, nearPlane) << deepest;
    if (deepest == -1) EXPECT_NEAR(z, -1.01f, 1e-5f);
    hand.Release();
  }
}

TEST_F(Butterfly, ACoveredPieceStaysInAndAFreeOneComesOut) {
  Hand& hand = Play("SpecialLevel5");
  // The egg goes in first, because with ButterflyP1 already in it would be covered and refused.
  Carry(hand, "Egg");
  Carry(hand, "ButterflyP1");
  ASSERT_TRUE(Placed("Egg") && Placed("ButterflyP1"));

  ASSERT_TRUE(hand.Grab(Piece("Egg")));
  EXPECT_EQ(Level()->gobTouchSelected, Piece("Egg")->object()) << "held, but it does not move";
  hand.MoveBy({1, -1});
  hand.Release();
  EXPECT_TRUE(Placed("Egg"));
  EXPECT_LT(Distance(Piece("Egg")->object()->Position2D(), Place("Egg")), 1e-3f);

  ASSERT_TRUE(hand.Grab(Piece("ButterflyP1")));
  EXPECT_FALSE(Placed("ButterflyP1"));
  EXPECT_LT(Piece("ButterflyP1")->object()->Position().z, 0) << "in front of every piece";
  hand.MoveBy({0, -2});
  hand.Release();
}

// A release lost to a pause is made good by the next press: the piece held then may not slide in
// on its own later, under the name of the piece held by that press.
TEST_F(Butterfly, APressAfterAReleaseLostToAPauseLetsGoFirst) {
  Hand& hand = Play("SpecialLevel5");
  Carry(hand, "ButterflyP1");
  ASSERT_TRUE(hand.Grab(Piece("Egg")));
  hand.Carry(Piece("Egg"), Place("Egg"));
  // With time stopped the level raises no touch events, so the release below never reaches it and
  // the egg stays selected.
  Time::SetScale(0);
  hand.Release();
  hand.Wait(0.1f);
  Time::SetScale(1);
  EXPECT_EQ(Level()->gobTouchSelected, Piece("Egg")->object()) << "held through the pause";

  // The egg lies exactly on its place and was held back only by this piece. Were it still marked
  // as held, lifting the cover would let it slide in now.
  ASSERT_TRUE(hand.Grab(Piece("ButterflyP1")));  // uncovers the egg
  hand.Wait(0.1f);
  EXPECT_FALSE(Piece("Egg")->isBoneSelected);
  EXPECT_FALSE(Placed("Egg"));
  EXPECT_FALSE(Placed("ButterflyP1")) << "lifted off, and in the hand";
  EXPECT_EQ(Level()->gobTouchSelected, Piece("ButterflyP1")->object());
  hand.Release();
}

TEST_F(Butterfly, APieceLetGoUnderTheBannerComesBackIntoReach) {
  Hand& hand = Play("SpecialLevel5");
  const auto egg = Piece("Egg");
  ASSERT_TRUE(hand.Grab(egg));
  // The difference from the present position makes the move end with the piece at (-2.4, -4.4),
  // below and left of the bounds checked further down.
  hand.MoveBy(Vec2(-2.4f, -4.4f) - egg->object()->Position2D(), Hand::kTopSpeed);
  hand.Release();
  hand.Wait(0.5f);
  EXPECT_FALSE(Placed("Egg"));
  EXPECT_GT(egg->object()->Position().y, -3.4f);
  EXPECT_GT(egg->object()->Position().x, -2.2f);
  EXPECT_TRUE(hand.Grab(egg)) << "within reach";
  hand.MoveBy(Vec2(-2.4f, -4.4f) - egg->object()->Position2D(), Hand::kTopSpeed);
  hand.Release();

  hand.Wait(0.05f);
  // This grab comes while the piece is on its way back, and has to stop that motion, or the piece
  // would slip away under the finger.
  ASSERT_TRUE(hand.Grab(egg)) << "taken up again while it drifts";
  const Vec2 held = egg->object()->Position2D();
  hand.Wait(0.3f);
  EXPECT_LT(Distance(egg->object()->Position2D(), held), 0.01f) << "it drifts no further";
  hand.Release();
}

TEST_F(Butterfly, TheTwelfthPieceEndsTheLevelASecondLater) {
  Hand& hand = Play("SpecialLevel5");
  std::vector<ButterFlyPiece> pieces = Level()->boneOrigin;
  ASSERT_EQ(pieces.size(), Level50::kPieces);
  // The largest z is furthest from the camera, so the pieces go in from back to front. In another
  // order a piece could find its cover already in and never slide into place.
  std::ranges::sort(pieces,
                    [](const auto& a, const auto& b) { return a.position[2] > b.position[2]; });
  for (const auto& piece : pieces) Carry(hand, piece.name);
  for (const auto& piece : pieces) EXPECT_TRUE(Placed(piece.name)) << piece.name;
  EXPECT_FALSE(IsEnding()) << "the last snap came during the carry, a moment ago";
  EXPECT_TRUE(hand.WaitUntil(IsEnding, 1));
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level50
