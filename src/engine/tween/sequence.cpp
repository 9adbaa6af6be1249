/*
 * Plays tweens on one timeline by seeking each part to the timeline's own time. Append, Join and
 * Insert all lead to Timeline::Insert, which takes a part over from the tween system and stretches
 * the duration to hold it. Showing a progress then moves the parts on in order of their start, or
 * undoes them in reverse.
 */
#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tween/playback.h"

namespace kk {
namespace {

using tween::Playback;

class Timeline : public Playback {
 public:
  explicit Timeline(tween::Target owner) : Playback(owner, 0) { ease = Ease::Linear; }

  void Insert(float at, std::shared_ptr<Playback> part) {
    if (!part) return;
    if (HasBegun() || part->HasBegun()) Fail("a sequence is put together before it starts");
    if (part->inSequence || part.get() == this) Fail("this tween is in a sequence already");
    if (part->IsEndless()) Fail("an endless tween cannot be part of a sequence");

    // The tween system now skips the part and drops it from its list, so parts_ is what keeps it
    // alive.
    part->inSequence = true;
    // Length includes delay and loops: a part at 1 with a delay of 0.5 and two loops of 1 ends at
    // 3.5.
    duration = std::max(duration, at + static_cast<float>(part->Length()));
    // Looks for a strictly later start, so parts with equal times stay in the order in which they
    // were added.
    const auto later = std::find_if(parts_.begin(), parts_.end(),
                                    [&](const Part& other) { return other.at > at; });
    parts_.insert(later, {at, std::move(part)});
  }

  void End() override {
    Playback::End();
    // A part that completes stays active, so that it can be played again; it ends here, with the
    // whole.
    for (const Part& part : parts_) part.playback->End();
  }

  float lastAppendedAt = 0;

 private:
  struct Part {
    float at;
    std::shared_ptr<Playback> playback;
  };

  void Show(float progress, Notify notify) override {
    const float time = Eased(progress) * duration;
    // Time falls in a yoyo's way back or when a curve dips. The parts' callbacks are not called
    // then.
    if (time < std::exchange(shownTime_, time)) return ShowBackwards(time);
    for (const Part& part : parts_) {
      // At the very end, rounding must not leave a part unfinished.
      part.playback->Seek(time >= duration ? part.playback->Length() : time - part.at, notify);
    }
  }

  void ShowStart() override {
    shownTime_ = 0;
    // Starts and delays are at least 0, so -1 rewinds every part.
    ShowBackwards(-1);
  }

  // The last part is undone first, so that the earliest start value is the one that stays.
  void ShowBackwards(float time) {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
      // Seek does nothing before the delay is over, so only Rewind brings back the start value.
      if (time < part->at + part->playback->delay) {
        part->playback->Rewind();
      } else {
        part->playback->Seek(time - part->at, Notify::No);
      }
    }
  }

  std::vector<Part> parts_;  // by start time
  float shownTime_ = 0;
};

}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto timeline = std::static_pointer_cast<Timeline>(Active())) {
    // After appending 1 s and then 2 s this is 1, so a joined tween starts along with the second.
    timeline->lastAppendedAt = timeline->duration;
  }
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto timeline = std::static_pointer_cast<Timeline>(Active());
  return timeline ? Insert(timeline->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  if (const auto timeline = std::static_pointer_cast<Timeline>(Active())) {
    timeline->Insert(std::max(seconds, 0.f), tween.Active());
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // An interval is a tween that shows nothing. It counts as appended, so a Join after it starts
  // when the interval does.
  return IsActive() ? Append(tween::Delay(Active()->target, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
  return IsActive() ? Append(tween::Delay(Active()->target, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float seconds, Callback callback) const {
  if (!IsActive()) return *this;
  return Insert(seconds, tween::Delay(Active()->target, 0, std::move(callback)));
}

Sequence tween::Sequence(Target owner) {
  return kk::Sequence(World::Get<TweenSystem>().Add(std::make_shared<Timeline>(owner)));
}

}  // namespace kk
