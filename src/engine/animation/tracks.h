#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/rig.h"

namespace kk {

// One playing of an animation on a track. It may be kept after it has been replaced.
struct TrackEntry {
  bool IsComplete() const { return trackTime >= length; }  // has played through once

  std::string name;  // "" for an empty animation
  bool loop = false;
  float length = 0;     // seconds
  float trackTime = 0;  // seconds since it began; it keeps growing through loops and past the end
  float timeScale = 1;
  float mixDuration = 0;  // seconds over which it takes over from what played before
  float delay = 0;        // see AnimationTracks::AddAnimation
  Event<> completed;      // at its end, or at the end of each loop
};
using TrackEntryHandle = std::shared_ptr<TrackEntry>;

// Plays clips on numbered tracks. A higher track hides what it keys of the lower ones, and an
// animation that does not loop holds its last pose.
class AnimationTracks {
 public:
  // The clips must outlive it.
  explicit AnimationTracks(const AnimationClips& clips) : clips_(clips) {}

  // Replaces what the track plays and has queued. An unknown name or a negative track throws.
  TrackEntryHandle SetAnimation(int track, const std::string& name, bool loop);
  // Queues it. With a `delay` above 0 it begins when the entry before it has played that long;
  // otherwise when that one next reaches its end. On an idle track it begins at once.
  TrackEntryHandle AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // An empty animation mixes the track back to rest, and then leaves it idle.
  TrackEntryHandle SetEmptyAnimation(int track, float mixDuration);
  TrackEntryHandle AddEmptyAnimation(int track, float mixDuration, float delay = 0);

  TrackEntryHandle Current(int track) const;  // null when it is idle
  int TrackCount() const { return static_cast<int>(tracks_.size()); }

  void ClearTracks() { tracks_.clear(); }  // The next Update shows the rest pose.

  // Advances, poses the objects, and then raises the events that were passed.
  void Update(float seconds);

  float timeScale = 1;
  float defaultMix = 0;  // the mixDuration of new entries

 private:
  struct Playing {
    TrackEntryHandle entry;
    const AnimationClip* clip = nullptr;  // null when empty
    float mixTime = 0;
    float raisedUpTo = -1;  // the track time up to which events have been raised
  };
  struct Track {
    std::vector<Playing> mixing;  // The last is current; those before it are fading out.
    std::deque<Playing> queue;
  };

  Playing Prepare(const std::string& name, bool loop);
  Track& TrackAt(int track);
  TrackEntryHandle Set(int track, Playing playing);
  TrackEntryHandle Add(int track, Playing playing, float delay);
  static void Advance(Track& track, float seconds, std::vector<Event<>>& due);
  static void CollectEvents(Playing& playing, float upTo, std::vector<Event<>>& due);
  static void Apply(const Track& track, Pose& pose);

  const AnimationClips& clips_;
  Rig rig_;
  std::vector<Track> tracks_;
};

// A component that plays clips in the Animation phase of each frame in which it is running.
class Animated : public Component {
 public:
  bool realTime = false;  // plays on while the game is paused

 protected:
  void OnCreate() override;
  virtual void Animate(float seconds) = 0;

 private:
  class Driver;
};

}  // namespace kk
