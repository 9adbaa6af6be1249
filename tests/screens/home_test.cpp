/*
 * Walks through the home screen: the paged list of levels, the special tab, the unlock popup, the
 * settings and the cheat panel. Launch starts with a given number of levels passed, and VisitHome
 * loads the screen again, which is how the tests tell remembered state from what is merely on
 * display. Results are read from visible text and tiles as well as from SaveManager and prefs.
 * Several tests write odd save data or settings first, to see what the screen makes of them.
 */
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/platform/platform.h"
#include "engine/scene/screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "screens/normal_level_tab.h"
#include "screens_test.h"

namespace kk {
namespace {

using testing::ElementsAre;

class HomeTest : public test::ScreensTest {
 protected:
  // The page counts from 0, while the PageNumber label counts from 1. Ad tiles are listed along
  // with the levels.
  static std::vector<std::string> TagsOfPage(int page) {
    std::vector<std::string> tags;
    for (const auto tile : Find("NormalLevels/List/Pages")->Child(page)->Children()) {
      tags.push_back(tile->Find("Tag")->GetInChildren<Text>()->text);
    }
    return tags;
  }

  // In the tab that is shown.
  static std::vector<int> OpenLevels() {
    // Keeps the order of the tiles, which the ElementsAre checks rely on.
    std::vector<int> open;
    for (const auto tile : FindAll<LevelButton>()) {
      if (tile->levelState == LevelState::Passed) open.push_back(std::stoi(tile->txtLevel->text));
    }
    return open;
  }
};

TEST_F(HomeTest, TheListHoldsTheCatalogueAndOpensAtTheHighestLevel) {
  Launch(10);
  // Eight levels to a page: 71 fill eight pages and leave seven for the ninth.
  EXPECT_EQ(Find<PageList>("NormalLevels/List")->PageCount(), 9);
  EXPECT_THAT(TagsOfPage(0),
              ElementsAre("001", "002", "003", "Ad", "004", "005", "Ad", "006", "007", "008"));
  EXPECT_THAT(TagsOfPage(8),
              ElementsAre("065", "066", "067", "Ad", "068", "069", "Ad", "070", "071"));
  EXPECT_EQ(TextOf("Progress"), "completed 10/71");
  // Level 10 is on the second page, which holds 9 to 16.
  EXPECT_EQ(TextOf("PageNumber"), "2");
  EXPECT_TRUE(ui::IsPressable(Find("LevelTile9")));
}

TEST_F(HomeTest, PagesTurnBySwipeAndButtonAndAreRemembered) {
  Launch(1);
  Tap("PrevPage");
  EXPECT_EQ(TextOf("PageNumber"), "1");

  const Vec2 tile = ui::ScreenRect(Find("LevelTile3")).Center();
  PressScreen(tile);
  // The swipe starts on a locked tile and travels 250 pixels in five steps. It has to turn the
  // page without also counting as a tap, which would open the unlock popup.
  for (int i = 1; i <= 5; ++i) MoveScreen(tile - Vec2(50 * i, 0));
  Release();
  Pass(1);
  EXPECT_FALSE(Shown("UnlockPopup"));
  Tap("NextPage");
  EXPECT_EQ(TextOf("PageNumber"), "3");

  VisitHome();
  EXPECT_TRUE(ui::IsPressable(Find("LevelTile17")));
  Tap("FirstPage");
  EXPECT_EQ(TextOf("PageNumber"), "1");

  Tap("SpecialTab");
  VisitHome();
  EXPECT_TRUE(Shown("SpecialLevels"));
  Tap("Back");
  EXPECT_TRUE(Shown("NormalLevels"));
}

TEST_F(HomeTest, AdsFillThePageInViewAndItsNeighbours) {
  Launch(17);
  Pass(15);
  std::vector<int> filled;
  const auto& tiles = FindFirst<UINormalLevelTab>()->listLevelAds;
  for (int i = 0; i < std::ssize(tiles); ++i) {
    if (tiles[i]->tmeshHeader->IsRunning() && !tiles[i]->tmeshHeader->text.empty())
      filled.push_back(i);
  }
  // Level 17 opens page index 2. With two ad tiles to a page, its own are 4 and 5, and the
  // neighbouring pages hold 2, 3, 6 and 7.
  EXPECT_THAT(filled, ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST_F(HomeTest, NumbersOutsideTheCatalogueAreIgnored) {
  Launch(0);
  EXPECT_EQ(TextOf("Progress"), "completed 0/71");
  // Of the normal levels only 2 is in range, hence 1/71. Among the special ones, the total of 2
  // opens 1 and 2, and the unlocked 5 joins them; 10 and -1 are outside the nine.
  SaveManager::saveData = {
      .favoriteLevels = {0, 2, 500, -3}, .speicalLevels = {5, 10, -1}, .totalSpecialLevels = 2};
  // Neither number leads to a level's icon, so both tiles fall back to the default one.
  LevelManager::instance->level_match = LevelMap{{"1", "-4"}, {"2", "7000"}};
  VisitHome();
  EXPECT_THAT(OpenLevels(), ElementsAre(2));
  EXPECT_EQ(TextOf("Progress"), "completed 1/71");
  for (const auto name : {"LevelTile1", "LevelTile2"}) {
    EXPECT_EQ(Find<LevelButton>(name)->icon->sprite->name, "DefaultIcon");
  }

  Tap("SpecialTab");
  EXPECT_THAT(OpenLevels(), ElementsAre(1, 2, 5));
  // Progress follows totalSpecialLevels alone: the unlocked level 5 is open but not counted as
  // completed.
  EXPECT_EQ(TextOf("Progress"), "completed 2/9");
  EXPECT_EQ(TextOf("SpecialTile9/Lock"), "Pass Lv.72");

  SaveManager::saveData.totalSpecialLevels = 1000;
  VisitHome();
  // A total of 1000 is capped at the number of special levels.
  EXPECT_EQ(TextOf("Progress"), "completed 9/9");
}

TEST_F(HomeTest, ALockedLevelOpensOnlyForAWholeVideo) {
  Launch(1);
  LevelManager::instance->PinScene(7, 900);
  Tap("LevelTile6");
  // A normal level's popup must not offer the button that unlocks special ones.
  EXPECT_FALSE(ui::IsPressable(Find("UnlockSpecial")));
  Tap("Close");
  EXPECT_FALSE(Shown("UnlockPopup"));

  Tap("LevelTile7");
  Tap("UnlockNormal");
  Tap("AdClose");
  // An ad closed early leaves the save as it was, and the popup stays up for another try.
  EXPECT_THAT(SaveManager::saveData.favoriteLevels, ElementsAre(1));

  Tap("UnlockNormal");
  WatchVideo();
  EXPECT_EQ(LevelManager::currentLevel, 7);
  // Only the level paid for is added; 2 to 6 stay locked.
  EXPECT_THAT(SaveManager::saveData.favoriteLevels, ElementsAre(1, 7));
}

TEST_F(HomeTest, ASpecialLevelIsUnlockedRestartedAndWon) {
  Launch(1);
  Tap("SpecialTab");
  Tap("SpecialTile5");
  Tap("UnlockSpecial");
  WatchVideo();
  // Looks at the stored text, so an unlock kept only in memory would fail. The key has to match
  // the field's spelling, or existing saves would not load.
  EXPECT_THAT(prefs::GetString("SaveData"), testing::HasSubstr(R"("speicalLevels":[5])"));

  const auto first = FindFirst<LevelBase>();
  Tap("Restart");
  EXPECT_FALSE(first);
  // A special level runs as two scenes, its own and the shared "Level". A restart has to bring
  // back both, without leaving a second copy.
  EXPECT_THAT(scenes::LoadedNames(), ElementsAre("SpecialLevel5", "Level"));

  Win();
  EXPECT_FALSE(Shown("Next") || Shown("FakeNext"));
  Tap("Home");
  EXPECT_TRUE(Shown("SpecialLevels"));
}

TEST_F(HomeTest, SettingsAreStoredAndShownInThePause) {
  // An unknown stored value is shown as it is but counts as off, so the tap further down turns
  // vibration on.
  prefs::SetString("VibrateStatus", "maybe");
  Launch(1);
  LevelManager::instance->PinScene(1, 900);
  Tap("Settings");
  EXPECT_EQ(TextOf("Vibrate"), "maybe");
  EXPECT_FALSE(haptics::IsEnabled());
  EXPECT_FALSE(Shown("Community") || Shown("CheatPanel"));

  // Reading the clicks also resets the count, which drops those made on the way here.
  TakeClicks();
  Tap("Sound");
  // Sound is off by the time the click would play, so switching off is silent and switching on is
  // heard.
  EXPECT_EQ(TakeClicks(), 0);
  // The default of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(prefs::GetFloat("SFXVolume", -1), 0);
  Tap("Sound");
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(prefs::GetFloat("SFXVolume", -1), 1);
  Tap("Music");
  Tap("Vibrate");
  EXPECT_EQ(TextOf("Music"), "off");
  EXPECT_TRUE(haptics::IsEnabled());

  Tap("Resume");
  Tap("LevelTile1");
  Tap("Pause");
  // The pause popup has its own controls and has to show what was chosen at home.
  EXPECT_TRUE(Shown("Music/OffMark"));
  EXPECT_FALSE(Shown("Sound/OffMark") || Shown("Vibrate/OffMark"));
  Tap("Music");
  EXPECT_EQ(prefs::GetString("MusicStatus"), "on");
  EXPECT_EQ(prefs::GetFloat("MusicVolume"), 1);
}

TEST_F(HomeTest, VibrationStaysOffAfterALaunch) {
  prefs::SetString("VibrateStatus", "off");
  scenes::Load("Loading");
  // Settings are never opened here, so the stored value has to be applied during loading itself.
  WaitUntil([] { return scenes::ActiveName() == "Init"; });
  EXPECT_FALSE(haptics::IsEnabled());
}

TEST_F(HomeTest, ADevelopmentBuildHasTheCheatPanel) {
  platform::CurrentSettings().development = true;
  platform::CurrentSettings().urls.community = "https://example.org/cats";
  Launch(1);
  Tap("Settings");
  Tap("Community");
  EXPECT_EQ(platform::CurrentHost().lastLink, "https://example.org/cats");
  Tap("UnlockAll");
  VisitHome();
  EXPECT_EQ(OpenLevels().size(), 71u);

  prefs::SetInt("firstOpen", 1);
  Tap("Settings");
  Tap("ClearAll");
  // Loading again makes the comparison cover what is stored and not just the copy in memory.
  SaveManager::Load();
  EXPECT_EQ(SaveManager::saveData, SaevData{});
  EXPECT_EQ(prefs::GetInt("firstOpen"), 0);
}

TEST_F(HomeTest, EveryButtonIsInViewAndClearOfTheBannerOnEveryScreen) {
  Launch(1);
  for (const float aspect : {Screen::kNarrowest, 9.f / 16, Screen::kWidest}) {
    Screen::RequestAspect(aspect);
    // The screen is loaded afresh so that its layout follows the new aspect.
    VisitHome();
    // The banner is 150 canvas units high and button rectangles are in pixels: at a scale factor
    // of 2 the lowest 300 pixels must stay free.
    const float banner = 150 * Find<Canvas>("Interface")->ScaleFactor();
    for (const auto button : FindAll<Button>()) {
      const Rect rect = ui::ScreenRect(button->object());
      // Only level tiles may lie beyond the right edge; any other button out there fails the
      // checks below.
      if (button->Get<LevelButton>() && rect.x > Screen::Width()) continue;  // on a later page
      SCOPED_TRACE(button->object()->Path());
      EXPECT_TRUE(ui::IsPressable(button->object()));
      EXPECT_GE(rect.y, banner);
      EXPECT_TRUE(rect.x >= 0 && Rect::FromCorners({0, 0}, Screen::Size()).Contains(rect.Max()));
    }
  }
}

}  // namespace
}  // namespace kk
