#include <sstream>

#include "ads/max_ads_manager.h"
#include "core/audio_manager.h"
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/settings.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "playtest/commands.h"
#include "playtest/solver.h"
#include "playtest/worker.h"
#include "screens/game_form.h"
#include "screens/pause_popup.h"

namespace kk::playtest {
namespace {

constexpr float kWatchSeconds = 5;     // for something to happen that should not
constexpr float kLongestPlay = 400;    // seconds
constexpr float kLongestSkip = 90;     // seconds, for the video and the ending
constexpr int kUnsolvedFrames = 300;   // spent in a level that only a skip ends
constexpr int kFramesFingerStays = 3;  // on the glass, after leaving in mid-drag

enum Way { Home, Restart, Skip };
enum Moment { Playing, Dragging, Ending };
constexpr const char* kWayNames[] = {"home", "restart", "skip"};
constexpr const char* kMomentNames[] = {"playing", "dragging", "ending"};

bool IsNow(Moment moment, const Hand& hand) {
  if (Session::IsEnding()) return moment == Ending && !Session::IsWon();
  return moment == Playing || (moment == Dragging && hand.IsDown());
}

void WaitForStart(Session& session) {
  session.WaitForLevel();
  session.hand().WaitUntil([] { return MaxAdsManager::instance->IsRewardVideoAvailable(); });
}

// A run repeats exactly, so a rehearsal tells how many frames there are of each Moment.
std::array<int, 3> Rehearse(const Run& run) {
  std::array<int, 3> frames{};
  if (!SolverOf(run.game.scene)) return {kUnsolvedFrames};

  const Worker rehearsal(run.game.scene, [&] {
    Session session(run.game);
    WaitForStart(session);
    session.frame = [&] {
      session.world().Step(Hand::kFrame);
      for (const Moment each : {Playing, Dragging, Ending}) {
        frames[each] += IsNow(each, session.hand());
      }
    };
    Report report;
    if (session.Solve(run.game.scene)) {
      report.lines = fmt::format("{} {} {}", frames[Playing], frames[Dragging], frames[Ending]);
    }
    return report;
  });
  std::istringstream counts(rehearsal.Finish().lines);
  if (!(counts >> frames[Playing] >> frames[Dragging] >> frames[Ending])) Fail("the solver lost");
  return frames;
}

// Plays a level, leaves it one way, and ends on the home screen. Throws at whatever is amiss.
class Departure {
 public:
  explicit Departure(const Game::Options& options)
      : scene_(options.scene), session_(options), hand_(session_.hand()) {
    WaitForStart(session_);
    level_ = Session::Level();
    position_ = LevelManager::currentLevel;
    special_ = LevelManager::currentSpecialLevel;
    haptics::SetDevice(
        [this](const haptics::Pulse& pulse) { pulseEnd_ = Time::RealNow() + pulse.seconds; });
  }

  // It leaves in the frame that is the `nth` of that Moment.
  Report Play(Way way, Moment moment, int nth) {
    PlayAndLeave(way, moment, nth);
    if (way == Skip) {
      if (!hand_.WaitUntil(Session::IsWon, kLongestSkip)) Fail("the skip did not end the level");
      hand_.Wait(kWatchSeconds);
    } else if (!hand_.WaitUntil([&] { return !level_; })) {
      Fail("the level is still there");
    }

    int wins = Session::IsWon() || wonBeforeLeaving_;
    if (way == Restart) wins += PlayAgain();
    if (way != Home) UIFormGame::instance->OnClickHome();
    WatchHome();
    ExpectWins(wins);
    return {scene_, session_, wins > 0, session_.Seconds(), true};
  }

 private:
  void PlayAndLeave(Way way, Moment moment, int nth) {
    const bool byHand = moment == Playing;
    std::optional<int> leftAt;
    session_.frame = [&] {
      session_.world().Step(Hand::kFrame);
      if (level_ && Session::IsWon()) wonBeforeLeaving_ = true;
      if (leftAt || !IsNow(moment, hand_) || nth-- > 0) return;
      leftAt = Time::Frame();
      if (!byHand) CallHandler(way);
    };
    const Solver solver = SolverOf(scene_);
    session_.PlayUntil(
        [&] { return leftAt && Time::Frame() >= *leftAt + (byHand ? 0 : kFramesFingerStays); },
        kLongestPlay,
        [&] {
          if (solver && !Session::IsEnding()) solver(hand_);
        });
    if (!leftAt) Fail("the moment to leave never came");
    if (byHand) PressButtons(way);
    session_.frame = {};
  }

