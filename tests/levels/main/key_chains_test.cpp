/*
 * Checks levels where key chains hang on hooks: how near a chain must be to catch, which orders
 * win, and how a held chain moves and is drawn. Start loads a scene and keeps its level, so it has
 * to run before the helpers that look up or hang chains. Those helpers number chains and hooks
 * from one. LetGoAt does without a drag: it puts the chain in place and calls HangKey itself,
 * which gives the tests exact distances.
 */
#include "levels/main/key_chains/key_chains.h"

#include "engine/render/camera.h"
#include "levels/level_test.h"

namespace kk {
namespace {

class KeyChains : public test::LevelTest {
 protected:
  Ref<KeyChainLevel> Start(std::string scene) {
    Play(std::move(scene));
    level_ = Find<KeyChainLevel>("/Stage");
    return level_;
  }

  Ref<KeyChain> Chain(int number) const { return level_->keyChains.at(number - 1); }

  // Holds the chain still at `point` until its key hangs quietly, and lets go there.
  void LetGoAt(Ref<KeyChain> chain, Vec2 point) {
    // A kinematic body is not pulled down by gravity but would keep its speed, so it is stopped as
    // well before it is placed.
    chain->Get<Rigidbody2D>()->SetKinematic(true);
    chain->Get<Rigidbody2D>()->Stop();
    chain->object()->SetPosition(point);
    session().hand().Wait(0.8f);

    level_->HangKey(chain);
    session().hand().Wait(0.3f);
  }
  // The chain is let go kHookDrop below the hook, exactly where a hung chain comes to rest.
  void HangOn(Ref<KeyChain> chain, int hook) {
    LetGoAt(chain, level_->hangers.at(hook - 1)->Position2D() - Vec2(0, KeyChainLevel::kHookDrop));
  }

