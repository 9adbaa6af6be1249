/*
 * Peels the sheets of Level10 and Level74 and checks the order they come off in, how they are
 * counted and when the level ends. The level drops a sheet from its list when it detaches, and the
 * empty list starts the ending.
 */
#include "levels/plinkora/peel_film/peel_film.h"

#include "levels/plinkora/common/peeling.h"

namespace kk {
namespace {

using Plinkora::Levels::PeelFilmLevel;

class PeelFilm : public test::LevelTest {
 protected:
  Hand& Start(const std::string& scene) {
    Hand& hand = Play(scene);
    level = FindFirst<PeelFilmLevel>();
    // A copy, because the level's own list shrinks as sheets come off.
    sheets = level->meshFoldDragable;
    return hand;
  }

  Ref<PeelFilmLevel> level;
  std::vector<Ref<MeshFoldDraggable>> sheets;  // as at the start
};

TEST_F(PeelFilm, OnlyTheBandagesWaitTheirTurn) {
  for (const auto& [scene, oneAtATime] : {std::pair{"Level10", false}, {"Level74", true}}) {
    SCOPED_TRACE(scene);
    Hand& hand = Start(scene);
    test::ExpectTurns(hand, sheets, oneAtATime);
    EXPECT_EQ(level->meshFoldDragable.size(), sheets.size() - 1);
  }
}

TEST_F(PeelFilm, ASheetThatComesOffTwiceCountsOnce) {
  Hand& hand = Start("Level10");
  test::PeelUntilOff(hand, *sheets[0]);
  hand.Release();
  ASSERT_EQ(level->meshFoldDragable.size(), 1u);
  // Repeats the detach callback by hand. One sheet is still on, so counting the first one again
  // would empty the list and end the level.
  sheets[0]->onDetached(sheets[0]);
  EXPECT_EQ(level->meshFoldDragable.size(), 1u);
  hand.Wait(3);
  EXPECT_FALSE(IsEnding());
}

// The last sheet off starts the hearts at once, and the level ends its delay later.
TEST_F(PeelFilm, TheLastSheetOffEndsTheLevelAfterItsDelay) {
  Hand& hand = Start("Level74");
  for (const auto& sheet : sheets) {
    EXPECT_FALSE(level->vfxEnd->IsPlaying());
    test::PeelUntilOff(hand, *sheet);
    ASSERT_TRUE(sheet->IsDetached());
    // The last sheet stays in the hand, so the ending must come from the detaching and not from
    // the release.
    if (sheet != sheets.back()) hand.Release();
  }
  EXPECT_TRUE(level->meshFoldDragable.empty());
  EXPECT_TRUE(level->vfxEnd->IsPlaying());
  hand.Wait(level->delayEndGame - 0.05f);
  EXPECT_FALSE(level->isEndingGame);
  hand.Wait(0.1f);
  EXPECT_TRUE(level->isEndingGame);
}

}  // namespace
}  // namespace kk
