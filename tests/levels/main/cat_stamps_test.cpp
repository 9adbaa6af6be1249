/*
 * Plays Level51, where stamps are dragged onto their places and a cat's paw comes to put a
 * postmark on each. A placed stamp enters listTarget and locks, while the paw takes kPawSeconds to
 * arrive and as long to return, so placing and franking run at different speeds. The tests check
 * both in step and with the hand outrunning the paw, along with the sound and buzz of a sliding
 * stamp.
 */
#include "levels/main/cat_stamps/cat_stamps.h"

#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class CatStamps : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level51");
    // The device belongs to the level's world, and goes with it.
    haptics::SetDevice([this](const haptics::Pulse& pulse) { pulses.push_back(pulse); });
  }

  Hand& hand() { return session().hand(); }
  static Ref<Level51> level() { return FindFirst<Level51>(); }
  static Ref<Object> stamp(int index) { return level()->objectTarget.at(index); }
  // Finds postmarks by the start of their name. The tests take the first one only when it is the
  // only one, so they don't depend on the order of the search.
  static std::vector<Ref<Object>> Postmarks() {
    std::vector<Ref<Object>> marks;
    for (const auto renderer : FindAll<SpriteRenderer>()) {
      if (renderer->object()->name.starts_with("Postmark")) marks.push_back(renderer->object());
    }
    return marks;
  }

  std::vector<haptics::Pulse> pulses;
};

TEST_F(CatStamps, AStampDroppedBesideItsPlaceStaysLooseAndCanBeMovedAgain) {
  const Vec3 place = stamp(0)->Parent()->Position();
  // About 1.7 from the place, too far for the stamp to be taken there.
  hand().DragOnto(stamp(0), Spot(Vec2(place) + Vec2(1.2f, -1.2f)));
  hand().Wait(1);
  EXPECT_THAT(level()->listTarget, ::testing::IsEmpty());
  EXPECT_THAT(Postmarks(), ::testing::IsEmpty());
  EXPECT_TRUE(stamp(0)->Get<Collider2D>()->Enabled());

  hand().DragOnto(stamp(0), stamp(0)->Parent());
  EXPECT_THAT(level()->listTarget, ::testing::ElementsAre(0));
}

TEST_F(CatStamps, ThePawFranksAPlacedStampWhereItsRowAndPlaceMeet) {
  const Ref<Object> paw = level()->cat_hand, place = stamp(3)->Parent();
  EXPECT_EQ(paw->Position(), level()->startPosHand);

  hand().DragOnto(stamp(3), place);
  // Both colliders go off, so neither the stamp nor its place can be used again.
  EXPECT_FALSE(stamp(3)->Get<Collider2D>()->Enabled());
  EXPECT_FALSE(place->Get<Collider2D>()->Enabled());
  hand().Wait(Level51::kPawSeconds + 0.1f);
  // The mark takes x from the stamp's place and y from the row that holds it.
  const Vec3 franked(place->Position().x, place->Parent()->Position().y, 0);
  ASSERT_EQ(Postmarks().size(), 1);
  EXPECT_EQ(Postmarks()[0]->Position(), franked);
  // The first wait was for the way there, this one is for the way back.
  hand().Wait(Level51::kPawSeconds + 0.1f);
  EXPECT_EQ(paw->Position(), level()->startPosHand);

  // A placed stamp cannot be taken again, nor made the current one.
  hand().Drag(stamp(3), Spot(Vec2(0, -5)));
  // A local position of zero means that the stamp sits exactly on its place.
  EXPECT_EQ(SqrLength(stamp(3)->LocalPosition()), 0);
  level()->SetCurrentTarget(3);
  // Here -1 means that no stamp is being moved.
  EXPECT_EQ(level()->currentTarget, -1);

  // Nor counted twice, which would leave one short when the level ends.
  level()->CheckTarget(3);
  EXPECT_THAT(level()->listTarget, ::testing::ElementsAre(3));
  // Long enough for the paw to come and go once more, so a second postmark would have shown by
  // now.
  hand().Wait(2 * Level51::kPawSeconds);
  EXPECT_EQ(Postmarks().size(), 1);
}

// The paw on its way to one stamp marks it at once when the next one is placed.
TEST_F(CatStamps, AStampPlacedWhileThePawIsAwayIsStillFranked) {
  hand().DragOnto(stamp(4), stamp(4)->Parent(), Hand::kTopSpeed);
  const float placed = Time::Now();
  hand().DragOnto(stamp(5), stamp(5)->Parent(), Hand::kTopSpeed);
  // Makes sure that the hand really was faster than the paw; otherwise the check below would prove
  // nothing.
  ASSERT_LT(Time::Now() - placed, Level51::kPawSeconds);
  EXPECT_EQ(Postmarks().size(), 1);
  hand().Wait(3 * Level51::kPawSeconds);
  EXPECT_EQ(Postmarks().size(), 2);
  EXPECT_EQ(level()->cat_hand->Position(), level()->startPosHand);
}

TEST_F(CatStamps, TheSlideSoundsAndBuzzesOnlyWhileTheStampMovesSideways) {
  const Ref<AudioSource> slide = level()->audioSource;
  hand().Press(stamp(2));
  hand().MoveBy(Vec2(1, 0));
  EXPECT_TRUE(slide->IsPlaying());
  ASSERT_FALSE(pulses.empty());
  EXPECT_EQ(pulses.back().intensity, Level51::kHapticIntensity);
  EXPECT_EQ(pulses.back().sharpness, Level51::kHapticSharpness);

  hand().MoveBy(Vec2(0, 1));  // straight up: no sideways slide
  EXPECT_FALSE(slide->IsPlaying());
  // A default pulse is what ends the buzz.
  EXPECT_EQ(pulses.back(), haptics::Pulse());

  hand().MoveBy(Vec2(-1, 0));
  // Let go right after a sideways move, so the release itself has to silence the slide.
  hand().Release();
  hand().Wait(0.1f);
  EXPECT_FALSE(slide->IsPlaying());
  EXPECT_EQ(level()->currentTarget, -1);
}

TEST_F(CatStamps, TheLastStampWinsAtOnceAndThePawStillFranksIt) {
  const int count = static_cast<int>(level()->objectTarget.size());
  for (int i = 0; i < count; ++i) {
    EXPECT_FALSE(IsEnding());
    hand().DragOnto(stamp(i), stamp(i)->Parent(), Hand::kTopSpeed);
  }
  EXPECT_TRUE(IsEnding());
  // At this speed the win comes before the paw is done, so some postmark must still be missing
  // here and turn up later.
  EXPECT_LT(std::ssize(Postmarks()), count);
  hand().Wait(2 * Level51::kPawSeconds);
  EXPECT_EQ(std::ssize(Postmarks()), count);
}

}  // namespace
}  // namespace kk
