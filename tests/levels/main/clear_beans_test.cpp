/*
 * Plays Level41, where litter is dropped over bins that each accept one type. The right bin pulls
 * a piece in and destroys it, the level takes it off its list with a thump, and the last piece
 * wins. The tests follow that path through the hand and also call OnRemoveItems directly to check
 * its limits. Sounds are recorded from the start, so thumps can be compared with the number of
 * pieces gone.
 */
#include "levels/main/clear_beans/clear_beans.h"

#include "engine/audio/audio.h"
#include "levels/level_test.h"
#include "utilities/body_drag.h"

namespace kk::WqScripts {
namespace {

class ClearBeans : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level41");
    audio::SetListener(
        [sounds = sounds](const audio::Played& played) { sounds->push_back(played.clip); });
  }

  Hand& hand() { return session().hand(); }
  static Ref<Level41> Level() { return Find<Level41>("/Stage"); }
  static Ref<BoxController> Bin(int type) {
    return Find<BoxController>(fmt::format("/Bins/Bin{}/Mouth", type));
  }
  static Ref<BeanController> Litter(std::string_view name) {
    return Find<BeanController>(fmt::format("/Litter/{}", name));
  }
  // The level has several clips for a removed piece, so a match with any of them counts as a
  // thump.
  int Thumps() const {
    return static_cast<int>(std::ranges::count_if(*sounds, [](const AudioClip& clip) {
      return std::ranges::find(Level()->removeItemSound, clip) != Level()->removeItemSound.end();
    }));
  }
  void DropOver(const Ref<BeanController>& litter, int bin) {
    // Let go above the mouth, so that the piece is either pulled in or falls.
    hand().DragOnto(litter, Spot(Bin(bin)->object()->Position2D() + Vec2(0, 2.6f)));
  }

  std::shared_ptr<std::vector<AudioClip>> sounds = std::make_shared<std::vector<AudioClip>>();
};

// Each bottle is carried over the bin beside it, away from its own.
TEST_F(ClearBeans, LitterOverTheWrongBinFallsPastIt) {
  for (const auto& [name, bin] : {std::pair{"Bottle0", 0}, {"Bottle6", 2}}) {
    const auto bottle = Litter(name);
    DropOver(bottle, bin);
    hand().Wait(1.5f);
    // A reference to a destroyed piece tests as false, so this must hold before the position is
    // read.
    ASSERT_TRUE(bottle) << name;
    EXPECT_LT(bottle->object()->Position().y, -4.5f) << "back on the lawn";
  }
  EXPECT_EQ(Level()->beanControllers.size(), 9);
  EXPECT_EQ(Thumps(), 0);
}

TEST_F(ClearBeans, LitterOverItsBinIsPulledInOutOfReachAndGone) {
  const auto paper = Litter("Paper2");
  const Spot mouth(Bin(0)->object()->Position2D() + Vec2(0, 2.6f));
  ASSERT_TRUE(hand().Grab(paper));
  // Steers frame by frame to stop at the moment the bin takes the paper, with the hand still
  // holding it. The limit of 200 frames turns a paper that is not taken into a failure instead of
  // an endless loop.
  for (int frames = 0; frames < 200 && paper->spriteRenderer->sortingOrder != 1; ++frames) {
    hand().Steer(mouth);
  }
  ASSERT_EQ(paper->spriteRenderer->sortingOrder, 1) << "behind the bin's front";
  EXPECT_TRUE(paper->Get<DraggableRigidbody2D>()->isPreventDrag.Value()) << "while it goes in";
  // The bin takes the paper out of the hand; the hand has not let go yet.
  EXPECT_FALSE(paper->Get<DraggableRigidbody2D>()->IsDragging());
  hand().Release();
  hand().Wait(0.6f);
  EXPECT_FALSE(paper);
  EXPECT_EQ(Level()->beanControllers.size(), 8);
  EXPECT_EQ(Thumps(), 1);
}

TEST_F(ClearBeans, OnlyAListedPieceBelowTheTopCountsAndIsThumped) {
  const auto core = Litter("Core1");
  // The limit itself does not count: a piece at 7 stays, while one at 6.9 goes.
  core->object()->SetPosition(Vec2(0, 7));
  Level()->OnRemoveItems(core);
  hand().Wait(0.1f);
  EXPECT_TRUE(core) << "at y 7 it stays";
  EXPECT_EQ(Level()->beanControllers.size(), 9);

  core->object()->SetPosition(Vec2(0, 6.9f));
  Level()->OnRemoveItems(core);
  // The count falls only from 9 to 8 with a single thump, so a second report of the same piece
  // does nothing.
  Level()->OnRemoveItems(core);  // in the same frame, once no longer listed
  hand().Wait(0.1f);
  EXPECT_FALSE(core);
  EXPECT_EQ(Level()->beanControllers.size(), 8);
  EXPECT_EQ(Thumps(), 1);
}

TEST_F(ClearBeans, TheLastPieceInWins) {
  const auto solve = playtest::SolverOf("Level41");
  // Stops with one piece left, so that the winning drop is made here and can be checked before and
  // after.
  for (int moves = 0; moves < 30 && Level()->beanControllers.size() > 1; ++moves) solve(hand());
  ASSERT_EQ(Level()->beanControllers.size(), 1);
  EXPECT_FALSE(IsEnding());
  const auto last = Level()->beanControllers.front();
  // A piece's type is also the number of its bin.
  DropOver(last, last->typeBean);
  hand().Wait(0.6f);
  EXPECT_TRUE(IsEnding());
  // One thump for each of the nine pieces, those moved by the solver included.
  EXPECT_EQ(Thumps(), 9);
}

}  // namespace
}  // namespace kk::WqScripts
