/*
 * Plays levels in the launched game and checks what follows from a win, a restart and a fetched
 * level map. LevelFlow starts a level, ends it and reports which button the win panel offers,
 * while the tests read the saved record, the panels, the banner and the analytics. RemoteValues
 * adds a local web server, whose address has to be set before the launch, and swaps its answers
 * between fetches.
 */
#include "core/remote_config_manager.h"
#include "core_test.h"
#include "screens/game_form.h"
#include "services/reporting.h"
#include "services/service.h"
#include "toolkit/numbers.h"

namespace kk {
namespace {

using Tarrow::Game::RemoteConfigManager;
using Tarrow::Game::TypeRemoteConfig;
using testing::ElementsAre;

struct RecordedAnalytics : services::Analytics {
  void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
    done(true, "");
  }
  void LogEvent(const std::string& name, const services::Parameters& parameters) override {
    std::string& line = events.emplace_back(name);
    // Reading the value as a string throws if it holds another type, so this also checks that
    // parameters are sent as text.
    for (const auto& parameter : parameters) line += " " + std::get<std::string>(parameter.value);
  }
  void SetUserProperty(const std::string&, const std::string&) override {}

  std::vector<std::string> events;
};

class LevelFlow : public test::CoreTest {
 protected:
  void Play(int level) {
    LevelManager::instance->SetLevel(level);
    Step();
  }

  // Returns the name of the button that the win panel leads on with.
  std::string Win() {
    LevelBase::instance->EndGame();
    // Outlasts the delay between the end of a level and its panel.
    Pass(1.1f);
    EXPECT_TRUE(Shows("WinPanel"));
    return Shows("Next") ? "Next" : Shows("FakeNext") ? "FakeNext" : "";
  }

  static std::vector<int> UpTo(int last) { return QxUtils::GetArrayFromRange(1, last); }
};

TEST_F(LevelFlow, AWinUnlocksSavesAndChoosesThePanel) {
  // The list before the win is compared with the one after it: the played level and its successor
  // are appended if missing, so {1} and level 20 give {1, 20, 21}. In the rows up to level 71 the
  // specials equal the highest level, stored or played, divided by 8 and rounded down: 15 gives 1,
  // 20 gives 2, 71 gives 8. Level 71 is the last, so it adds no successor and shows no button.
  // Values outside the catalogue stay in the list but do not count as the highest.
  const struct {
    std::vector<int> before;
    int level;
    std::vector<int> after;
    int specials;
    std::string button;
  } cases[] = {
      {{}, 1, {1, 2}, 0, "Next"},
      {UpTo(8), 8, UpTo(9), 1, "FakeNext"},
      {UpTo(9), 3, UpTo(9), 1, "FakeNext"},  // It goes by the highest, not by the one played.
      {UpTo(15), 15, UpTo(16), 1, "Next"},
      {{1}, 20, {1, 20, 21}, 2, "Next"},
      {UpTo(71), 71, UpTo(71), 8, ""},
      {{2147483647, -5, 1}, 1, {2147483647, -5, 1, 2}, 0, "Next"},
  };
  LaunchInto("Init");
  for (const auto& [before, level, after, specials, button] : cases) {
    SCOPED_TRACE(level);
    progress = {.favoriteLevels = before};
    // Cleared for each case, so that an empty string below means that this win did not write it.
    prefs::Delete("AllowMove");
    Play(level);
    EXPECT_EQ(Win(), button);
    EXPECT_EQ(prefs::GetString("AllowMove"), button == "FakeNext" ? "true" : "");
    // Reads the stored record back, so the comparison covers what was saved and not just what is
    // in memory.
    SaveManager::Load();
    EXPECT_EQ(progress, (SaevData{.favoriteLevels = after,
                                  .totalSpecialLevels = specials,
                                  .totalRetries = {{level, 1}}}));
  }
}

TEST_F(LevelFlow, ASpecialLevelRestartsAsItselfAndUnlocksNothing) {
  LaunchInto("SpecialLevel3");
  // The restarted level has the same scene name, so only a new id shows that it was really loaded
  // again.
  const int first = LevelBase::instance.id();
  LevelManager::instance->RestartLevel();
  Step();
  EXPECT_NE(LevelBase::instance.id(), first);
  EXPECT_THAT(scenes::LoadedNames(), ElementsAre("SpecialLevel3", "Level"));

  EXPECT_EQ(Win(), "");
  SaveManager::Load();
  EXPECT_EQ(progress, (SaevData{.totalSpecialRetries = {{3, 1}}}));
}

TEST_F(LevelFlow, OnlyTheFirstWinOfLevelTwoAsksForARating) {
  LaunchInto("Init");
  // Level 2 comes twice because the second win must not ask again.
  for (const auto& [level, asked] : {std::pair(1, false), {2, true}, {2, false}}) {
    Play(level);
    Win();
    Pass(1);
    EXPECT_EQ(Shows("CloseRating"), asked) << level;
  }
}

TEST_F(LevelFlow, OnlyLevelOneIsWithoutTheBanner) {
  LaunchInto("Init");
  Pass(kServicesUp);
  // Level 3 goes first so that the banner is already up and level 1 has to take it down.
  for (const int level : {3, 1}) {
    Play(level);
    Pass(1);
    EXPECT_EQ(Shows("AdBanner"), level != 1) << level;
  }
}

TEST_F(LevelFlow, AnalyticsHearsOfStartsAndWinsButNotOfRestarts) {
  platform::CurrentSettings().platform = PlatformKind::Android;
  // Installed before the launch, so that the recorder also hears the events of the first start.
  const auto& analytics =
      services::Install<services::Analytics>(std::make_unique<RecordedAnalytics>());
  LaunchInto("Init");
  Pass(kServicesUp);

  Play(5);
  Pass(3);
  LevelManager::instance->RestartLevel();
  Step();
  UIFormGame::instance->IsSkip = true;
  Win();
  EXPECT_FALSE(UIFormGame::instance->IsSkip);
  Play(5);
  Win();
  LevelManager::instance->SetSpecialLevel(3);
  Step();
  Win();

  // The restart leaves no line of its own and does not reset the time: 3 seconds before it and 1.1
  // for the end agree with the 4, where a direct win gives 1. The True of the first win follows
  // IsSkip, which is cleared by the time the panel is up. The True of the second start comes after
  // level 5 has been won.
  EXPECT_THAT(analytics.events,
              ElementsAre("level_start 5 False normal", "level_complete 5 1 4 True normal",
                          "level_start 5 True normal", "level_complete 5 2 1 False normal",
                          "level_start 3 False hard", "level_complete 3 1 1 False hard"));
}

TEST_F(LevelFlow, ADirectStartTakesThePositionOfItsScene) {
  LaunchInto("Level82");
  EXPECT_EQ(RunningLevel(), "Level82");
  // Scene numbers and level numbers differ: the map has scene 82 at position 69.
  EXPECT_EQ(LevelManager::currentLevel, 69);
}

TEST_F(LevelFlow, ASpareSceneOutlastsTheRereadingOfTheMap) {
  LaunchInto("Level75");
  Pass(kServicesUp);
  // By now the services are up and the map has been read again, yet the restart must find the
  // scene that was started directly.
  LevelManager::instance->RestartLevel();
  Step();
  EXPECT_EQ(RunningLevel(), "Level75");
  EXPECT_EQ(Win(), "Next");
}

class RemoteValues : public LevelFlow {
 protected:
  RemoteValues() { platform::CurrentSettings().urls.remoteValues = server.Url("/values"); }

