/*
 * Plays Level14, where dolls trade home places until they stand in order of size. A doll has a
 * home apart from its current position: a swap exchanges homes at once, while the dolls still have
 * to travel there. The tests therefore compare homes for who stands where, and wait before they
 * look at positions or at the win. The later ones follow what a win sets off, in the sky, the rain
 * and the sound.
 */
#include "levels/main/dolls/dolls.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class Dolls : public test::LevelTest {
 protected:
  static Ref<Level14> Level() { return Level14::Instance; }
  // Sizes count from 1 for the smallest, so size 3 is entry 2 of the list.
  static Ref<Doll> DollOf(int size) { return Level()->dolls[size - 1]; }

  // The three smallest go to their places from the left, each pushing the others along. From the
  // scene's start, this leaves the two largest the wrong way round.
  static void OrderTheSmallestThree(Hand& hand) {
    // The places are read again for every doll, because the drag before has shifted the homes of
    // others. Sorted from left to right, the place with index size - 1 is where the doll belongs,
    // and one already there is not touched.
    for (int size = 1; size <= 3; ++size) {
      std::vector<float> places;
      for (const auto& doll : Level()->dolls) places.push_back(doll->GetInitPosition().x);
      std::ranges::sort(places);
      if (DollOf(size)->GetInitPosition().x != places[size - 1]) {
        hand.DragOnto(DollOf(size), Vec2(places[size - 1], DollOf(size)->GetInitPosition().y));
        // Gives the dolls time to glide home before the next one is picked up.
        hand.Wait(0.4f);
      }
    }
  }
};

TEST_F(Dolls, ADraggedDollTradesPlacesWithTheDollItReachesAndBothGoHome) {
  Hand& hand = Play("Level14");
  const auto small = DollOf(1), middle = DollOf(4);  // next to each other
  const Vec2 smallHome = small->GetInitPosition(), middleHome = middle->GetInitPosition();
  const DollNumber smallNumber = small->GetDollNumber(), middleNumber = middle->GetDollNumber();

  hand.Press(small);
  // The goal moves: as soon as the swap happens, the other doll leaves for its new home, and the
  // hand follows it.
  hand.Carry(small, Spot::Moving([&] { return middle->object()->Position2D(); }));
  hand.Wait(0.15f);
  // The homes have changed although the hand still holds the doll, so the trade happens during the
  // drag and not at the release.
  EXPECT_EQ(small->GetInitPosition(), middleHome);
  EXPECT_EQ(small->GetDollNumber(), middleNumber);
  EXPECT_EQ(middle->GetInitPosition(), smallHome);
  EXPECT_EQ(middle->GetDollNumber(), smallNumber);
  EXPECT_LT(Distance(middle->object()->Position2D(), smallHome), 1e-3f);
  EXPECT_NE(small->object()->Position2D(), middleHome);  // still in the hand

  hand.Release();
  hand.Wait(0.3f);
  EXPECT_LT(Distance(small->object()->Position2D(), middleHome), 1e-3f);
  EXPECT_FALSE(IsEnding());
}

TEST_F(Dolls, ADollTakesThePlaceOfTheFirstDollInReachUpToAndWithTheDistance) {
  Play("Level14");
  const auto dragged = DollOf(3);
  for (const auto& [farther, swaps] : {std::pair{false, true}, {true, false}}) {
    const auto other = DollOf(farther ? 2 : 1);
    const Vec2 before = dragged->GetInitPosition();
    dragged->object()->SetPosition(other->object()->Position() + Vec3(0.3f, 0.4f, 0));
    const float distance = Distance(dragged->object()->Position2D(), other->object()->Position2D());
    // The offset of (0.3, 0.4) is 0.5 long on paper, but rounding may move it, so the measured
    // distance is used. Equal to it, the doll is in reach; with the next smaller float it is just
    // out of reach.
    Level()->dropDistance = farther ? std::nextafter(distance, 0.f) : distance;
    Level()->SwapDolls(dragged);
    EXPECT_EQ(dragged->GetInitPosition() != before, swaps) << Level()->dropDistance;
  }

  // With all of them in reach, only the first in the list trades.
  const Vec2 firstHome = DollOf(1)->GetInitPosition(), draggedHome = DollOf(3)->GetInitPosition();
  Level()->dropDistance = 100;
  Level()->SwapDolls(dragged);
  EXPECT_EQ(DollOf(1)->GetInitPosition(), draggedHome);
  EXPECT_EQ(dragged->GetInitPosition(), firstHome);
}