  Ref<KeyChainLevel> level_;
};

TEST_F(KeyChains, AChainHangsUpToItsDistanceFromAHookAndFallsBeyond) {
  // The limit itself still catches, and 0.02 beyond it does not.
  for (const auto& [beyond, hangs] : {std::pair{0.f, true}, {0.02f, false}}) {
    const auto level = Start("Level59");
    const auto chain = Chain(2);
    // Beside the middle hook, with the others out of the way.
    const Ref<Object> hook = Find("/Rack/Hook4");
    level->hangers = {hook};
    const Vec2 point = hook->Position2D() + Vec2(level->dropDistance + beyond, 0);
    // The edge case needs exact equality: if rounding put the point even slightly beyond the
    // limit, the chain would rightly fall and the test would mislead.
    ASSERT_EQ(Distance2D(Vec3(point, 0), hook->Position()), level->dropDistance + beyond);

    LetGoAt(chain, point);
    EXPECT_EQ(chain->Hanged(), hangs) << beyond;
    EXPECT_EQ(chain->Get<Rigidbody2D>()->IsKinematic(), hangs);
    if (hangs) {
      const Vec2 onHook = hook->Position2D() - Vec2(0, KeyChainLevel::kHookDrop);
      EXPECT_LT(Distance(chain->object()->Position2D(), onHook), 1e-4f);
      // The hook becomes the chain's new starting place.
      EXPECT_EQ(chain->GetInitPosition(), chain->object()->Position2D());
    } else {
      session().hand().Wait(1.5f);
      EXPECT_LT(chain->object()->Position().y, 0);  // It has fallen onto a shelf.
    }
  }
}

TEST_F(KeyChains, TheRackIsDoneWithTheTeethRisingEitherWayOnSeparateHooks) {
  struct Case {
    std::array<int, 6> hooks;  // for the chains with one to six teeth
    bool wins;
  };
  // Entry i is the hook of the chain with i + 1 teeth. The second case falls from left to right
  // and skips hook 2, so both directions and gaps are fine. The third swaps chains 3 and 4, the
  // fourth puts both on hook 3, and these lose.
  for (const auto& [hooks, wins] :
       {Case{{1, 2, 3, 4, 5, 6}, true}, Case{{7, 6, 5, 4, 3, 1}, true},
        Case{{1, 2, 4, 3, 5, 6}, false}, Case{{1, 2, 3, 3, 5, 6}, false},
        Case{{1, 2, 3, 5, 6, 7}, true}}) {
    Start("Level59");
    for (int number = 1; number <= 6; ++number) HangOn(Chain(number), hooks[number - 1]);
    // A winning rack blocks its chains before the extra second after which the level is ending.
    EXPECT_EQ(Chain(6)->Get<KeyChainController>()->IsBlock(), wins) << hooks[2] << hooks[3];
    session().hand().Wait(1);
    EXPECT_EQ(IsEnding(), wins) << hooks[2] << hooks[3];
  }
}

TEST_F(KeyChains, AChainInTheHandStopsAtItsLowestLineAndDrawsOnTop) {
  Start("Level59");
  Hand& hand = session().hand();
  const auto first = Chain(1)->Get<KeyChainController>();
  const auto second = Chain(5)->Get<KeyChainController>();

  // The layer is static and may have risen in earlier play, so the orders are compared with its
  // value now. It rises by two with each grab: the first key is drawn at +2, between the two sides
  // of its chain, and the next key at +4.
  const int before = KeyChainController::layer;
  ASSERT_TRUE(hand.Grab(first));
  EXPECT_EQ(first->keyObjectSprite->sortingOrder, before + 2);
  EXPECT_EQ(first->keyChainLeftSprite->sortingOrder, before + 3);
  EXPECT_EQ(first->keyChainRightSprite->sortingOrder, before + 1);
  hand.MoveBy({0, -3});
  EXPECT_EQ(first->object()->Position().y, first->limitPosY);
  const float x = first->object()->Position().x;
  // With the hand still below the line, a sideways move is ignored too, so x hardly changes.
  hand.MoveBy({1.5f, 0});
  EXPECT_EQ(first->object()->Position().y, first->limitPosY);
  EXPECT_NEAR(first->object()->Position().x, x, 0.05f);
  // Even with the hand at the left edge of the screen, the chain's position stays inside the view.
  hand.MoveTo(Spot::OnScreen({0, 1000}), Hand::kTopSpeed);
  EXPECT_GE(first->object()->Position().x, Camera::Main()->ViewRect().x);
  hand.Release();

  ASSERT_TRUE(hand.Grab(second));
  EXPECT_EQ(second->keyObjectSprite->sortingOrder, before + 4);
  hand.Release();
}

TEST_F(KeyChains, EachRowOfTheWorkshopTakesFiveKeysInOrderWithoutRepeats) {
  struct Case {
    const char* name;
    std::array<int, 10> hooks;  // for the chains with one to ten teeth: 1 to 5 above, 6 to 10 below
    bool wins;
  };
  // The first case puts chains 9, 7, 5, 3, 1 above and 2, 4, 6, 8, 10 below, so each row may run
  // its own way. The third reads 1, 3, 2, 4, 5 above. The fourth uses hooks in perfect order, but
  // chain 2 is given the number three, so its row reads 1, 3, 3, 4, 5 and the repeat loses.
  for (const auto& [name, hooks, wins] :
       {Case{"odd above, even below", {5, 6, 4, 7, 3, 8, 2, 9, 1, 10}, true},
        Case{"a row of four", {1, 2, 3, 4, 6, 7, 8, 9, 10, 0}, false},
        Case{"out of order", {1, 3, 2, 4, 5, 6, 7, 8, 9, 10}, false},
        Case{"a repeated number", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false}}) {
    const auto level = Start("SpecialLevel4");
    // Without the last chain the rest can hang apart and in order, four above and five below.
    if (hooks.back() == 0) level->keyChains.pop_back();
    if (std::string_view(name) == "a repeated number") {
      Chain(2)->object()->Find("Key")->Get<KeyObject>()->keyNumber = KeyNumber::Three;
    }
    for (int number = 1; number <= 10; ++number) {
      // Hook 0 marks a chain that is left out, and it must be skipped because hooks are looked up
      // at the number less one.
      if (hooks[number - 1] > 0) HangOn(Chain(number), hooks[number - 1]);
    }
    session().hand().Wait(1);
    EXPECT_EQ(IsEnding(), wins) << name;
  }
}

}  // namespace
}  // namespace kk
