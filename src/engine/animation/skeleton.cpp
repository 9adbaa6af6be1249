/*
 * Plays clips on the objects below its own and lets game code adjust the result. Each frame
 * Animate advances the tracks, which pose the bones and raise events, then swaps the materials of
 * bones according to the sprites they now show, and raises `updated` last, so that its listeners
 * can override the finished pose.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/field.h"

namespace kk {

KK_CLASS(Skeleton, Animated, animations, start, timeScale, updated, Play, ClearState)
    .Property(
        "defaultMix", [](Skeleton& skeleton) { return skeleton.state.defaultMix; },
        [](Skeleton& skeleton, float seconds) { skeleton.state.defaultMix = seconds; });

void Skeleton::Play(const std::string& animation) {
  const AnimationClip& clip = animations.At(animation);
  const TrackEntryHandle entry = state.SetAnimation(0, animation, clip.loop);
  if (clip.next.empty()) return;
  // Follows on only if this entry is still current when the event arrives. The raw pointer is just
  // compared; capturing the handle would make the entry own itself through its event.
  entry->completed.Add(this, [this, next = clip.next, ended = entry.get()] {
    if (state.Current(0).get() == ended) Play(next);
  });
}

void Skeleton::ClearState() {
  state.ClearTracks();
  // Clearing alone leaves the bones as they stand; an update of no time poses them at rest.
  state.Update(0);
}

Ref<Object> Skeleton::FindBone(std::string_view name) const {
  for (const Ref<Object> bone : object()->Subtree(Among::All)) {
    if (bone != object() && bone->name == name) return bone;
  }
  return {};
}

void Skeleton::SetBonePosition(Ref<Object> bone, Vec2 position) const {
  // Keeps the bone's present depth, measured in the same local space as `position`.
  const float depth = object()->InverseTransformPoint(bone->Position()).z;
  bone->SetPosition(object()->TransformPoint(Vec3(position, depth)));
}

void Skeleton::AddMaterialOverride(const Sprite& source, const Material& material) {
  if (!source) Fail("a material override needs a source");
  if (!materialOverrides_.emplace(source, material).second) {
    Fail("'{}' has a material override already", source->name);
  }
}

void Skeleton::OnCreate() {
  Animated::OnCreate();
  // Leaves alone what other code has already put on track 0.
  if (!start.empty() && !state.Current(0)) Play(start);
}

void Skeleton::Animate(float seconds) {
  const Ref<Skeleton> self = this;
  state.Update(seconds * timeScale);
  if (!self) return;  // An event destroyed it.
  if (!materialOverrides_.empty()) ApplyMaterialOverrides();
  updated();
}

// Every frame, since a clip may change which sprite a bone shows.
void Skeleton::ApplyMaterialOverrides() {
  for (const Ref<Object> bone : object()->Subtree()) {
    const FieldOf<Sprite> sprite(*bone, "sprite");
    const FieldOf<Material> material(*bone, "material");
    if (!sprite || !material) continue;

    if (const auto found = materialOverrides_.find(sprite.Get());
        found != materialOverrides_.end()) {
      // Does nothing if the bone has an entry, so the material kept is its own and not an override
      // set in an earlier frame.
      ownMaterials_.emplace(bone.id(), material.Get());
      material.Set(found->second);
    } else if (const auto own = ownMaterials_.extract(bone.id())) {
      material.Set(own.mapped());
    }
  }
}

}  // namespace kk
