/*
 * Plays a level where keycaps are dragged into the slots of a keyboard that itself slides
 * sideways. Start must run first, since it loads the scene and fills the level and keyboard fields
 * that the tests read. A keycap let go near enough becomes a child of its slot and travels with
 * the keyboard. Once the last one has snapped home, the level blocks input, centres and zooms,
 * lights its keys in turn and then wins.
 */
#include "levels/main/keyboard/keyboard.h"

#include <algorithm>

#include "levels/level_test.h"

namespace kk {
namespace {

class Keyboard : public test::LevelTest {
 protected:
  Ref<NewLv40> level;
  Ref<Object> keyboard;

  Hand& Start() {
    Hand& hand = Play("Level48");
    // Instance is static, so it is read only after Play has built the new level.
    level = NewLv40::Instance;
    keyboard = level->keyBoard;
    return hand;
  }
  static Ref<KeycapController> Cap(std::string_view name) {
    return Find<KeycapController>(fmt::format("/Keycaps/{}", name));
  }
  // Carries every keycap but `last` home, as a player would.
  // The solver takes them in scene order, so `last` is the last one of the scene.
  void PlaceAllBut(Hand& hand, Ref<KeycapController> last) {
    // The solver picks the keycaps itself, and the loop stops as soon as all but `last` are
    // seated. If `last` were earlier in the scene it would be seated too, and the final assertion
    // would fail. A failed ASSERT leaves only this helper, not the test that called it.
    const auto solve = playtest::SolverOf("Level48");
    const auto others = FindAll<KeycapController>();
    const auto done = [&] {
      return std::ranges::all_of(others,
                                 [&](auto cap) { return cap == last || cap->keycap->IsCorrect; });
    };
    // The cap of 40 tries ends the loop even if the solver gets stuck.
    for (int tries = 0; tries < 40 && !done(); ++tries) solve(hand);
    ASSERT_TRUE(done());
    ASSERT_FALSE(last->keycap->IsCorrect);
  }
};

TEST_F(Keyboard, AKeycapSeatsOnlyNearerThanItsDistanceAndThenRidesAlong) {
  Hand& hand = Start();
  const auto heart = Cap("Heart");
  const Vec2 slot = heart->frameHolder->Position2D();

  // Let go 0.1 too far away, the keycap stays loose and lies at an angle between rdMin and rdMax,
  // with 0.01 allowed for rounding.
  hand.DragOnto(heart->keycap, slot + Vec2(0, heart->dropDistance + 0.1f));
  hand.Wait(0.2f);
  EXPECT_FALSE(heart->keycap->IsCorrect);
  EXPECT_GE(heart->object()->Angle(), heart->rdMin - 0.01f);
  EXPECT_LE(heart->object()->Angle(), heart->rdMax + 0.01f);

  hand.DragOnto(heart->keycap, slot + Vec2(0, heart->dropDistance - 0.1f));
  hand.Wait(0.2f);
  EXPECT_TRUE(heart->keycap->IsCorrect);
  EXPECT_FALSE(heart->coll2D->Enabled());
  EXPECT_EQ(heart->object()->Parent(), heart->frameHolder);

  // The keycap's parent is now its slot, so moving the keyboard must carry it along without any
  // further snap.
  hand.Drag(keyboard, Spot(keyboard->Position2D() + Vec2(1.5f, 0)));
  EXPECT_LT(Distance(heart->object()->Position2D(), heart->frameHolder->Position2D()), 1e-3f);
}

TEST_F(Keyboard, TheKeyboardSlidesOnlySidewaysAndKeepsItsMiddleOnTheScreen) {
  Hand& hand = Start();
  const Rect view = Camera::Main()->ViewRect();
  const float y = keyboard->Position().y;
  // Four pushes of 2.5 ask for 10 units each way, more than enough to run into the limit. The
  // keyboard's middle may reach the edge of the view but not pass it, and the upward 1 in each
  // push is ignored.
  for (const float way : {-1.f, 1.f}) {
    for (int pushes = 0; pushes < 4; ++pushes) {
      ASSERT_TRUE(hand.Grab(keyboard));
      hand.MoveBy({way * 2.5f, 1});
      hand.Release();
    }
    EXPECT_FLOAT_EQ(keyboard->Position().x, way < 0 ? view.x : view.Max().x);
    EXPECT_FLOAT_EQ(keyboard->Position().y, y);
  }
}

// The camera shows less of the world than most levels', so the banner begins higher.
TEST_F(Keyboard, AKeycapCarriedDownToTheBannerStaysAboveItInReach) {
  Hand& hand = Start();
  const Rect view = Camera::Main()->ViewRect();
  const auto heart = Cap("Heart");
  hand.Press(heart->keycap);
  // The hand goes almost to the bottom of the screen at top speed, which tests the limit against
  // big steps.
  hand.MoveTo(Spot::OnScreen({540, 1}), Hand::kTopSpeed);
  hand.Wait(0.2f);
  hand.Release();
  hand.Wait(0.3f);
  EXPECT_LT(heart->object()->Position().y, view.y + 1.5f) << "as low as a press may leave it";
  // A keycap with no free pixel could not be picked up again, and the level could not be finished.
  ASSERT_TRUE(Hand::FreePixel(heart->keycap));
  EXPECT_TRUE(hand.DragOnto(heart->keycap, heart->frameHolder));
  hand.Wait(0.2f);
  EXPECT_TRUE(heart->keycap->IsCorrect);
}

TEST_F(Keyboard, TheEndWaitsForTheLastSnapThenCentresZoomsBlocksAndLightsTheRow) {
  Hand& hand = Start();
  const auto star = Cap("Star");
  PlaceAllBut(hand, star);
  // The size is read before the last keycap is placed, because the closing zoom adds 2 to it.
  const float size = level->cam->orthographicSize;

  hand.DragOnto(star->keycap, star->frameHolder);
  EXPECT_TRUE(star->keycap->IsCorrect);
  EXPECT_FALSE(level->IsBlocked()) << "not until the keycap has snapped home";
  hand.Wait(0.2f);
  ASSERT_TRUE(level->IsBlocked());

  hand.Wait(0.95f);
  EXPECT_NEAR(keyboard->Position().x, 0, 0.1f);
  EXPECT_NEAR(level->cam->orthographicSize, size + 2, 0.1f);
  // One key at a time, along the row, and then the win.
  std::vector<size_t> order;
  // Each frame is sampled, and a key is noted only when it differs from the one noted before. A
  // list that is sorted and as long as the row therefore means that no key was skipped or lit out
  // of turn. Frames with no key lit are allowed, and 120 frames bound the wait.
  for (int frame = 0; frame < 120 && !IsEnding(); ++frame) {
    std::vector<size_t> lit;
    for (size_t key = 0; key < level->keycapsDefault.size(); ++key) {
      if (level->keycapsDefault[key]->ActiveSelf()) lit.push_back(key);
    }
    ASSERT_LE(lit.size(), 1);
    if (!lit.empty() && (order.empty() || order.back() != lit[0])) order.push_back(lit[0]);
    hand.Wait(Hand::kFrame);
  }
  EXPECT_TRUE(IsEnding());
  ASSERT_EQ(order.size(), level->keycapsDefault.size());
  EXPECT_TRUE(std::ranges::is_sorted(order));
  for (const auto& key : level->keycapsDefault) EXPECT_FALSE(key->ActiveSelf());
  hand.Drag(keyboard, Spot(keyboard->Position2D() + Vec2(1, 0)));
  EXPECT_NEAR(keyboard->Position().x, 0, 1e-3f) << "blocked";
}

}  // namespace
}  // namespace kk
