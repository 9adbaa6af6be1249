#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "playtest/commands.h"
#include "playtest/display.h"
#include "playtest/solver.h"
#include "screens/game_form.h"
#include "screens/pause_popup.h"

namespace kk::playtest {
namespace {

// Plays without sense, but leaves the game screen's buttons and the ads alone.
class Mischief {
 public:
  explicit Mischief(Session& session)
      : session_(session), hand_(session.hand()), chance_(hand_.Chance()) {}

  void Act() {
    const float roll = chance_.Value();
    if (roll < 0.04f) return Pause();

    const Vec2 from = Target();
    if (IsOutsideLevel(from)) return;
    hand_.Press(Spot::OnScreen(from));
    if (roll < 0.4f) return Drum(from);

    for (int legs = chance_.Range(1, 4); legs > 0; --legs) {
      hand_.MoveTo(Spot::OnScreen(Target()), chance_.Range(0.8f, Hand::kTopSpeed));
    }
    if (roll < 0.7f) hand_.Wait(chance_.Range(0.f, 0.5f));
    hand_.Release();
  }

 private:
  // Only while the pause button is there to be pressed, which the win ends. Even so the tap can
  // come to nothing: when the level starts over under the finger, the screen is built anew with it.
  void Pause() {
    const auto pause = [] { return UIFormGame::instance->buttonPause->object(); };
    if (!ui::IsPressable(pause())) return;
    session_.Uninterrupted([&] {
      hand_.TapAt(pause());
      if (!IsPaused()) return;
      hand_.Wait(chance_.Range(0.5f, 2.f));
      session_.PressButton([] { return Popup()->closePopupButton->object(); }, "resume");
      if (IsPaused()) Fail("resume leaves the game paused");
    });
  }

  static Ref<PopUpInGame> Popup() { return UIFormGame::instance->popUpSettingInGame; }
  static bool IsPaused() { return UIFormGame::instance && Popup()->IsShowed(); }

  void Drum(Vec2 at) {
    hand_.Release();
    for (int taps = chance_.Range(0, 3); taps > 0; --taps) hand_.TapAt(Spot::OnScreen(at));
  }

  // Mostly something that can be touched; otherwise anywhere, the very edges included.
  Vec2 Target() {
    const auto colliders = FindAll<Collider2D>();
    if (!colliders.empty() && chance_.Value() < 0.65f) {
      const auto& pick = colliders[chance_.Range(0, static_cast<int>(colliders.size()))];
      if (const auto pixel = Hand::FreePixel(pick)) return *pixel;
    }
    return Screen::Size() * Vec2{chance_.Range(-0.05f, 1.05f), chance_.Range(-0.05f, 1.05f)};
  }

  static bool IsOutsideLevel(Vec2 at) {
    const Object* level = Session::Level() ? RootOf(Session::Level()->object()) : nullptr;
    constexpr float kReach = 2 * Hand::kAimError * Screen::kWidth;
    for (const Vec2 offset : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      const Vec2 point =
          Rect::FromCorners({0, 0}, Screen::Size() - 1.f).Clamp(at + offset * kReach);
      const Ref<Object> hit = ui::HitTest(point);
      if (hit && RootOf(hit) != level) return true;
    }
    return false;
  }

  // Stands for the scene that an object is in.
  static const Object* RootOf(Ref<Object> object) {
    for (Object* root : World::Current().Roots()) {
      if (object->IsWithin(root)) return root;
    }
    return nullptr;
  }

  Session& session_;
  Hand& hand_;
  Generator& chance_;
};

}  // namespace

Report Monkey(const Run& run) {
  const std::string& scene = run.game.scene;
  Session session(run.game);
  session.WaitForLevel();

  // Gestures are finished rather than cut off, so that the game is never left paused.
  Mischief mischief(session);
  const float end = session.Seconds() + run.seconds;
  session.PlayUntil(
      [&] { return Session::IsEnding() || (session.Seconds() > end && Time::Scale() > 0); },
      2 * run.seconds, [&] { mischief.Act(); });

  const bool winnable = SolverOf(scene) != nullptr;
  bool won = session.Solve(scene);
  const bool restarted = winnable && !won;
  if (restarted) {
    // What the solver could not get out of, to look at.
    if (!run.shots.empty()) {
      Display(run.game.screenSize)
          .Save(fmt::format("{}/{}-{}-stuck.png", run.shots, scene, run.game.seed));
    }
    session.PressButton([] { return FindObject("Restart"); }, "restart");
    session.hand().Wait(1);
    won = session.Solve(scene);
  }
  return Report(scene, session, won, session.Seconds(), won == winnable)
      .Add("restarted", restarted);
}

}  // namespace kk::playtest
