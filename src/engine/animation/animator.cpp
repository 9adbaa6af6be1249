/*
 * Runs a small state machine on track 0: Play and Stop put entries there, and Animate advances the
 * track, then starts the state named by `next` once the current one has ended. The current state
 * is not stored apart, but read back from the track's entry.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Animator, Animated, states, start, speed, blend, parameters, Play, Stop);

void Animator::Play(const std::string& state) {
  const AnimationClip& clip = states.At(state);
  if (clip.loop && state == CurrentState()) return;
  // Set before SetAnimation, which copies it into the new entry.
  tracks_.defaultMix = blend;
  tracks_.SetAnimation(0, state, clip.loop);
}

void Animator::Stop() { tracks_.SetEmptyAnimation(0, blend); }

std::string Animator::CurrentState() const {
  const TrackEntryHandle entry = tracks_.Current(0);
  return entry ? entry->name : "";
}

bool Animator::IsPlaying() const {
  const TrackEntryHandle entry = tracks_.Current(0);
  return entry && (entry->loop || !entry->IsComplete());
}

bool Animator::HasParameter(const std::string& name) const {
  return std::find(parameters.begin(), parameters.end(), name) != parameters.end();
}

void Animator::OnEnable() {
  if (tracks_.Current(0)) return;  // asked for while it was not running
  if (!start.empty()) return Play(start);
  if (HasState("idle")) Play("idle");
}

void Animator::Animate(float seconds) {
  tracks_.Update(seconds * speed);
  // The entry that Stop leaves has an empty name, which At would reject.
  if (IsPlaying() || CurrentState().empty()) return;
  if (const std::string& next = states.At(CurrentState()).next; !next.empty()) Play(next);
}

}  // namespace kk
