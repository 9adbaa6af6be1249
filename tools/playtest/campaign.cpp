#include <cstdlib>
#include <filesystem>

#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/scene/screen.h"
#include "engine/ui/page_list.h"
#include "engine/ui/slider.h"
#include "playtest/commands.h"
#include "playtest/worker.h"
#include "screens/home_form.h"
#include "screens/normal_level_tab.h"
#include "screens/special_level_tab.h"
#include "screens/tiles.h"

namespace kk::playtest {
namespace {

// The player quits after every so many levels, and launches the game again.
constexpr int kLevelsPerLaunch = 13;

// One launch of the game, played on from the saved progress.
class Sitting {
 public:
  explicit Sitting(const Game::Options& options) : session_(options), hand_(session_.hand()) {}

  Report Play() {
    SlideToStart();
    Report report;
    for (int played = 0; played < kLevelsPerLaunch && !IsComplete() && report.ok; ++played) {
      if (Session::IsWon()) LeaveWinPanel();
      if (scenes::ActiveName() == "Home") ChooseLevel();
      report.Append(PlayLevel());
    }
    return report;
  }

 private:
  static int NextNormal() { return std::ssize(SaveManager::saveData.totalRetries) + 1; }
  static int NextSpecial() { return std::ssize(SaveManager::saveData.totalSpecialRetries) + 1; }
  static bool IsComplete() { return NextSpecial() > LevelManager::MAX_SPECIAL_LEVEL; }

  void Press(const std::string& name) {
    session_.PressButton([&] { return FindObject(name); }, name);
  }

  // Lets a scene change happen, and closes any ad that comes with it.
  void Settle() {
    hand_.Wait(2);
    if (FindObject("AdClose")) Press("AdClose");
    hand_.Wait(0.2f);
  }

  void SlideToStart() {
    hand_.WaitUntil([] { return scenes::ActiveName() == "Init"; });
    Settle();
    const Spot handle = FindFirst<Slider>()->handleRect;
    hand_.Drag(handle, Spot::OnScreen({Screen::Width(), handle.Pixels().y}));
    Settle();
  }

  void LeaveWinPanel() {
    hand_.Wait(1);
    if (FindObject("CloseRating")) Press("CloseRating");
    Press(FindObject("Next") ? "Next" : FindObject("FakeNext") ? "FakeNext" : "Home");
    Settle();
  }

  void ChooseLevel() {
    const Ref<UIFormHome> home = FindFirst<UIFormHome>();
    const bool special = NextNormal() > LevelManager::MAX_LEVEL();
    Press(special ? "SpecialTab" : "NormalTab");
    hand_.Wait(1.5f);

    // The list opens on the page of the newest level.
    const LevelList& list =
        special ? static_cast<LevelList&>(*home->uiSpecialLevel) : *home->uiNormalLevel;
    const auto tile = list.listLevelButtons.at((special ? NextSpecial() : NextNormal()) - 1);
    const bool locked = tile->levelState == LevelState::Locked;
    if (locked && (!special || NextSpecial() < LevelManager::MAX_SPECIAL_LEVEL)) {
      Fail("progress has not opened the next level");
    }
    session_.PressButton([&] { return tile->object(); }, "of the next level");
    if (!locked) return;
    hand_.Wait(1);
    Press("UnlockSpecial");  // The video closes by itself.
  }

  Report PlayLevel() {
    session_.WaitForLevel();
    auto names = scenes::LoadedNames();
    std::erase(names, "Level");
    const float start = session_.Seconds();
    const bool won = session_.Solve(names.at(0));
    return {names.at(0), session_, won, session_.Seconds() - start, won};
  }

  Session session_;
  Hand& hand_;
};

}  // namespace

Report Campaign(const Run& run) {
  Game::Options options = run.game;
  options.dataFolder = std::filesystem::temp_directory_path() / "knickknack-campaign-XXXXXX";
  if (!mkdtemp(options.dataFolder.data())) Fail("cannot create {}", options.dataFolder);

  // The last launch finds nothing left to play.
  Report campaign;
  for (bool more = true; more && campaign.ok;) {
    const Report sitting = Worker("campaign", [&] { return Sitting(options).Play(); }).Finish();
    campaign.Append(sitting);
    more = !sitting.lines.empty();
  }
  std::filesystem::remove_all(options.dataFolder);
  return campaign;
}

}  // namespace kk::playtest
