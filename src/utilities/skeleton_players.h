// Playing whole groups of a skeleton's animations, each on the track that the scene gives it.
#pragma once

#include <compare>
#include <map>
#include <string>

#include "engine/animation/skeleton.h"
#include "engine/scene/value.h"

namespace kk::Utilities {
namespace Spine {

// A scene's reference to one of the skeleton's animations. It is written as the name.
struct AnimAsset {
  std::string name;

  auto operator<=>(const AnimAsset&) const = default;
};
void ReadValue(const Node& node, Reader& reader, AnimAsset& asset);

struct AnimGroupConfig {
  float timeScale = 1;
  std::vector<std::string> animations;
};

struct AnimAssetGroupConfig {
  float timeScale = 1;
  std::vector<AnimAsset> animations;
};

struct AnimAssetConfig {
  AnimAsset animAsset;
  bool isLoop = false;
  // Holds its last pose in place of mixing back to rest. Only a world skeleton does, and only when
  // it is played, not queued, as an asset.
  bool isFreezeAfterEnd = false;
};

struct TrackAssetGroup {
  std::string name;  // a label for the designer
  std::vector<AnimAssetConfig> animConfigs;
};

// Of a group, the first animation for each track counts, and those without a track are left out.
// One that is playing already is not restarted. An empty group changes nothing.
class AnimGroupPlayer : public Component {
 public:
  // The first empties the tracks that this player has filled and the group does not use.
  enum class PlayAnimGroupMode { REPLACE, ADDITIVE };

  float defaultMixDuration = 0.2f;                // seconds in which a track goes back to rest
  std::vector<TrackAssetGroup> trackAssetGroups;  // by track; no animation may be in two
  AnimAssetGroupConfig animIdle;

  // Queues the group behind what each track plays.
  void AppendAnim(const AnimAssetGroupConfig& animGroupConfig);

 protected:
  void SetUpTracks(Ref<Skeleton> skeleton);

  // Both return whether the group holds anything.
  bool Play(const AnimAssetGroupConfig& group, PlayAnimGroupMode playMode, bool mayFreeze);
  bool Play(const AnimGroupConfig& group, PlayAnimGroupMode playMode);

 private:
  using Picks = std::map<int, AnimAssetConfig>;  // by track

  Picks Pick(const AnimAssetGroupConfig& group) const;
  void Apply(const Picks& picks, PlayAnimGroupMode playMode, bool mayFreeze);

  Ref<Skeleton> skeleton_;  // missing until it is set up
  std::map<std::string, int> _dictAnimTrackIndex;
  std::map<std::string, AnimAssetConfig> _dictAnimConfig;
  std::map<AnimAsset, int> _dictAnimAssetTrackIndex;
  std::map<AnimAsset, AnimAssetConfig> _dictAnimAssetConfig;
  std::vector<bool> _haveAnimInTracks;
};

// For a skeleton in the world, on the same object.
class SpineAnimManager : public AnimGroupPlayer {
 public:
  Ref<Skeleton> skeletonComponent;

  // The first two set the skeleton's own time scale, and the last that of its state.
  void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, PlayAnimGroupMode playMode,
                     float speed = 1);
  void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, float speed = 1);
  void PlayAnimGroup(const AnimGroupConfig& animGroupConfig,
                     PlayAnimGroupMode playMode = PlayAnimGroupMode::REPLACE);

  void DoIdle() { PlayAnimGroup(animIdle); }
  void AppendIdle() { AppendAnim(animIdle); }
  void ClearAll();  // resets the time scale of the state only

 private:
  void OnCreate() override;
};

// For a skeleton on a canvas, on the same object.
class UISpineAnimManager : public AnimGroupPlayer {
 public:
  Ref<Skeleton> skeletonUiComponent;
  bool isAutoSetup = true;  // Otherwise call SetupAnimDict before playing.

  void SetupAnimDict();
  void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig,
                     PlayAnimGroupMode playMode = PlayAnimGroupMode::REPLACE);
  void PlayAnimGroup(const AnimGroupConfig& animGroupConfig,
                     PlayAnimGroupMode playMode = PlayAnimGroupMode::REPLACE);

  void DoIdle() { PlayAnimGroup(animIdle); }
  void ClearAll();

 private:
  void OnCreate() override;
};

}  // namespace Spine

// Pins a bone to an object, over whatever its animations say.
class SpineBoneIKControl : public Component {
 public:
  Ref<Skeleton> skeletonComponent;
  std::string boneName;
  Ref<Object> target;
  Vec3 positionOffset{0};  // in the world; z is ignored

 private:
  void OnStart() override;
  void PinBone();

  Ref<Object> bone;
};

}  // namespace kk::Utilities
