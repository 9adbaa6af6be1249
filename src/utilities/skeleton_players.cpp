/*
 * Plays groups of skeleton animations, each animation on the track whose entry in trackAssetGroups
 * lists it. SetUpTracks has to come first: it turns the scene's lists into lookup tables, keyed
 * once by plain name and once by AnimAsset. Play then narrows a group to one animation per track
 * and Apply starts these, while AppendAnim queues them instead. The managers for world and canvas
 * skeletons share all this and differ in how they set time scales and whether a last pose may
 * freeze. Apart from them, a small component moves a bone to a target at each skeleton update.
 */
#include "utilities/skeleton_players.h"

#include "engine/scene/describe.h"

namespace kk::Utilities {
namespace Spine {

KK_RECORD(AnimGroupConfig, timeScale, animations);
KK_RECORD(AnimAssetGroupConfig, timeScale, animations);
KK_RECORD(AnimAssetConfig, animAsset, isLoop, isFreezeAfterEnd);
KK_RECORD(TrackAssetGroup, name, animConfigs);
KK_CLASS(AnimGroupPlayer, Component, defaultMixDuration, trackAssetGroups, animIdle);
KK_CLASS(SpineAnimManager, AnimGroupPlayer, DoIdle, AppendIdle, ClearAll);
KK_CLASS(UISpineAnimManager, AnimGroupPlayer, isAutoSetup, SetupAnimDict, DoIdle, ClearAll);

namespace {

// The emplace leaves a taken track alone, so the earliest animation in the list wins. With run and
// walk on track 0 and blink on track 1, the group run, walk, blink gives run on 0 and blink on 1.
template <class Key>
std::map<int, AnimAssetConfig> FirstOfEachTrack(const std::vector<Key>& animations,
                                                const std::map<Key, int>& tracks,
                                                const std::map<Key, AnimAssetConfig>& configs) {
  std::map<int, AnimAssetConfig> picks;
  for (const Key& animation : animations) {
    // Both tables are filled together in SetUpTracks, so an animation that has a track also has a
    // config and the at() calls cannot throw.
    if (tracks.contains(animation)) picks.emplace(tracks.at(animation), configs.at(animation));
  }
  return picks;
}

}  // namespace

void ReadValue(const Node& node, Reader& reader, AnimAsset& asset) {
  Read(node, reader, asset.name);
}

void AnimGroupPlayer::SetUpTracks(Ref<Skeleton> skeleton) {
  skeleton_ = skeleton;
  _haveAnimInTracks.assign(trackAssetGroups.size(), false);
  // Clearing the track tables is enough: lookups ask them first, so a config left from an earlier
  // setup is never reached.
  _dictAnimTrackIndex.clear();
  _dictAnimAssetTrackIndex.clear();
  for (int track = 0; track < std::ssize(trackAssetGroups); ++track) {
    for (const AnimAssetConfig& config : trackAssetGroups[track].animConfigs) {
      const AnimAsset& asset = config.animAsset;
      if (_dictAnimTrackIndex.contains(asset.name)) Fail("'{}' is listed twice", asset.name);
      _dictAnimTrackIndex[asset.name] = _dictAnimAssetTrackIndex[asset] = track;
      _dictAnimConfig[asset.name] = _dictAnimAssetConfig[asset] = config;
    }
  }
}

AnimGroupPlayer::Picks AnimGroupPlayer::Pick(const AnimAssetGroupConfig& group) const {
  return FirstOfEachTrack(group.animations, _dictAnimAssetTrackIndex, _dictAnimAssetConfig);
}

bool AnimGroupPlayer::Play(const AnimAssetGroupConfig& group, PlayAnimGroupMode playMode,
                           bool mayFreeze) {
  if (group.animations.empty()) return false;
  Apply(Pick(group), playMode, mayFreeze);
  return true;
}

bool AnimGroupPlayer::Play(const AnimGroupConfig& group, PlayAnimGroupMode playMode) {
  if (group.animations.empty()) return false;
  Apply(FirstOfEachTrack(group.animations, _dictAnimTrackIndex, _dictAnimConfig), playMode, false);
  return true;
}

void AnimGroupPlayer::Apply(const Picks& picks, PlayAnimGroupMode playMode, bool mayFreeze) {
  AnimationTracks& state = skeleton_->state;
  for (const auto& [track, config] : picks) {
    _haveAnimInTracks[track] = true;
    const TrackEntryHandle current = state.Current(track);
    // Asking again for what already plays leaves the track untouched, including anything queued
    // behind it.
    if (current && current->name == config.animAsset.name) continue;
    state.SetAnimation(track, config.animAsset.name, config.isLoop);
    // A one-shot gets an empty animation queued behind it, which mixes the track back to rest.
    // Behind a loop or a held pose that would end what is meant to stay.
    const bool stays = config.isLoop || (mayFreeze && config.isFreezeAfterEnd);
    if (!stays) state.AddEmptyAnimation(track, defaultMixDuration);
  }

  // A group that is not empty but has no known animation arrives here without picks, so REPLACE
  // then empties all the tracks filled so far.
  if (playMode != PlayAnimGroupMode::REPLACE) return;
  for (int track = 0; track < std::ssize(_haveAnimInTracks); ++track) {
    if (!_haveAnimInTracks[track] || picks.contains(track)) continue;
    _haveAnimInTracks[track] = false;
    state.SetEmptyAnimation(track, defaultMixDuration);
  }
}

void AnimGroupPlayer::AppendAnim(const AnimAssetGroupConfig& animGroupConfig) {
  if (animGroupConfig.animations.empty()) return;
  AnimationTracks& state = skeleton_->state;
  for (const auto& [track, config] : Pick(animGroupConfig)) {
    // Marked now, although the animation starts later, so that a REPLACE in the meantime empties
    // this track too.
    _haveAnimInTracks[track] = true;
    // Unlike Apply, this queues an animation even if the same one is playing, and it ignores
    // isFreezeAfterEnd.
    state.AddAnimation(track, config.animAsset.name, config.isLoop);
    if (!config.isLoop) state.AddEmptyAnimation(track, defaultMixDuration);
  }
}

void SpineAnimManager::OnCreate() {
  skeletonComponent = Get<Skeleton>();
  SetUpTracks(skeletonComponent);
}

void SpineAnimManager::PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig,
                                     PlayAnimGroupMode playMode, float speed) {
  if (Play(animGroupConfig, playMode, /*mayFreeze=*/true)) {
    skeletonComponent->timeScale = animGroupConfig.timeScale * speed;
  }
}

void SpineAnimManager::PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, float speed) {
  PlayAnimGroup(animGroupConfig, PlayAnimGroupMode::REPLACE, speed);
}

