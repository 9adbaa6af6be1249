#include "levels/plinkora/peel_film/peel_film.h"

#include "levels/level_test.h"

namespace kk {
namespace {

using Plinkora::Levels::PeelFilmLevel;

class PeelFilm : public test::LevelTest {
 protected:
  Hand& Start(const std::string& scene) {
    Hand& hand = Play(scene);
    level = FindFirst<PeelFilmLevel>();
    sheets = level->meshFoldDragable;
    return hand;
  }
  // Takes a sheet by its turned-back end and pulls it toward where it lets go; `share` of the way
  // that takes it off.
  static void Pull(Hand& hand, const MeshFoldDraggable& sheet, float share) {
    const Vec2 pin = sheet.meshFold->pinPointTransform->Position2D();
    const Vec2 letGo = sheet.meshFold->detachPointTransform->Position2D();
    hand.Press(sheet.meshFold->dragPointTransform->Position2D());
    hand.MoveTo(pin + (letGo - pin) * 2.6f * share);
  }

  Ref<PeelFilmLevel> level;
  std::vector<Ref<MeshFoldDraggable>> sheets;  // as at the start
};

// While one sheet is held, the others are blocked only where one at a time may be peeled; a
// release, or the held one coming off, frees them again.
TEST_F(PeelFilm, OnlyTheBandagesWaitTheirTurn) {
  for (const auto& [scene, oneAtATime] : {std::pair{"Level10", false}, {"Level74", true}}) {
    Hand& hand = Start(scene);
    Pull(hand, *sheets[0], 0.3f);
    ASSERT_TRUE(sheets[0]->IsDragging()) << scene;
    EXPECT_FALSE(sheets[0]->IsPreventDrag.Value()) << scene;
    EXPECT_EQ(sheets[1]->IsPreventDrag.Value(), oneAtATime) << scene;
    hand.Release();
    EXPECT_FALSE(sheets[1]->IsPreventDrag.Value()) << scene;

    Pull(hand, *sheets[1], 1);
    ASSERT_TRUE(sheets[1]->IsDetached()) << scene;
    EXPECT_FALSE(sheets[0]->IsPreventDrag.Value()) << scene;
    hand.Release();
    EXPECT_EQ(level->meshFoldDragable.size(), sheets.size() - 1) << scene;
  }
}

TEST_F(PeelFilm, ASheetThatComesOffTwiceCountsOnce) {
  Hand& hand = Start("Level10");
  Pull(hand, *sheets[0], 1);
  hand.Release();
  ASSERT_EQ(level->meshFoldDragable.size(), 1u);
  sheets[0]->onDetached(sheets[0]);
  EXPECT_EQ(level->meshFoldDragable.size(), 1u);
  hand.Wait(3);
  EXPECT_FALSE(IsEnding());
}

// The last sheet off starts the sparkles at once, and the level ends its delay later.
TEST_F(PeelFilm, TheLastSheetOffEndsTheLevelAfterItsDelay) {
  Hand& hand = Start("Level74");
  for (const auto& sheet : sheets) {
    EXPECT_FALSE(level->vfxEnd->IsPlaying());
    Pull(hand, *sheet, 1);
    hand.Release();
    ASSERT_TRUE(sheet->IsDetached());
  }
  EXPECT_TRUE(level->meshFoldDragable.empty());
  EXPECT_TRUE(level->vfxEnd->IsPlaying());
  hand.Wait(level->delayEndGame - 0.3f);
  EXPECT_FALSE(level->isEndingGame);
  hand.Wait(0.4f);
  EXPECT_TRUE(level->isEndingGame);
}

}  // namespace
}  // namespace kk
