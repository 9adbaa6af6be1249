/*
 * Keeps the rest state of the objects that clips drive, and writes poses to them. In each update
 * Rest first takes in what other code has changed and returns a neutral pose, Apply and BlendFrom
 * work on that pose without touching the objects, and Show writes the parts that differ from the
 * pose shown before. Each Bone compares its object with how the last Show left it to tell foreign
 * writes from its own.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/field.h"

namespace kk {
namespace {

using Channel = AnimationChannel;

// Takes into `rest` each number of `now` that is no longer what was last seen.
template <class Vector>
void NoteChanges(Vector& rest, Vector seen, Vector now) {
  constexpr float kRounding = 1e-4f;  // of a trip through world space and back
  // Goes number by number, so that code which moves only y does not turn an animated x into the
  // rest value.
  for (int i = 0; i < Vector::length(); ++i) {
    if (std::abs(now[i] - seen[i]) > kRounding) rest[i] = now[i];
  }
}

Vec3 Triple(const BonePose& pose, Channel::Property first) {
  return {pose.values[first], pose.values[first + 1], pose.values[first + 2]};
}

Vec4 Tint(const BonePose& pose) {
  return {Triple(pose, Channel::Red), pose.values[Channel::Alpha]};
}

}  // namespace

void Pose::Apply(const AnimationClip& clip, float time) {
  for (const Channel& channel : clip.channels) {
    const auto found = bones.find(channel.target.id());
    if (found == bones.end()) continue;
    BonePose& bone = found->second;
    if (channel.property != Channel::Picture) {
      // The value already in the pose serves as the rest, so a clip on a higher track starts out
      // from what the lower ones made of it.
      bone.values[channel.property] = channel.Sample(time, bone.values[channel.property]);
    } else if (const float index = channel.Sample(time, -1); index >= 0) {
      // An index of -1 stands for a time before the first key, when the sprite stays as it was.
      bone.sprite = channel.sprites.at(static_cast<size_t>(index));
    }
  }
}

void Pose::BlendFrom(const Pose& other, float share) {
  for (auto& [id, bone] : bones) {
    // Both poses must hold the same bones, as they do when made from one call of Rest.
    const BonePose& from = other.bones.at(id);
    // Stops before Active, so steps come from this pose at once. With a share of 0.25, a number
    // going from 10 to 20 becomes 12.5.
    for (int i = 0; i < Channel::Active; ++i) {
      bone.values[i] = Lerp(from.values[i], bone.values[i], share);
    }
  }
}

class Rig::Bone {
 public:
  explicit Bone(Ref<Object> object)
      : object_(object), color_(*object, "color"), sprite_(*object, "sprite") {
    rest_ = seen_ = Look();
    shown_ = Rest();
  }

  bool Exists() const { return static_cast<bool>(object_); }

  BonePose Rest() {
    const State now = Look();
    NoteChanges(rest_.position, seen_.position, now.position);
    NoteChanges(rest_.scale, seen_.scale, now.scale);
    NoteChanges(rest_.color, seen_.color, now.color);
    // Taken whole, because the numbers of a quaternion depend on each other.
    if (now.rotation != seen_.rotation) rest_.rotation = now.rotation;
    if (now.sprite != seen_.sprite) rest_.sprite = now.sprite;
    if (now.active != seen_.active) rest_.active = now.active;

    BonePose pose{.sprite = rest_.sprite};
    // Offsets and turns stay at 0 and scales start at 1, as they are combined with the rest state
    // in Show. Colour and activity replace it, so they start from its own values.
    std::fill_n(&pose.values[Channel::ScaleX], 3, 1.f);
    for (int i = 0; i < 4; ++i) pose.values[Channel::Red + i] = rest_.color[i];
    pose.values[Channel::Active] = rest_.active;
    return pose;
  }

  void Show(const BonePose& pose) {
    // Compares with the last pose, not with the object, so a part that no clip moves is not
    // written and keeps what other code gave it.
    const BonePose before = std::exchange(shown_, pose);
    const auto changed = [&](Channel::Property first) {
      return Triple(pose, first) != Triple(before, first);
    };
    if (changed(Channel::X)) object_->SetLocalPosition(rest_.position + Triple(pose, Channel::X));
    if (changed(Channel::TurnX)) {
      object_->SetLocalRotation(rest_.rotation * FromEuler(Triple(pose, Channel::TurnX)));
    }
    if (changed(Channel::ScaleX)) {
      object_->SetLocalScale(rest_.scale * Triple(pose, Channel::ScaleX));
    }
    if (const Vec4 tint = Tint(pose); color_ && tint != Tint(before)) {
      // Alpha is kept within 0 and 1, since an ease such as OutBack goes past its goal.
      color_.Set({tint.x, tint.y, tint.z, Clamp01(tint.w)});
    }
    if (sprite_ && pose.sprite != before.sprite) sprite_.Set(pose.sprite);

    // Last, because it runs game code.
    const float active = pose.values[Channel::Active];
    if (active != before.values[Channel::Active]) object_->SetActive(active != 0);
    // SetActive may have led to the object's end, hence the test. Looking again after all writes
    // keeps the next Rest from taking them for changes by other code.
    if (object_) seen_ = Look();
  }

 private:
  struct State {
    Vec3 position, scale;
    Quat rotation;
    Vec4 color;
    Sprite sprite;
    bool active;
  };

  State Look() const {
    const Color color = color_ ? color_.Get() : colors::kWhite;
    return {object_->LocalPosition(),          object_->LocalScale(),
            object_->LocalRotation(),          {color.r, color.g, color.b, color.a},
            sprite_ ? sprite_.Get() : nullptr, object_->ActiveSelf()};
  }

  Ref<Object> object_;
  FieldOf<Color> color_;
  FieldOf<Sprite> sprite_;
  State rest_, seen_;  // `seen_` is how the last Show left the object
  BonePose shown_;
};

// Defined here because destroying the map needs the complete Bone.
Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::Include(const AnimationClip& clip) {
  for (const Channel& channel : clip.channels) {
    // A bone that is known already is kept, since a new one would take the object's animated look
    // for its rest state.
    if (channel.target && !bones_.contains(channel.target.id())) {
      bones_[channel.target.id()] = std::make_unique<Bone>(channel.target);
    }
  }
}

Pose Rig::Rest() {
  Pose pose;
  for (auto& [id, bone] : bones_) {
    if (bone->Exists()) pose.bones[id] = bone->Rest();
  }
  return pose;
}

void Rig::Show(const Pose& pose) {
  for (const auto& [id, bonePose] : pose.bones) {
    // Tested for each bone in turn, as showing an earlier one can run code that destroys this
    // one's object.
    if (Bone& bone = *bones_.at(id); bone.Exists()) bone.Show(bonePose);
  }
}

}  // namespace kk