TEST_F(Dolls, DollsInOrderWinOnlyWhenALetGoDollIsHomeAndThenStayPut) {
  Hand& hand = Play("Level14");
  std::vector<float> places;
  for (const auto& doll : Level()->dolls) places.push_back(doll->GetInitPosition().x);
  // Sorted downwards, the first place is the rightmost, which puts the smallest doll on the right
  // and the largest on the left.
  std::ranges::sort(places, std::greater{});  // largest on the left counts too
  for (int size = 1; size <= 5; ++size) {
    const auto doll = DollOf(size);
    const Vec2 home(places[size - 1], doll->GetInitPosition().y);
    doll->object()->SetPosition(Vec3(home, 0));
    doll->SetInitPosition(home);
  }
  // Being in order is not enough: a whole second passes without a win, since no doll has been let
  // go.
  hand.Wait(1);
  EXPECT_FALSE(Level()->IsBlock());

  hand.Press(DollOf(3));
  hand.MoveBy({0, 1});
  hand.Release();
  // The doll is still gliding home at 0.15 seconds, and the win has to wait for it. At 0.3 it has
  // arrived.
  hand.Wait(0.15f);
  EXPECT_FALSE(Level()->IsBlock());
  hand.Wait(0.15f);
  EXPECT_TRUE(Level()->IsBlock());

  const auto doll = DollOf(2);
  const Vec3 home = doll->object()->Position();
  hand.Press(doll);
  hand.MoveBy({1, 1});
  hand.Release();
  // The position is compared right after the release, with no time to glide back, so the doll
  // cannot have moved at all.
  EXPECT_EQ(doll->object()->Position(), home);
}

TEST_F(Dolls, TheRainStopsTheBirdSingsAndTheSkyClearsOnce) {
  Hand& hand = Play("Level14");
  // The listener owns a share of the count. If an assertion below leaves the test early, the
  // listener stays set, and the count must still exist when it is called.
  const auto songs = std::make_shared<int>(0);
  audio::SetListener([songs, bird = Level()->birdSfx](const audio::Played& played) {
    *songs += played.clip == bird;
  });
  ASSERT_LT(Level()->birdSfx->length, 3);
  const Color rainy = Level()->cam->background;
  OrderTheSmallestThree(hand);
  ASSERT_GT(DollOf(4)->GetInitPosition().x, DollOf(5)->GetInitPosition().x);
  EXPECT_FALSE(Level()->IsBlock());

  // The last move, and a neighbour let go before the moved doll has glided home.
  hand.DragOnto(DollOf(4), DollOf(5)->GetInitPosition());
  // The neighbour is already home when it is let go, while the moved doll is not. Two dolls now
  // come to rest in a finished row, yet the song may be heard only once.
  hand.Press(DollOf(3));
  hand.Release();
  // The row is won by now, but the weather has not turned: the rain keeps its full rate and its
  // sound.
  hand.Wait(0.5f);
  EXPECT_TRUE(Level()->IsBlock());
  EXPECT_EQ(Level()->rainParticle->rate, Level()->numRateOverTime);
  EXPECT_TRUE(Level()->audioSource->IsPlaying());

  hand.Wait(0.8f);  // the song has begun, and the sky is on its way
  EXPECT_EQ(Level()->rainParticle->rate, 0);
  EXPECT_FALSE(Level()->audioSource->IsPlaying());
  EXPECT_NE(Level()->cam->background, rainy);
  EXPECT_NE(Level()->cam->background, Level()->sunnyColor);
  EXPECT_FALSE(Level()->sunnyParticle->object()->ActiveSelf());
  hand.Wait(0.5f);
  EXPECT_EQ(Level()->cam->background, Level()->sunnyColor);
  EXPECT_TRUE(Level()->sunnyParticle->object()->ActiveSelf());
  EXPECT_TRUE(IsEnding());
  EXPECT_EQ(*songs, 1);
  audio::SetListener(nullptr);
}

TEST_F(Dolls, TheWindowIsNarrowedOnlyOnScreensTallerThanNineBySixteen) {
  // The first size is exactly 9 by 16 and sets the width the others are measured against, so it
  // has to stay first. The second is wider and keeps that width; the third has an aspect of 0.5,
  // which leaves 0.5 / 0.5625, about 0.89 of it.
  float fullWidth = 0;
  for (const auto& [size, share] : {std::pair{Vec2(900, 1600), 1.f},
                                    {Vec2(768, 1024), 1.f},
                                    {Vec2(500, 1000), 0.5f / 0.5625f}}) {
    Play("Level14", 1, size);
    const auto window = Level()->window;
    const float width = window->LocalBounds().Size().x;
    if (fullWidth == 0) fullWidth = width;
    EXPECT_NEAR(width, fullWidth * share, 1e-3f) << size.x;
  }
}

}  // namespace
}  // namespace kk
