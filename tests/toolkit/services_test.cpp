/*
 * Checks helpers that work across frames: hosted routines, late callbacks, downloads, frame rate
 * probes, a timed search, queued effects and scene changes. The tests start work, step frames or
 * let time pass, and then look at what the callbacks recorded. Several results depend on the exact
 * number of frames, so adding or removing a Step changes what is tested.
 */
#include "engine/particles/particle_system.h"
#include "scene.h"
#include "support/web_server.h"
#include "toolkit/application.h"
#include "toolkit/particles.h"
#include "toolkit/routine_host.h"
#include "toolkit/timing.h"

namespace kk::QxUtils {
namespace {

using namespace testing;
using Host = QxCoroutineHost;
using ServicesTest = ToolkitTest;

TEST_F(ServicesTest, HostedRoutinesOutliveScenesAndReplaceEachOther) {
  std::string calls;
  const RoutineHandle first = Host::StartCor(CallAfter(Frames(2), [&] { calls += "first"; }));
  // Passing the first handle stops that routine, so only the second one speaks up, even though a
  // new scene is loaded in between.
  Host::StartCor(CallAfter(Frames(2), [&] { calls += "second"; }), first);
  Load("objects: {}");
  Step(3);
  EXPECT_EQ(calls, "second");
  // Stopping a routine that was already replaced still returns true; an empty handle returns
  // false.
  EXPECT_TRUE(Host::StopCor(first));
  EXPECT_FALSE(Host::StopCor({}));
  EXPECT_THROW(Host::StartCor({}), Error);
}

TEST_F(ServicesTest, LateCallbacksRunOncePerRegistration) {
  int runs = 0;
  // The lambda names the very pointer being initialised. This works because it captures by
  // reference and runs only later; a captured copy would be taken too early.
  const Host::Action action = std::make_shared<std::function<void()>>([&] {
    ++runs;
    Host::RemoveFromLateUpdate(action);
  });
  Host::AddToLateUpdate(action);
  Host::AddToLateUpdate(action);
  // With false the action isn't added again while it is registered, which leaves two
  // registrations. Each run removes one of them.
  Host::AddToLateUpdate(action, false);
  Step(3);
  EXPECT_EQ(runs, 2);
}

TEST_F(ServicesTest, DownloadsGiveTheBodyOrNothing) {
  test::WebServer server;
  server.Serve("/ok", {"hello"});
  server.Serve("/broken", {"", 500});
  const auto download = [&](const std::string& path) {
    // The starting text differs from every expected result, so a callback that never comes can't
    // pass for an empty download.
    std::optional<std::string> result = "never called";
    const RoutineHandle routine =
        Host::StartCor(DownloadText(server.Url(path), [&](auto text) { result = text; }));
    test::StepUntil([&] { Step(); }, [&] { return !routine.IsRunning(); });
    return result;
  };
  EXPECT_EQ(download("/ok"), "hello");
  EXPECT_EQ(download("/gone"), std::nullopt);
  EXPECT_EQ(download("/broken"), std::nullopt);
  EXPECT_THAT(logLines, IsSupersetOf({HasSubstr("DownloadText success: hello"),
                                      HasSubstr("DownloadText 404: " + server.Url("/gone")),
                                      HasSubstr("DownloadText Error: ")}));
}

TEST_F(ServicesTest, TheProbeNeedsARunOfQuickFrames) {
  std::string achieved;
  // Three quick frames in a row are needed. The second probe gives up after five, since the test's
  // frames are slower than 0.01 s.
  InvokeOnAchievedFrameRate(
      Host::instance(), 30, [&] { achieved += "30"; }, 3);
  InvokeOnAchievedFrameRate(
      Host::instance(), 100, [&] { achieved += "100"; }, 3, 5);
  Step(10);
  EXPECT_EQ(achieved, "30");
  EXPECT_THAT(logLines,
              IsSupersetOf({HasSubstr("Achieved deltaTime of 0.03333 in continuously 3 frames, "
                                      "tested in totally 3 frames."),
                            HasSubstr("Failed to achieve deltaTime of 0.01000 in continuously 3 "
                                      "frames, tested in totally 5 frames.")}));
}

TEST_F(ServicesTest, TheDiscSearchFindsAPointOrTimesOutInRealTime) {
  std::vector<std::pair<bool, Vec2>> results;
  const auto note = [&](bool found, Vec2 point) { results.emplace_back(found, point); };
  // Game time stands still, so the search can time out only by real time.
  Time::SetScale(0);
  RandomInCircleMinDistance({5, 0}, 1, {0, 0}, 5.5f, note);
  // The disc reaches at most 6 from the origin, so a distance of 7 can't be met, while 5.5 can.
  RandomInCircleMinDistance({5, 0}, 1, {0, 0}, 7, note);
  Pass(0.9f);
  // ASSERT stops the test here if there is no result, because the next line reads the first one.
  ASSERT_THAT(results, ElementsAre(Pair(true, IsAt(5, 0, 0, 0, 1))));
  EXPECT_GE(Length(results[0].second), 5.5f);
  Pass(0.5f);
  EXPECT_THAT(results, ElementsAre(_, Pair(false, IsAt(0, 0))));
}

TEST_F(ServicesTest, QueuedEffectsPlayOneAFrame) {
  Stage("  Fx: {ParticleSystem: {}}");
  const auto fx = Find<ParticleSystem>("Fx");
  Step();
  // A missing effect and an empty list queue nothing, so they use up no frame below.
  PlayMultiFx({}, {{}});
  PlayMultiFx(fx, {});
  PlayMultiFx(fx, {{{1, 0, 0}}, {{2, 0, 0}, AddClip("pop")}});
  PlayMultiFx(fx, {{{3, 0, 0}}});
  // The later call queues behind the earlier one. Once the queue is empty, the effect stays at 3.
  for (const float x : {1, 2, 3, 3}) {
    EXPECT_EQ(fx->object()->Position().x, x);
    EXPECT_EQ(TakeSounds(), x == 2 ? "pop" : "");
    Step();
  }
}

TEST_F(ServicesTest, ParticleColoursReachActiveChildrenOnly) {
  Stage(
      "  Fx: {ParticleSystem: {}, children: {On: {ParticleSystem: {}}, "
      "Off: {active: false, ParticleSystem: {}}}}");
  const auto fx = Find<ParticleSystem>("Fx");
  QxExtensionMethods::SetStartColor(fx, colors::kRed, true);
  // Without the flag only the parent's alpha changes. The tint then keeps each alpha, so Fx ends
  // at 0.5 and On at 1.
  QxExtensionMethods::SetStartColorAlpha(fx, 0.5f);
  QxExtensionMethods::TintColor(fx, colors::kBlue, true);
  EXPECT_THAT(fx->startColor, IsAt(0, 0, 1, 0.5f));
  EXPECT_THAT(Find<ParticleSystem>("On")->startColor, IsAt(0, 0, 1, 1));
  EXPECT_THAT(Find<ParticleSystem>("Off")->startColor, IsAt(1, 1, 1, 1));
}

TEST_F(ServicesTest, TheFirstSceneFollowsTheLast) {
  for (const char* name : {"A", "B"}) AddDocument("scene", name, "objects: {}");
  scenes::SetBuildOrder({"A", "B"});
  // The scene active at the start isn't in the build order, so the first call leads to A. After B,
  // the last, it starts over.
  for (const char* expected : {"A", "B", "A"}) {
    LoadNextScene();
    Step();
    EXPECT_EQ(scenes::ActiveName(), expected);
  }
}

}  // namespace
}  // namespace kk::QxUtils
