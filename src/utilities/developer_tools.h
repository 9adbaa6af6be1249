// Components for the people who build levels. They take no part in play.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace kk {

// Saves what a camera sees as numbered PNG files.
class ExportPlayCameraToImage : public Component {
 public:
  std::string saveFolderPathFromAssets = "/Screenshots";  // below the data folder
  std::string filePrefix = "screenshot";
  int fileCounter = 0;  // the next file's number
  Key screenshotKey = Key::None;
  Ref<Camera> usedCamera;  // Its target texture gives the size.

  void Capture();

 private:
  void OnLateUpdate() override;
};

// Marks an effect that a DemoParticleGroup lays out. Its fields are hints for an editing tool.
class DemoParticleOnStartEditor : public Component {
 public:
  Vec3 _nameOffset{0};
  float _simulateTime = 0.1f;  // seconds
};

// A grid of effects to look at side by side.
class DemoParticleGroup : public Component {
 public:
  static inline bool _isShowName = true;  // with `_nameOffset`, a hint for an editing tool

  bool _isUseCustomLayout = false;  // Otherwise the grid is about square.
  int _numColsCustom = -1;          // below 1 for a single row
  Vec2 _spacing{1};
  bool _isAutoUpdateLayoutOnValidate = false;
  Vec3 _nameOffset{0};
  std::vector<Ref<DemoParticleOnStartEditor>> demoParticles;

  // Call it after changing a field. Under the platform kind `editor`, enabling does too.
  void OnValidate();
  void ShowName() { _isShowName = true; }
  void HideName() { _isShowName = false; }

 private:
  void OnEnable() override;
  int ColumnCount() const;
};

// Marks for an editing tool; they have no behaviour.
class ScceneCollision2dFeedback : public Component {};
class DrawGizmoOnParent : public Component {};

}  // namespace kk