  // For when the only pointer is busy, or would come too late.
  static void CallHandler(Way way) {
    UIFormGame& form = *UIFormGame::instance;
    if (way == Home) form.popUpSettingInGame->OnClickHome();
    if (way == Restart) form.OnClickRestart();
    if (way == Skip) form.OnClickSkip();
  }

  void PressButtons(Way way) {
    const auto press = [&](const char* name) {
      session_.PressButton([&] { return FindObject(name); }, name);
    };
    press(way == Restart ? "Restart" : "Pause");
    // What was set going may have won the level while the finger was on its way.
    if (level_ && Session::IsWon()) {
      if (way != Skip) CallHandler(way);
    } else if (way != Restart) {
      press(way == Home ? "PauseHome" : "PauseSkip");
    }
  }

  // The new attempt owes nothing to the old one. Returns whether it was won.
  bool PlayAgain() {
    session_.WaitForLevel();
    if (hand_.WaitUntil(Session::IsEnding, kWatchSeconds)) Fail("the new attempt won by itself");
    if (!SolverOf(scene_)) return false;
    if (!session_.Solve(scene_)) Fail("the new attempt cannot be won");
    return true;
  }

  void WatchHome() {
    if (!hand_.WaitUntil([] { return scenes::ActiveName() == "Home"; })) Fail("no way home");
    const float arrival = session_.Seconds();
    audio::SetListener([this](const audio::Played& played) { lateSound_ = played.clip->name; });
    // An ad that came on the way can be closed only after a while; its button is hidden until then.
    if (FindObject("AdClose", Among::All)) {
      session_.PressButton([] { return FindObject("AdClose"); }, "close");
    }
    hand_.Wait(kWatchSeconds);

    constexpr float kLastPulse = 0.5f;  // seconds in which one that has begun may die away
    if (!lateSound_.empty()) Fail("{} sounded afterwards", lateSound_);
    if (pulseEnd_ > arrival + kLastPulse) Fail("it vibrated afterwards");
    if (Time::Scale() != 1) Fail("the time scale is left at {}", Time::Scale());
    if (audio::IsPaused()) Fail("sound is left paused");
    for (const Ref<AudioSource> source : FindAll<AudioSource>()) {
      const bool isHomeMusic = source == AudioManager::Instance()->musicSource &&
                               !(source->clip && IsOfLevel(*source->clip));
      if (source->IsPlaying() && !isHomeMusic) Fail("{} still sounds", source->object()->name);
    }
    ExpectNoneKept<LevelBase, Renderer, Collider2D, Rigidbody3D, Physics2DSettings,
                   Physics3DSettings>();
  }

  static bool IsOfLevel(const ClipData& clip) {
    return clip.file.starts_with(InstalledPackage() + "/levels/");
  }

  template <class... Kinds>
  void ExpectNoneKept() {
    const auto expect = [&](const auto& components) {
      for (const auto component : components) {
        const Ref<Object> object = component->object();
        // The ads are kept too, on canvases.
        if (object->IsWithin(&session_.world().KeptRoot()) && !object->GetInParent<Canvas>()) {
          Fail("{} has outlived the level", object->name);
        }
      }
    };
    (expect(FindAll<Kinds>()), ...);
  }

  void ExpectWins(int wins) const {
    std::map<int, int> normal, special;
    if (wins > 0) (position_ > 0 ? normal[position_] : special[special_]) = wins;
    const SaevData& saved = SaveManager::saveData;
    if (saved.totalRetries != normal || saved.totalSpecialRetries != special) {
      Fail("the record does not hold {} wins of this level and none of any other", wins);
    }
  }

  // What the listeners write to outlives the session, whose end may call them.
  std::string lateSound_;
  float pulseEnd_ = 0;

  std::string scene_;
  Session session_;
  Hand& hand_;
  Ref<LevelBase> level_;
  int position_ = 0, special_ = 0;
  bool wonBeforeLeaving_ = false;
};

}  // namespace

Report Leave(const Run& run) {
  const auto frames = Rehearse(run);
  Generator chance(run.game.seed);
  Report all;
  for (const Way way : {Home, Restart, Skip}) {
    for (const Moment moment : {Playing, Dragging, Ending}) {
      if (frames[moment] == 0) continue;
      const int nth = chance.Range(0, frames[moment]);
      const std::string how = fmt::format("{} while {}", kWayNames[way], kMomentNames[moment]);
      const Worker worker(fmt::format("{} seed {}, {}", run.game.scene, run.game.seed, how), [&] {
        return Departure(run.game).Play(way, moment, nth).Add("left_by", '"' + how + '"');
      });
      all.Append(worker.Finish());
    }
  }
  return all;
}

}  // namespace kk::playtest
