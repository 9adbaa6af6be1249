/*
 * Joins plugs and sockets by simulated drags and checks what a right pair, a wrong pair, the edges
 * of an end's box and the hanging last plug do. Meet brings two ends together, and the tests read
 * the outcome from dictTargetType, where a right pair sets two flags, and from the number of merge
 * sounds heard. Four right pairs let down the strand with the last plug, so the tests of that plug
 * run FourPairs first; its own pair sets the ninth and tenth flags and ends the level.
 */
#include "levels/tarrow/colour_pairs/colour_pairs.h"

#include "engine/animation/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderer.h"
#include "levels/level_test.h"

namespace kk::Tarrow::Game::Level65 {
namespace {

using enum TargetType;

constexpr float kPinsBelow = 0.86f;  // a plug's socket, below its middle

class ColourPairs : public test::LevelTest {
 protected:
  void TearDown() override {
    // The listener points at this fixture, so it must go before the fixture does. Clearing the
    // flag in the same step lets a second TearDown pass without touching the listener again.
    if (std::exchange(listening, false)) audio::SetListener(nullptr);  // Play tears down first too
    LevelTest::TearDown();
  }

  static Ref<Level65> Level() { return Find<Level65>("/Stage"); }
  static Ref<Object> Plug(const std::string& name) { return Find("/Plug" + name + "/target"); }
  static Ref<Object> Socket(const std::string& name) { return Find("/Socket" + name + "/target"); }
  static int Flags() {
    return static_cast<int>(
        std::ranges::count_if(Level()->dictTargetType, [](auto& e) { return e.second; }));
  }

  // Lowers the plug to a point between the rows, and brings the socket up under it.
  static void Meet(Hand& hand, Ref<Object> plug, Ref<Object> socket, float x) {
    // The hand moves the plug by its middle: at 0.31 the middle puts the pins at -0.55, where the
    // socket is brought later.
    hand.DragOnto(plug, Vec2(x, -0.55f + kPinsBelow));
    hand.Wait(0.3f);
    hand.Grab(socket);
    // The socket goes sideways along its own row first and only then straight up, so that it does
    // not cross other plugs slantwise on the way.
    hand.Carry(socket, Vec2(x, socket->Position().y));
    hand.Carry(socket, Vec2(x, -0.55f));
    hand.Release();
    hand.Wait(0.3f);
  }

  // The four pairs that bring down the last strand.
  static void FourPairs(Hand& hand) {
    Meet(hand, Plug("Cam1A"), Socket("Cam1B"), -3.2f);
    Meet(hand, Plug("Do1A"), Socket("Do1B"), 2.2f);
    Meet(hand, Plug("Xanh3A"), Socket("Xanh3B"), -2.2f);
    Meet(hand, Plug("Xanh1B"), Socket("Xanh1A"), 3.2f);
    hand.Wait(1.2f);
  }