  // The first call launches the game, which fetches by itself; later calls ask the living manager
  // to fetch again. The log is emptied first, so the wait ends on the outcome of this fetch and
  // not on an earlier one. A failed ASSERT leaves only this function, and the calling test goes
  // on.
  void Fetch(test::WebServer::Answer answer) {
    server.Serve("/values", std::move(answer));
    logLines.clear();
    if (RemoteConfigManager::instance) {
      RemoteConfigManager::instance->InitializeFirebase();
    } else {
      LaunchInto("Init");
    }
    ASSERT_TRUE(Await([&] { return Logged("Remote data loaded") || Logged("unsuccessful"); }));
  }

  static int Value(TypeRemoteConfig key) { return RemoteConfigManager::instance->GetValue(key); }

  test::WebServer server;
};

TEST_F(RemoteValues, TheDefaultsAnswerUntilTheServiceIsUp) {
  Launch();
  EXPECT_EQ(Value(TypeRemoteConfig::inter_capping), 45);
  EXPECT_EQ(Value(TypeRemoteConfig::inter_start_level), 3);
  EXPECT_EQ(Value(TypeRemoteConfig::star_review_target), 5);
  EXPECT_EQ(Value(TypeRemoteConfig::remove_ads), 0);
  EXPECT_THAT(RemoteConfigManager::instance->GetValueString(TypeRemoteConfig::level_manager_v15),
              testing::StartsWith(R"({"1":"1","2":"40","3":"31",)"));
}

TEST_F(RemoteValues, FetchedValuesHoldUntilABetterFetch) {
  Fetch({R"({"inter_capping": 10, "remove_ads": "2", "star_review_target": "4.5"})"});
  // Numbers may arrive as text, and a key missing from the answer keeps its default, as
  // inter_start_level does.
  EXPECT_EQ(Value(TypeRemoteConfig::remove_ads), 2);
  EXPECT_EQ(Value(TypeRemoteConfig::star_review_target), 5);
  EXPECT_EQ(Value(TypeRemoteConfig::inter_start_level), 3);

  // One answer fails by its status, the other by its body. Both must keep the fetched 10 and not
  // return to the default 45.
  for (const test::WebServer::Answer& failure : {test::WebServer::Answer{"{}", 500}, {"<html>"}}) {
    Fetch(failure);
    EXPECT_TRUE(Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
    EXPECT_EQ(Value(TypeRemoteConfig::inter_capping), 10);
  }
}

TEST_F(RemoteValues, AFetchedMapWaitsForTheNextReadingAndItsBadEntriesFallBack) {
  Fetch({R"({"level_manager_v15": {"2": "7", "3": "999", "4": "-1", "5": "x"}})"});
  // Still the built-in entry, since a fetch alone does not rebuild the map.
  EXPECT_EQ(LevelManager::instance->GetLevelConfig(2), 40);

  Fetch({R"({"level_manager_v15": "[oops"})"});
  LevelManager::instance->LoadRemoteConfig();
  EXPECT_TRUE(Logged("Error getting level from Remote Config "));
  EXPECT_EQ(LevelManager::MAX_LEVEL(), 71);
  // Level 2 takes scene 7 from the first fetch, so the unreadable text of the second did not
  // displace it. The entries 999, -1 and x fall back to the level's own number, not to the
  // built-in map, which has 31 for level 3. Level 69 has no entry and does the same.
  for (const auto& [level, scene] : {std::pair(2, 7), {3, 3}, {4, 4}, {5, 5}, {69, 69}}) {
    Play(level);
    EXPECT_EQ(RunningLevel(), LevelSceneName(scene));
  }
}

}  // namespace
}  // namespace kk
