/*
 * Turns off the switches of Level47 one by one and checks that this wins and locks them.
 */
#include "levels/main/switch_panel/switch_panel.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using SwitchPanel = test::LevelTest;

TEST_F(SwitchPanel, AllOffWinsTooAndLocksTheSwitches) {
  Hand& hand = Play("Level47");
  const auto buttons = FindAll<Button47>();
  for (const auto button : buttons) {
    if (!button->IsOn()) continue;
    // Checked before each tap, so the win cannot come early.
    EXPECT_FALSE(IsEnding());
    hand.Tap(button);
  }
  EXPECT_TRUE(IsEnding());

  hand.TapAt(buttons.front());
  EXPECT_FALSE(buttons.front()->IsOn());
}

}  // namespace
}  // namespace kk