void SpineAnimManager::PlayAnimGroup(const AnimGroupConfig& animGroupConfig,
                                     PlayAnimGroupMode playMode) {
  if (Play(animGroupConfig, playMode)) {
    skeletonComponent->state.timeScale = animGroupConfig.timeScale;
  }
}

void SpineAnimManager::ClearAll() {
  skeletonComponent->state.timeScale = 1;
  skeletonComponent->ClearState();
}

void UISpineAnimManager::OnCreate() {
  if (isAutoSetup) SetupAnimDict();
}

void UISpineAnimManager::SetupAnimDict() {
  skeletonUiComponent = Get<Skeleton>();
  SetUpTracks(skeletonUiComponent);
}

void UISpineAnimManager::PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig,
                                       PlayAnimGroupMode playMode) {
  if (Play(animGroupConfig, playMode, /*mayFreeze=*/false)) {
    skeletonUiComponent->timeScale = animGroupConfig.timeScale;
  }
}

void UISpineAnimManager::PlayAnimGroup(const AnimGroupConfig& animGroupConfig,
                                       PlayAnimGroupMode playMode) {
  if (Play(animGroupConfig, playMode)) skeletonUiComponent->timeScale = animGroupConfig.timeScale;
}

void UISpineAnimManager::ClearAll() {
  skeletonUiComponent->timeScale = 1;
  skeletonUiComponent->ClearState();
}

}  // namespace Spine

KK_CLASS(SpineBoneIKControl, Component, skeletonComponent, boneName, target, positionOffset);

void SpineBoneIKControl::OnStart() {
  bone = skeletonComponent->FindBone(boneName);
  skeletonComponent->updated.Add(this, &SpineBoneIKControl::PinBone);
}

void SpineBoneIKControl::PinBone() {
  // The offset is added before the conversion to the skeleton's space, so it does not turn or
  // scale with the skeleton.
  const Vec3 goal(target->Position2D() + Vec2(positionOffset), 0);
  const Vec2 local(skeletonComponent->object()->InverseTransformPoint(goal));
  skeletonComponent->SetBonePosition(bone, local);
}

}  // namespace kk::Utilities
