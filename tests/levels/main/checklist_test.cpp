#include "levels/main/checklist/checklist.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Checklist = test::LevelTest;

// With one paper, half of all draws would leave nothing to tap.
TEST_F(Checklist, NeverStartsWithEveryPaperTicked) {
  Hand& hand = Play("Level68");
  const auto paper = Find<PaperObject>("Fish");
  for (int draw = 0; draw < 12; ++draw) {
    Object::Create("Short list")->Add<NewLevel68>([&](NewLevel68& list) {
      list.paperObjects = {paper};
    });
    hand.Wait(0.1f);
    EXPECT_FALSE(paper->IsChecked());
    EXPECT_TRUE(Hand::FreePixel(paper));
  }
}

}  // namespace
}  // namespace kk