  // Call this after Play, which tears down first and so removes the listener. It also sets the
  // count back to zero, so earlier merges are left out.
  void CountMerges() {
    const AudioClip merge =
        Find<Level65OnTriggerSocket>("/SocketCam1B/target/TriggerSocket")->sfxMerge;
    listening = true;
    merges = 0;
    // The comparison adds 1 for the merge clip and 0 for other sounds.
    audio::SetListener(
        [this, merge](const audio::Played& played) { merges += played.clip == merge; });
  }
  int merges = 0;
  bool listening = false;
};

TEST_F(ColourPairs, ARightPairLocksBothEndsAndCountsOnce) {
  Hand& hand = Play("Level65");
  CountMerges();
  const auto plug = Plug("Cam1A"), socket = Socket("Cam1B");
  Meet(hand, plug, socket, -3.2f);

  EXPECT_EQ(merges, 1) << "both sockets see the contact, only one answers";
  EXPECT_EQ(Flags(), 2);
  EXPECT_TRUE(Level()->dictTargetType.at(Cam1A));
  EXPECT_TRUE(Level()->dictTargetType.at(Cam1B));
  EXPECT_LT(Distance(socket->Position2D(), plug->Find("TriggerSocket")->Position2D()), 0.01f);
  EXPECT_FALSE(plug->Get<CircleCollider2D>()->Enabled());
  EXPECT_FALSE(socket->Get<CircleCollider2D>()->Enabled());

  // Both colliders are off by now, so the drag finds nothing to take hold of and the position must
  // stay exactly the same.
  const Vec2 at = socket->Position2D();
  hand.Drag(at, at + Vec2(0, -1));
  EXPECT_EQ(socket->Position2D(), at) << "a made pair takes no more presses";
  EXPECT_FALSE(IsEnding());
}

// Each plug hangs over a socket of the wrong kind, that takes it in but lights nothing.
TEST_F(ColourPairs, AWrongSocketTakesThePlugWithoutCountingAndLetsItGo) {
  struct Case {
    const char *plug, *socket;
  };
  for (const Case& c : {Case{"Cam1A", "Xanh3B"}, Case{"Xanh3A", "Cam1B"}, Case{"Do1A", "Xanh1A"},
                        Case{"Xanh1B", "Do1B"}}) {
    Hand& hand = Play("Level65");
    CountMerges();
    const auto plug = Plug(c.plug), socket = Socket(c.socket);
    // The plug is lowered at its own x, and the socket is brought across to it.
    Meet(hand, plug, socket, plug->Position().x);

    EXPECT_EQ(merges, 1) << c.socket;
    EXPECT_EQ(Flags(), 0) << c.socket;
    // A wrong socket snaps to the plug just as a right one does; the difference lies in the flags
    // and in the colliders, which still let it be pulled away.
    EXPECT_LT(Distance(socket->Position2D(), plug->Find("TriggerSocket")->Position2D()), 0.01f)
        << c.socket;
    const Vec2 at = socket->Position2D();
    hand.Drag(at, at + Vec2(0, -1));
    EXPECT_GT(Distance(socket->Position2D(), at), 0.5f) << c.socket << " can be pulled out again";
  }
}

TEST_F(ColourPairs, TwoPlugsOrTwoSocketsNeverJoin) {
  Hand& hand = Play("Level65");
  CountMerges();
  // Like ends are laid 0.3 apart, sockets first and then plugs, to give a false join its chance.
  hand.DragOnto(Socket("Xanh2B"), Socket("Cam1B")->Position2D() + Vec2(0.3f, 0));
  hand.DragOnto(Plug("Cam1A"), Plug("Xanh3A")->Position2D() + Vec2(-0.3f, 0));
  hand.Wait(0.3f);
  EXPECT_EQ(merges, 0);
  EXPECT_EQ(Flags(), 0);
}

// Pulled past an edge of its box, an end is let go 0.1 inside that edge.
TEST_F(ColourPairs, AnEndPulledOutOfItsBoxIsDroppedJustInside) {
  struct Case {
    const char* name;
    Vec2 pull;
    // Points to the coordinate the pull is judged by, so one check serves all four directions.
    float Vec3::*axis;
    float edge;
  };
  const Vec3 home(0, -1.8f, 0);  // where the middle socket starts
  // The box reaches 1.7 from the start in each direction, and the pulls of 3 go well beyond it.
  // Upward, the edge is at -1.8 + 1.7 = -0.1, and the end is dropped 0.1 inside, at -0.2.
  for (const Case& c : {Case{"up", {0, 3}, &Vec3::y, home.y + 1.7f - 0.1f},
                        Case{"right", {3, 0}, &Vec3::x, home.x + 1.7f - 0.1f},
                        Case{"down", {0, -3}, &Vec3::y, home.y - 1.7f + 0.1f},
                        Case{"left", {-3, 0}, &Vec3::x, home.x - 1.7f + 0.1f}}) {
    Hand& hand = Play("Level65");
    const auto socket = Socket("Xanh2B");
    hand.Grab(socket);
    hand.MoveBy(c.pull);
    // This is read before the hand releases: the level has let go by itself at the edge.
    EXPECT_FALSE(Level()->gobTouchSelected) << c.name;
    hand.Release();
    hand.Wait(0.3f);
    EXPECT_NEAR(socket->LocalPosition().*c.axis, c.edge, 0.01f) << c.name;
    EXPECT_FALSE(socket->Get<Level65Target>()->isTargetSelected) << c.name;
  }
}

TEST_F(ColourPairs, APressAfterAReleaseLostToAPauseLetsGoFirst) {
  Hand& hand = Play("Level65");
  const auto lost = Socket("Xanh2B")->Get<Level65Target>();
  ASSERT_TRUE(hand.Grab(lost->object()));
  Time::SetScale(0);
  hand.Release();
  hand.Wait(0.1f);
  Time::SetScale(1);
  ASSERT_TRUE(lost->isTargetSelected);

  const auto next = Socket("Cam1B")->Get<Level65Target>();
  ASSERT_TRUE(hand.Grab(next->object()));
  // Both ends marked as held would leave two targets answering to one finger, so the new press has
  // to clear the old mark.
  EXPECT_FALSE(lost->isTargetSelected);
  EXPECT_TRUE(next->isTargetSelected);
  EXPECT_EQ(Level()->gobTouchSelected, next->object());
  hand.Release();
}

TEST_F(ColourPairs, TheFourthPairLetsDownTheLastStrandAndTheFifthWinsAtOnce) {
  Hand& hand = Play("Level65");
  const auto line = Find("/Line2");
  Meet(hand, Plug("Cam1A"), Socket("Cam1B"), -3.2f);
  Meet(hand, Plug("Do1A"), Socket("Do1B"), 2.2f);
  Meet(hand, Plug("Xanh3A"), Socket("Xanh3B"), -2.2f);
  EXPECT_EQ(Flags(), 6);
  EXPECT_FALSE(line->ActiveSelf());
  EXPECT_FALSE(Find("/Clip")->ActiveSelf());

  Meet(hand, Plug("Xanh1B"), Socket("Xanh1A"), 3.2f);
  EXPECT_TRUE(line->ActiveSelf());
  EXPECT_TRUE(Find("/Clip")->ActiveSelf());
  hand.Wait(1);
  EXPECT_NEAR(line->Position().y, 0, 0.01f);
  const auto plug = Find<Level65TargetXanh2A>("/Line2/target");
  const Vec3 at = plug->object()->LocalPosition();
  // The first limit is the upper edge and the third the lower one, measured from where the plug
  // hangs now: 0.6 above and 1.5 below.
  EXPECT_NEAR(plug->limits[0], at.y + 0.6f, 0.05f)
      << "its box is taken where the cord has come down";
  EXPECT_NEAR(plug->limits[2], at.y - 1.5f, 0.05f);

  // Clipping the plug first keeps it still, so the socket can be carried to a fixed point.
  hand.DragOnto(plug, Find("/Clip/Lock")->Position2D());
  hand.Wait(0.3f);
  EXPECT_FALSE(IsEnding());
  const auto socket = Socket("Xanh2B");
  hand.Grab(socket);
  // This stops 0.25 below the pins, so touching is enough to join. There is no release and no wait
  // before the check, because the level must end during the carry itself.
  hand.Carry(socket, plug->object()->Position2D() - Vec2(0, kPinsBelow + 0.25f));
  EXPECT_TRUE(IsEnding()) << "the tenth flag ends the level in the frame it is set";
}

class LastPlug : public ColourPairs {
 protected:
  Ref<Level65TargetXanh2A> LetDown(Hand& hand) {
    FourPairs(hand);
    return Find<Level65TargetXanh2A>("/Line2/target");
  }
};

TEST_F(LastPlug, LetGoItFallsBackOnItsCordAndClippedItStays) {
  Hand& hand = Play("Level65");
  const auto plug = LetDown(hand);
  const Vec2 rest = plug->object()->Position2D();

  hand.Grab(plug);
  // While held, the body is kinematic, so gravity and the cord do not pull it out of the hand;
  // releasing it gives it back to the physics.
  EXPECT_TRUE(plug->rigidbody2D->IsKinematic()) << "held";
  hand.MoveBy(Vec2(0, 0.5f));
  hand.Release();
  EXPECT_FALSE(plug->rigidbody2D->IsKinematic());
  hand.Wait(0.15f);
  // It was lifted by 0.5, so after 0.15 seconds it must have dropped by more than 0.05.
  EXPECT_LT(plug->object()->Position().y, rest.y + 0.45f) << "it falls";
  hand.Wait(3);
  EXPECT_LT(Distance(plug->object()->Position2D(), rest), 0.1f) << "and hangs on its cord again";

  const auto lock = Find("/Clip/Lock");
  hand.DragOnto(plug, lock->Position2D());
  hand.Wait(0.4f);
  EXPECT_TRUE(plug->isLocked);
  EXPECT_TRUE(plug->rigidbody2D->IsKinematic());
  EXPECT_LT(Distance(plug->object()->Position2D(), lock->Position2D()), 0.01f);
  EXPECT_FALSE(lock->Get<CircleCollider2D>()->Enabled());
  EXPECT_EQ(lock->Get<SortingGroup>()->sortingOrder, 4);
  EXPECT_EQ(lock->Get<Skeleton>()->state.Current(0)->name, "close");
  hand.Drag(lock->Position2D(), lock->Position2D() + Vec2(1, 1));
  hand.Wait(1);
  EXPECT_LT(Distance(plug->object()->Position2D(), lock->Position2D()), 0.01f)
      << "it takes no presses";
}

// Only a held end can be caught: the loose plug swinging through the clip or a socket is not.
TEST_F(LastPlug, NothingCatchesItWhileNothingIsHeld) {
  Hand& hand = Play("Level65");
  const auto plug = LetDown(hand);
  // A grab and a release leave the plug loose, its body no longer kinematic, and nothing selected.
  hand.Grab(plug);
  hand.Release();
  // Counting starts here, after the four merges of LetDown.
  CountMerges();
  for (const Vec2 to :
       {Find("/Clip/Lock")->Position2D(), Socket("Xanh2B")->Position2D() + Vec2(0, kPinsBelow)}) {
    plug->object()->SetPosition(to);
    hand.Wait(0.1f);
  }
  EXPECT_FALSE(plug->isLocked);
  EXPECT_TRUE(Find("/Clip/Lock")->Get<CircleCollider2D>()->Enabled());
  EXPECT_EQ(Flags(), 8);
  EXPECT_EQ(merges, 1) << "the socket still clicks";
}

}  // namespace
}  // namespace kk::Tarrow::Game::Level65
