#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "core/level_manager.h"
#include "core/level_map.h"
#include "core/save_manager.h"
#include "engine/scene/screen.h"
#include "engine/ui/page_list.h"
#include "engine/ui/slider.h"
#include "playtest/commands.h"
#include "playtest/solver.h"
#include "playtest/worker.h"
#include "screens/home_form.h"
#include "screens/normal_level_tab.h"
#include "screens/special_level_tab.h"
#include "screens/tiles.h"
#include "services/remote_values.h"
#include "services/service.h"
#include "support/web_server.h"

namespace kk::playtest {
namespace {

// The player quits after every so many levels, and launches the game again.
constexpr int kLevelsPerLaunch = 13;
constexpr int kHighestSceneNumber = 99;
constexpr auto kLongestFetch = std::chrono::seconds(10);
constexpr float kLongestSkip = 90;  // seconds, for the video and the ending

// One launch of the game, played on from the saved progress.
class Sitting {
 public:
  explicit Sitting(const Game::Options& options) : session_(options), hand_(session_.hand()) {}

  // Plays the first positions of the catalogue, which the level map has given to the spare scenes.
  Report PlaySpares(const std::vector<int>& spares) {
    SlideToStart();
    Press("NormalTab");
    hand_.Wait(1.5f);
    Press("FirstPage");
    hand_.Wait(1.5f);
    const LevelList& list = *FindFirst<UIFormHome>()->uiNormalLevel;
    session_.PressButton([&] { return list.listLevelButtons.at(0)->object(); },
                         "of the first level");

    Report report;
    for (size_t position = 0; position < spares.size() && report.ok; ++position) {
      if (position > 0) LeaveWinPanel();
      report.Append(PlaySpare(LevelSceneName(spares[position])));
    }
    return report;
  }

  // Only waits for the remote values, which apply from the next launch on.
  Report Fetch() {
    SlideToStart();
    const auto end = std::chrono::steady_clock::now() + kLongestFetch;
    using services::RemoteValues;
    while (services::Get<RemoteValues>().LastFetch().status != RemoteValues::FetchStatus::Success) {
      if (std::chrono::steady_clock::now() > end) Fail("the remote values never came");
      hand_.Wait(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    hand_.Wait(1);
    return {};
  }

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

  static std::string LevelName() {
    auto names = scenes::LoadedNames();
    std::erase(names, kGameScreenScene);
    return names.at(0);
  }

  Report PlayLevel() {
    session_.WaitForLevel();
    const std::string scene = LevelName();
    const float start = session_.Seconds();
    const bool won = session_.Solve(scene);
    return {scene, session_, won, session_.Seconds() - start, won};
  }

  // A spare scene that only a skip ends is skipped, by its video.
  Report PlaySpare(const std::string& spare) {
    session_.WaitForLevel();
    const std::string scene = LevelName();
    if (scene != spare) Fail("the level map gave {} where {} should be", scene, spare);
    if (SolverOf(scene)) return PlayLevel();

    const float start = session_.Seconds();
    hand_.Wait(1);
    Press("Pause");
    Press("PauseSkip");
    const bool skipped = hand_.WaitUntil(Session::IsWon, kLongestSkip);
    return Report(scene, session_, false, session_.Seconds() - start, skipped)
        .Add("skipped", skipped);
  }

  Session session_;
  Hand& hand_;
};

// The scenes that no position of the catalogue holds.
std::vector<int> SpareScenes(const Game::Options& options) {
  std::set<int> placed;
  const LevelMap map = ParseLevelMap(DefaultLevelMapText()).value();
  for (const auto& [position, scene] : map) {
    placed.insert(ParseDecimal(scene).value());
  }
  Game::Options inMemory = options;
  inMemory.dataFolder.clear();
  const Session probe(inMemory);
  std::vector<int> spares;
  for (int scene = 1; scene <= kHighestSceneNumber; ++scene) {
    if (!placed.contains(scene) && scenes::Exists(LevelSceneName(scene))) spares.push_back(scene);
  }
  return spares;
}

// The default level map, with the spare scenes at the first positions.
std::string RemoteValuesWith(const std::vector<int>& spares) {
  LevelMap map = ParseLevelMap(DefaultLevelMapText()).value();
  for (size_t i = 0; i < spares.size(); ++i) map[std::to_string(i + 1)] = std::to_string(spares[i]);
  return nlohmann::json{{"level_manager_v15", nlohmann::json(map).dump()}}.dump();
}

// A web server in a process of its own. The launches are forked, and a process that forks while
// another of its threads holds a lock (the allocator's, say) leaves the child waiting on it for
// ever.
class ServerProcess {
 public:
  ServerProcess(const std::string& path, std::string body) {
    int ends[2];
    std::fflush(stdout);
    if (pipe(ends) != 0 || (process_ = fork()) < 0) Fail("cannot fork: {}", std::strerror(errno));
    if (process_ == 0) {
      close(ends[0]);
      test::WebServer server;
      server.Serve(path, {std::move(body)});
      const std::string url = server.Url(path);
      if (write(ends[1], url.data(), url.size()) < 0) std::_Exit(EXIT_FAILURE);
      close(ends[1]);
      for (;;) pause();
    }
    close(ends[1]);
    char buffer[256];
    for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;)
      url_.append(buffer, size);
    close(ends[0]);
    if (url_.empty()) Fail("the server of remote values did not start");
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  const std::string& Url() const { return url_; }

 private:
  pid_t process_ = -1;
  std::string url_;
};

// A server of remote values gives the spare scenes the first positions: one launch fetches them,
// and the next plays them there.
Report PlaySpares(Game::Options options) {
  const std::vector<int> spares = SpareScenes(options);
  const ServerProcess server("/values.json", RemoteValuesWith(spares));
  options.settings.urls.remoteValues = server.Url();
  Worker("campaign", [&] { return Sitting(options).Fetch(); }).Finish();
  return Worker("campaign", [&] { return Sitting(options).PlaySpares(spares); }).Finish();
}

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
  if (campaign.ok) campaign.Append(PlaySpares(options));
  std::filesystem::remove_all(options.dataFolder);
  return campaign;
}

}  // namespace kk::playtest
