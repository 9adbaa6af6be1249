#pragma once

#include <map>
#include <string>

#include "engine/animation/tracks.h"
#include "engine/render/material.h"

namespace kk {

// A character whose bones are the objects below it: sprites in the world, or images on a canvas.
//
//   dog->state.SetAnimation(0, "bark", false);
//   dog->state.AddAnimation(0, "idle", true);
class Skeleton : public Animated {
 public:
  static constexpr float kDefaultMix = 0.15f;

  Skeleton() { state.defaultMix = kDefaultMix; }

  AnimationClips animations;
  std::string start;    // played on track 0 from its creation, looping if the clip says so
  float timeScale = 1;  // multiplies the state's own
  Event<> updated;      // each frame, once the bones are posed: the time to override one

  AnimationTracks state{animations};

  // For scene events: on track 0, looping if the clip says so, and followed by its `next`.
  void Play(const std::string& animation);
  void ClearState();  // back to the rest pose, at once

  Ref<Object> FindBone(std::string_view name) const;  // at any depth; missing if there is none
  // `position` is in the local space of the skeleton's own object.
  void SetBonePosition(Ref<Object> bone, Vec2 position) const;

  // Bones that show `source` are drawn with `material`. A second one for a source throws.
  void AddMaterialOverride(const Sprite& source, const Material& material);

 protected:
  void OnCreate() override;
  void Animate(float seconds) override;

 private:
  void ApplyMaterialOverrides();

  std::map<Sprite, Material> materialOverrides_;
  std::map<int, Material> ownMaterials_;  // of the bones that are overridden now, by instance id
};

}  // namespace kk
