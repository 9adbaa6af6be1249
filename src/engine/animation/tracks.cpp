/*
 * Runs animations on tracks, from the clock to the posed objects. Each frame the Driver calls
 * Animate on running components, and their Update takes a rest pose, advances each track and
 * applies it in rising order, shows the result once, and then raises the events it gathered.
 * Within a track, entries wait in `queue`, move to `mixing` when their delay is reached, and leave
 * it once a later entry covers them.
 */
#include "engine/animation/tracks.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

// The first track time after `after` at which the entry is `time` into its animation.
float NextPass(const TrackEntry& entry, float time, float after) {
  if (time > after) return time;
  // Infinity lies beyond any track time, so the callers treat it as no further pass.
  if (!entry.loop || entry.length <= 0) return INFINITY;
  // For an event at 0.5 in a loop of 2 s, the next pass after 3 is 0.5 + (1 + 1) * 2 = 4.5.
  const float pass = time + (std::floor((after - time) / entry.length) + 1) * entry.length;
  // Rounding can leave the result at `after` itself, which would raise the same pass twice.
  return pass > after ? pass : pass + entry.length;
}

}  // namespace

TrackEntryHandle AnimationTracks::SetAnimation(int track, const std::string& name, bool loop) {
  // Prepare runs first, so an unknown name throws before the track is changed.
  return Set(track, Prepare(name, loop));
}

TrackEntryHandle AnimationTracks::AddAnimation(int track, const std::string& name, bool loop,
                                               float delay) {
  return Add(track, Prepare(name, loop), delay);
}

TrackEntryHandle AnimationTracks::SetEmptyAnimation(int track, float mixDuration) {
  return Set(track, {std::make_shared<TrackEntry>(TrackEntry{.mixDuration = mixDuration})});
}

TrackEntryHandle AnimationTracks::AddEmptyAnimation(int track, float mixDuration, float delay) {
  return Add(track, {std::make_shared<TrackEntry>(TrackEntry{.mixDuration = mixDuration})}, delay);
}

TrackEntryHandle AnimationTracks::Current(int track) const {
  if (track < 0 || track >= TrackCount() || tracks_[track].mixing.empty()) return nullptr;
  return tracks_[track].mixing.back().entry;
}

void AnimationTracks::Update(float seconds) {
  std::vector<Event<>> due;
  Pose pose = rig_.Rest();
  for (Track& track : tracks_) {
    // Time does not run backwards: a negative scale holds the track still.
    Advance(track, std::max(seconds * timeScale, 0.f), due);
    Apply(track, pose);
  }
  rig_.Show(pose);
  // Raised from copies after all tracks are done, because a handler may start or clear animations
  // and so change the containers walked above.
  for (const Event<>& event : due) Guard(typeid(AnimationEvent), event);
}

AnimationTracks::Playing AnimationTracks::Prepare(const std::string& name, bool loop) {
  const AnimationClip& clip = clips_.At(name);
  // Apply skips objects that the rig does not hold, so they must be added before the clip plays.
  rig_.Include(clip);
  TrackEntry entry{.name = name, .loop = loop, .length = clip.length, .mixDuration = defaultMix};
  return {std::make_shared<TrackEntry>(std::move(entry)), &clip};
}

AnimationTracks::Track& AnimationTracks::TrackAt(int track) {
  constexpr int kMostTracks = 64;
  if (track < 0 || track >= kMostTracks) Fail("there is no animation track {}", track);
  // Growing may move the tracks, so a reference from an earlier call does not outlast this.
  if (track >= TrackCount()) tracks_.resize(track + 1);
  return tracks_[track];
}

TrackEntryHandle AnimationTracks::Set(int index, Playing playing) {
  Track& track = TrackAt(index);
  track.queue.clear();
  // There is nothing to mix from in an entry that was never shown.
  if (!track.mixing.empty() && track.mixing.back().raisedUpTo < 0) track.mixing.pop_back();
  return track.mixing.emplace_back(std::move(playing)).entry;
}

