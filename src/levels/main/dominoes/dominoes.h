// A run of dominoes on a table: the gaps in the row are filled with loose pieces, and a tap on the
// first one topples them all, until the last rings the bell.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/contact.h"
#include "engine/pointer/pointer.h"
#include "engine/render/material.h"

namespace kk {

class DominoController;

// Builds the row of dominoes from its notes, one domino for each note point.
class LevelConfig : public Component {
 public:
  bool isShowNodes = false;  // unread
  Ref<DominoController> dominoBasePrefab;
  std::vector<Ref<Object>> dominoPrefabs;  // the looks, one drawn at random for each domino
  std::vector<Material> materialDominoStart, materialDominoEnd, materialDominoNormal;
  std::vector<Vec3> notePoints;     // world positions, where each domino stands
  std::vector<Quat> noteRotations;  // world rotations; at least as many
  Ref<Collider3D> checkpoint;       // what the last domino has to reach
  Ref<Object> guide;                // the hint that rides on the first domino

  // Takes down the row and stands it up again.
  void SaveNotes();

 private:
  // There is no scene editor to stand the row up beforehand: it is built as the level loads.
  void OnStart() override;
};

class Level16 : public LevelBase {
 public:
  bool isStartMiniGame = false;  // the run has started
  AudioClip correctSound, wrongSound, clickSound;
  float maxTime = 5;  // seconds without a domino hit before the replay button shows
  Ref<Object> replayObject;
  float countdown = 5;
  Ref<LevelConfig> levelConfig;
  std::vector<Ref<Object>> dominoSelect;  // the loose pieces
  std::vector<Vec3> dominoSelectPos;
  std::vector<Quat> dominoSelectRot;
  std::vector<Ref<Rigidbody3D>> dominoSelectRb;
  bool startReset = false;

  bool isStartReset() const { return startReset; }

  // Takes the run down and sets it up again after a second, unless that is already under way.
  void ResetLevel();
  // Another domino has fallen: the run goes on.
  void OnDominoHit() { countdown = maxTime; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine Reset();
};

// One domino of the row. The first starts the run when pressed; the last ends the level when it
// reaches the checkpoint.
class DominoController : public Component, public PointerListener, public ContactListener3D {
 public:
  Ref<AudioSource> audioSource;  // the clack
  Ref<Rigidbody3D> rb;
  bool isStart = false, isEnd = false;
  Ref<Collider3D> colCheckpoint;
  Ref<Level16> mLevel;

  void ResetLevel() { mLevel->ResetLevel(); }

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnCollisionEnter(const Collision3D& collision) override;
  // While the replay button shows, a press on either end starts over.
  bool MayStartOver() const;
};

// A loose piece, slid across the table by the pointer until the run starts.
class DragableObject3D : public Component, public PointerListener {
 public:
  static constexpr float kFarthestZ = 11.2f;  // the far edge of the table

  Vec3 mOffset;
  float mZCoord = 0;
  Ref<Collider3D> mCollider;
  Ref<Rigidbody3D> rb;
  Ref<Level16> mLevel;

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  Vec3 GetMouseAsWorldPoint() const;
};

}  // namespace kk
