/*
 * Presses the buttons of a bulb board and checks the bulbs, the background colour and the ending
 * against each other. Lit counts the burning bulbs, and Goal turns that share into the colour that
 * Background should reach once its change has run, so tests wait before comparing the two.
 */
#include "levels/plinkora/bulbs/bulbs.h"

#include <algorithm>
#include <bit>

#include "levels/level_test.h"

namespace kk::Plinkora::Levels::BulbPuzzle {
namespace {

class Bulbs : public test::LevelTest {
 protected:
  Hand& Start() {
    Hand& hand = Play("SpecialLevel1");
    level = Find<LevelBulbPuzzle>("Stage");
    return hand;
  }
  int Lit() const { return static_cast<int>(std::ranges::count_if(level->bulbs, &Bulb::IsOn)); }
  Color Background() const { return level->mainCamera->background; }
  Color Goal() const {
    // The cast comes before the division; with whole numbers, any share short of all bulbs would
    // be cut to 0.
    return level->backgroundGradientByCountBulbOnProgress.Evaluate(static_cast<float>(Lit()) /
                                                                   level->bulbs.size());
  }

  Ref<LevelBulbPuzzle> level;
};

TEST_F(Bulbs, APressFlipsItsOwnBulbsAndTheRoomFollowsTheLitShare) {
  Hand& hand = Start();
  hand.Wait(0.5f);
  EXPECT_EQ(Background(), Goal());
  const Ref<BulbButton> button = level->bulbButtons.front();
  std::vector<bool> before;
  for (const Ref<Bulb> bulb : level->bulbs) before.push_back(bulb->IsOn());

  ASSERT_TRUE(hand.Grab(button));
  EXPECT_LT(button->spriteRenderer->color.g, 0.9f);  // pushed in, and on its way back
  hand.Release();
  for (size_t i = 0; i < level->bulbs.size(); ++i) {
    const Ref<Bulb> bulb = level->bulbs[i];
    const bool flipped = std::ranges::count(button->controlledBulbs, bulb) == 1;
    // On two bools `!=` is an exclusive or: a bulb that was lit and is controlled by the button
    // must now be off, and one that is not controlled must be as before.
    EXPECT_EQ(bulb->IsOn(), before[i] != flipped) << i;
    EXPECT_EQ(bulb->bulbOn->Enabled(), bulb->IsOn()) << i;
    EXPECT_EQ(bulb->bulbOff->Enabled(), !bulb->IsOn()) << i;
    if (!bulb->IsOn()) EXPECT_EQ(bulb->lightGlow->color.a, 0) << i;
  }
  hand.Wait(0.6f);
  EXPECT_EQ(button->spriteRenderer->color, colors::kWhite);
  EXPECT_EQ(Background(), Goal());
}

// Every choice of one to three buttons, pressed and then pressed again to undo it.
TEST_F(Bulbs, NoFewerThanFourPressesLightThemAll) {
  Hand& hand = Start();
  const auto& buttons = level->bulbButtons;
  const unsigned count = static_cast<unsigned>(buttons.size());
  ASSERT_GE(count, 4u);
  // Each bit of `choice` stands for a button: 5 is binary 101 and presses buttons 0 and 2. Six
  // buttons give 6 + 15 + 20 = 41 choices of up to three.
  for (unsigned choice = 1; choice < 1u << count; ++choice) {
    if (std::popcount(choice) > 3) continue;
    for (unsigned b = 0; b < count; ++b) {
      if (choice >> b & 1) hand.Tap(buttons[b]);
    }
    // Stops the test at once, because a solved board locks its buttons and the undo below would no
    // longer work.
    ASSERT_LT(Lit(), static_cast<int>(level->bulbs.size())) << choice;
    for (unsigned b = 0; b < count; ++b) {
      if (choice >> b & 1) hand.Tap(buttons[b]);
    }
  }
  EXPECT_FALSE(IsEnding());
}

// The board's one answer is every button but the second.
TEST_F(Bulbs, OnceAllAreLitTheButtonsDoNothing) {
  Hand& hand = Start();
  for (const int b : {0, 2, 3, 4, 5}) hand.Tap(level->bulbButtons[b]);
  ASSERT_EQ(Lit(), static_cast<int>(level->bulbs.size()));
  for (const Ref<BulbButton> button : level->bulbButtons) EXPECT_FALSE(button->isCanControl);
  EXPECT_FALSE(IsEnding());

  // This button has not been pressed yet, so neither the bulbs nor its own colour may react now.
  hand.Tap(level->bulbButtons[1]);
  EXPECT_EQ(Lit(), static_cast<int>(level->bulbs.size()));
  EXPECT_EQ(level->bulbButtons[1]->spriteRenderer->color, colors::kWhite);
  EXPECT_TRUE(hand.WaitUntil(IsEnding, level->delayEndGame + 0.2f));
  EXPECT_EQ(Background(), Goal());
}

}  // namespace
}  // namespace kk::Plinkora::Levels::BulbPuzzle
