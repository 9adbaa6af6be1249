// Work that spans frames: downloads, real-time waits, probes and searches.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace kk::QxUtils {

// Hands `onFinish` the body, or nothing when the request failed. The caller starts the routine;
// if it ends before the answer comes, `onFinish` is never called.
Routine DownloadText(std::string url, std::function<void(std::optional<std::string>)> onFinish);

// Stops a tween without completing it. An empty or ended one is left alone.
inline void KillTween(const Tween& twn) { twn.Kill(); }

// Does not wait at all for a `time` of 0 or less.
Routine WaitForRealSeconds(float time);

// Calls `onAchieved` once `continuousFrames` frames in a row were quick enough, in scaled time.
// Gives up after `maxCheckFrames`.
void InvokeOnAchievedDeltaTime(Ref<Component> coroutineHost, float desiredDeltaTime,
                               std::function<void()> onAchieved, int continuousFrames,
                               int maxCheckFrames = 200, bool skipFirstFrame = true);
void InvokeOnAchievedFrameRate(Ref<Component> coroutineHost, int desiredFrameRate,
                               std::function<void()> onAchieved, int continuousFrames,
                               int maxCheckFrames = 200, bool skipFirstFrame = true);

// Looks for a point of a disc that keeps its distance from another point, a few tries a frame.
// `callback` runs once: with true and the point, or with false after `timeout` real seconds.
void RandomInCircleMinDistance(Vec2 circleCenter, float radius, Vec2 distanceCenter,
                               float minDistance, std::function<void(bool, Vec2)> callback,
                               float timeout = 1, int maxLoopsPerFrame = 5);

}  // namespace kk::QxUtils
