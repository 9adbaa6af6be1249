/*
 * Runs the game in a window. main parses the command line, and Play sets up the log, the game, the
 * window and the sound before RunFrames loops until the app state is Quitting. Each pass waits for
 * its time, handles events and, in the foreground, steps the world, handing it the drawing
 * function. A std::exception on the way ends in main as a log line, a message on stderr and exit
 * code 1.
 */
#include <csignal>
#include <cstdio>
#include <random>
#include <utility>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/gpu/painter.h"
#include "engine/platform/platform.h"
#include "engine/render/frame.h"
#include "engine/window/letterbox.h"
#include "engine/window/window.h"

namespace kk {
namespace {

using platform::AppState;

Game::Options ChooseOptions(const CommandLine& line) {
  Game::Options options{
      .dataFolder = line.dataFolder.empty() ? DefaultDataFolder() : line.dataFolder,
      .seed = std::random_device()(),
      .scene = line.scene};
  // The options hold the installed settings by default, so the file is laid over those.
  if (!line.settingsFile.empty()) options.settings.Overlay(line.settingsFile);
  return options;
}

void RunFrames(World& world, Window& window) {
  gpu::Painter painter;
  DrawList shown;
  bool first = true;
  const std::function<void()> draw = [&] {
    const Rect picture = Letterbox(window.PixelSize());
    DrawList frame = BuildFrame(RoundToInt(picture.width), RoundToInt(picture.height));
    // An unchanged picture is neither painted nor presented unless the window is damaged. The
    // frame moves into shown after painting, since the move gives up its contents.
    if (frame == shown && !window.IsDamaged()) return;

    painter.Paint(frame, RoundToInt(picture.x), RoundToInt(picture.y));
    window.Present();
    if (std::exchange(first, false)) log::Info("The first picture is up");
    shown = std::move(frame);
  };

  FramePacer pacer;
  while (platform::CurrentAppState() != AppState::Quitting) {
    const float seconds = pacer.Wait(Time::TargetFrameRate());
    window.HandleEvents();
    // Outside the foreground the waiting and the events go on, so the state is tested again on
    // each pass and the time spent there does not pile up into one long step.
    if (platform::CurrentAppState() == AppState::Foreground) world.Step(seconds, draw);
  }
}

void Play(const CommandLine& line) {
  const Game::Options options = ChooseOptions(line);
  // Without a log, or a save, the game can still be played.
  if (!log::OpenFile(options.dataFolder + "/knickknack.log")) {
    fmt::print(stderr, "knickknack: cannot write in {}; progress may not be saved\n",
               options.dataFolder);
  }
  log::Info("Knickknack {} starts with seed {}", platform::Version(), options.seed);

  Game game(options);
  // The window comes after the game because its icon is read from the game's package. Locals are
  // destroyed in reverse, so the window is gone before the game quits.
  Window window("Knickknack", line.size);
  if (const Sprite icon = game.world().package().FindSprite("app", "Icon")) window.SetIcon(*icon);

  const auto speaker = audio::Speaker::Open();
  if (!speaker) log::Warning("There is no sound card");
  audio::SetSpeaker(speaker);

  RunFrames(game.world(), window);
  log::Info("Quitting in the scene {} with {} faults", scenes::ActiveName(), game.world().Faults());
}

}  // namespace
}  // namespace kk

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A server that hangs up is a failed request, no more.
  try {
    if (const auto line = kk::CommandLine::Parse(argc, argv)) kk::Play(*line);
    return 0;
  } catch (const std::exception& error) {
    kk::log::Error("{}", error.what());
    fmt::print(stderr, "knickknack: {}\n", error.what());
    return 1;
  }
}
