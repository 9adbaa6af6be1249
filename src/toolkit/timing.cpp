/*
 * Spreads downloads, waits, frame-rate probes and random searches over frames as routines.
 * DownloadText and WaitForRealSeconds return their routine for the caller to start. The probe
 * starts on a component that the caller passes in, while the disc search goes to the shared host
 * and so needs no component. Results come back through callbacks.
 */
#include "toolkit/timing.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/http.h"
#include "toolkit/routine_host.h"

namespace kk::QxUtils {
namespace {

Routine ProbeFrameRate(float desiredDeltaTime, std::function<void()> onAchieved,
                       int continuousFrames, int maxCheckFrames, bool skipFirstFrame) {
  if (skipFirstFrame) co_await Seconds(Time::Delta() / 2);

  const std::string goal =
      fmt::format("{:.5f} in continuously {}", desiredDeltaTime, continuousFrames);
  log::Info("Start testing for achieving deltaTime of {} frames.", goal);
  int goodFrames = 0;
  for (int checks = 1; checks <= maxCheckFrames; ++checks) {
    // One slow frame starts the count over. With 3 frames wanted, quick, quick, slow, quick,
    // quick, quick succeeds at the sixth check. A delta of 0 counts as quick.
    goodFrames = desiredDeltaTime >= Time::Delta() ? goodFrames + 1 : 0;
    if (goodFrames >= continuousFrames) {
      log::Info("Achieved deltaTime of {} frames, tested in totally {} frames.", goal, checks);
      if (onAchieved) onAchieved();
      co_return;
    }
    co_await EndOfFrame();
  }
  log::Info("Failed to achieve deltaTime of {} frames, tested in totally {} frames.", goal,
            maxCheckFrames);
}

// Draws random points of the disc until one is far enough away. If none can be, as with a radius
// of 2 around `distanceCenter` itself and a distance of 5, it keeps trying until the timeout.
Routine SearchDisc(Vec2 circleCenter, float radius, Vec2 distanceCenter, float minDistance,
                   std::function<void(bool, Vec2)> callback, float timeout, int maxLoopsPerFrame) {
  // Real time lets the search time out even while scaled time stands still.
  const float deadline = Time::RealNow() + timeout;
  while (Time::RealNow() <= deadline) {
    for (int i = 0; i < maxLoopsPerFrame; ++i) {
      const Vec2 point = circleCenter + Random().InsideUnitCircle() * radius;
      // Comparing squares saves a root, but it also makes a negative `minDistance` act like the
      // positive one.
      if (SqrLength(point - distanceCenter) >= minDistance * minDistance) {
        // Leaving the routine here is what keeps the failure call at the end from following a
        // success.
        co_return callback(true, point);
      }
    }
    co_await NextFrame();
  }
  callback(false, {});
}

}  // namespace

// The routine outlives the call that made it, so it takes the address and the callback by value.
Routine DownloadText(std::string url, std::function<void(std::optional<std::string>)> onFinish) {
  const net::Request request = net::Get(url);
  co_await Until([&] { return request.IsDone(); });

  const net::Response& response = request.Result();
  if (response.Ok()) {
    log::Info("DownloadText success: {}", response.body);
  } else if (response.status == 404) {
    log::Warning("DownloadText 404: {}", url);
  } else {
    log::Error("DownloadText Error: {}", response.error);
  }
  // An empty body from a successful request still arrives as a string, which tells it apart from a
  // failure.
  if (onFinish) onFinish(response.Ok() ? std::optional(response.body) : std::nullopt);
}

Routine WaitForRealSeconds(float time) {
  if (time > 0) co_await RealSeconds(time);
}

void InvokeOnAchievedDeltaTime(Ref<Component> coroutineHost, float desiredDeltaTime,
                               std::function<void()> onAchieved, int continuousFrames,
                               int maxCheckFrames, bool skipFirstFrame) {
  coroutineHost->Start(ProbeFrameRate(desiredDeltaTime, std::move(onAchieved), continuousFrames,
                                      maxCheckFrames, skipFirstFrame));
}

void InvokeOnAchievedFrameRate(Ref<Component> coroutineHost, int desiredFrameRate,
                               std::function<void()> onAchieved, int continuousFrames,
                               int maxCheckFrames, bool skipFirstFrame) {
  // The float literal matters: 60 frames a second become about 0.0167 seconds, where integer
  // division would give 0.
  InvokeOnAchievedDeltaTime(coroutineHost, 1.f / desiredFrameRate, std::move(onAchieved),
                            continuousFrames, maxCheckFrames, skipFirstFrame);
}

void RandomInCircleMinDistance(Vec2 circleCenter, float radius, Vec2 distanceCenter,
                               float minDistance, std::function<void(bool, Vec2)> callback,
                               float timeout, int maxLoopsPerFrame) {
  // The handle is not passed on, so the caller cannot stop the search; whatever `callback` refers
  // to must last until it has run.
  QxCoroutineHost::StartCor(SearchDisc(circleCenter, radius, distanceCenter, minDistance,
                                       std::move(callback), timeout, maxLoopsPerFrame));
}

}  // namespace kk::QxUtils