TrackEntryHandle AnimationTracks::Add(int index, Playing playing, float delay) {
  Track& track = TrackAt(index);
  if (track.mixing.empty()) return Set(index, std::move(playing));

  const TrackEntry& before =
      *(track.queue.empty() ? track.mixing.back() : track.queue.back()).entry;
  // A loop of 2 s that stands at 3 gives 4, the end of its current round. An entry that is past
  // its end gives its present time, so the new one begins with the next update.
  const float end = before.loop ? NextPass(before, before.length, before.trackTime)
                                : std::max(before.length, before.trackTime);
  playing.entry->delay = delay > 0 ? delay : end;
  return track.queue.emplace_back(std::move(playing)).entry;
}

void AnimationTracks::Advance(Track& track, float seconds, std::vector<Event<>>& due) {
  auto& mixing = track.mixing;
  if (mixing.empty()) return;
  for (Playing& playing : mixing) {
    playing.entry->trackTime += seconds * std::max(playing.entry->timeScale, 0.f);
    // Leaves out the entry's own timeScale, so slowing an animation does not stretch its fade.
    playing.mixTime += seconds;
  }

  // A loop, because one long step can pass through several short entries.
  while (!track.queue.empty() && mixing.back().entry->trackTime >= track.queue[0].entry->delay) {
    Playing next = std::move(track.queue.front());
    track.queue.pop_front();
    CollectEvents(mixing.back(), next.entry->delay, due);
    // The new entry takes over the time left after its start: with a delay of 1 and the old entry
    // at 1.05, it begins at 0.05. The limit of one step matters when the delay had passed long
    // before the entry was queued.
    next.entry->trackTime = std::min(mixing.back().entry->trackTime - next.entry->delay, seconds);
    mixing.push_back(std::move(next));
  }
  CollectEvents(mixing.back(), mixing.back().entry->trackTime, due);

  // An entry that has mixed in fully hides all those before it.
  const auto isMixedIn = [](const Playing& one) { return one.mixTime >= one.entry->mixDuration; };
  const auto solid = std::find_if(mixing.rbegin(), mixing.rend(), isMixedIn);
  // The base of a reverse iterator lies one past its element, so `prev` keeps the covering entry
  // itself.
  if (solid != mixing.rend()) mixing.erase(mixing.begin(), std::prev(solid.base()));
  // An empty entry with nothing before it makes the track idle, but it stays while others are
  // queued, because their start is measured on its time.
  if (mixing.size() == 1 && !mixing[0].clip && track.queue.empty()) mixing.clear();
}

void AnimationTracks::CollectEvents(Playing& playing, float upTo, std::vector<Event<>>& due) {
  const TrackEntry& entry = *playing.entry;
  // Covers the times after the last call up to and including `upTo`. The initial -1 lets an event
  // at time 0 be raised.
  const float after = std::exchange(playing.raisedUpTo, upTo);
  if (playing.clip) {
    for (const AnimationEvent& event : playing.clip->events) {
      if (NextPass(entry, event.time, after) <= upTo) due.push_back(event.calls);
    }
  }
  if (NextPass(entry, entry.length, after) <= upTo) due.push_back(entry.completed);
}

void AnimationTracks::Apply(const Track& track, Pose& pose) {
  // What the lower tracks made, from which each mixing entry is posed afresh before it is blended
  // with the result of those before it. The first entry is not blended, even if it has a
  // mixDuration.
  const Pose below = track.mixing.size() > 1 ? pose : Pose();
  for (size_t i = 0; i < track.mixing.size(); ++i) {
    const Playing& playing = track.mixing[i];
    const TrackEntry& entry = *playing.entry;
    const Pose earlier = i > 0 ? std::exchange(pose, below) : Pose();
    if (playing.clip) {
      pose.Apply(*playing.clip, entry.loop ? Repeat(entry.trackTime, entry.length)
                                           : Clamp(entry.trackTime, 0, entry.length));
    }
    // The divisor is above 0 and the share below 1, because Advance has removed all that came
    // before the last fully mixed entry.
    if (i > 0) pose.BlendFrom(earlier, playing.mixTime / entry.mixDuration);
  }
}

class Animated::Driver : public System {
  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    World::ForEachRunning<Animated>([](Animated& animated) {
      const float seconds = animated.realTime ? Time::RealDelta() : Time::Delta();
      Guard(typeid(animated), [&] { animated.Animate(seconds); });
    });
  }
};

// Animate is called through the Driver, so an override of OnCreate must call this one, as
// Skeleton's does.
void Animated::OnCreate() { World::Get<Driver>(); }

KK_CLASS(Animated, Component, realTime);

}  // namespace kk
