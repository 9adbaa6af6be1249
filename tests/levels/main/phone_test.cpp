/*
 * Dials on the keys of Level15 by tapping them and reads the outcome from the display's text and
 * colour and from isBlocked. A call blocks the keys for a while, so a test has to wait for the
 * block to end before it can correct the number.
 */
#include "levels/main/phone/phone.h"

#include "levels/level_test.h"

namespace kk {
namespace {

class Phone : public test::LevelTest {
 protected:
  void SetUp() override { Play("Level15"); }

  Hand& hand() { return session().hand(); }
  static Ref<Level15> level() { return FindFirst<Level15>(); }
  static Ref<TextRenderer> display() { return level()->inputTxT; }

  void Dial(std::string_view digits) {
    for (const char digit : digits) hand().Tap(Find(std::string("Key") + digit));
  }
  void Call() { hand().Tap(Find("KeyCall")); }
  void Delete() { hand().Tap(Find("KeyDelete")); }
};

TEST_F(Phone, TheDisplayHoldsFromNoneToEightDigits) {
  // On an empty display neither key may do anything; in particular no call starts.
  Delete();
  Call();
  EXPECT_FALSE(level()->isBlocked);

  Dial("123456789");
  EXPECT_EQ(display()->text, "12345678");
}

TEST_F(Phone, AWrongNumberShowsRedAndCanBeCorrected) {
  Dial("05332768");
  Call();
  Delete();
  EXPECT_EQ(display()->text, "05332768") << "The keys are dead while it rings.";
  ASSERT_TRUE(hand().WaitUntil([] { return !level()->isBlocked; }));
  EXPECT_EQ(display()->color, colors::kRed);
  EXPECT_FALSE(IsEnding());

  // Only the last digit was wrong: 05332768 becomes 05332769, and editing also takes the red away.
  Delete();
  Dial("9");
  EXPECT_EQ(display()->color, colors::kWhite);
  Call();
  EXPECT_TRUE(hand().WaitUntil(IsEnding));
}

TEST_F(Phone, AKeyReleasedElsewhereDialsNothing) {
  hand().Drag(Find("Key1"), Find("Key2"));
  EXPECT_EQ(display()->text, "");
}

}  // namespace
}  // namespace kk
