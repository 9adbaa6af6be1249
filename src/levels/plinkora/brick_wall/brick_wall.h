// Loose bricks are laid into a running-bond wall. One let go flat over a cell snaps into it; the
// wall, once whole, turns white, and friends rise from behind it.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/body_drag.h"

namespace kk::Plinkora::Levels::PlaceBrick {

class LevelPlaceBrick;

class Brick : public Component {
 public:
  Ref<DraggableRigidbody2D> dragable;
  Ref<BoxCollider2D> boxCollider;  // gives the brick's size
  Ref<LevelPlaceBrick> _levelControl;
  Ref<SpriteRenderer> spriteBrick;
  Ref<SpriteRenderer> spriteBorder;                  // shown while it sits in the wall
  Color colorDynamic{1, 235.f / 255, 4.f / 255, 1};  // loose
  Color colorKinematic{1, 0, 0, 1};                  // in the wall
  Color colorStatic{1, 1, 1, 1};                     // after the win
  float durationTweenAnim = 0.5f;                    // seconds, of each of its tweens
  Ease easeTweenAnim = Ease::OutQuad;
  Tween _tweenAnim;

  bool IsInSatifyPosition() const { return _isInSatifyPosition; }
  Vec2 Size() const;  // in world units, with the rounding of its collider

  void Setup(Ref<LevelPlaceBrick> level);
  void SetStatic();  // for good: it can no longer be moved

 private:
  void OnDragStart();
  void OnDragEnd();
  void SetDynamic();

  bool _isInSatifyPosition = false;
};

// A cell of the wall that a brick may take: its centre, and 0 or 180 degrees.
struct BrickCell {
  Vec2 position;
  float angle = 0;
};

class LevelPlaceBrick : public LevelBase {
 public:
  Vec2 spacing{0.1f, 0.1f};    // the gaps between bricks (x) and rows (y), in units
  Ref<Object> brickContainer;  // at the centre of the cell of row 0, column 0
  AudioClip sfxBrickSatify;
  float sfxBrickSatifyVolumeScale = 1;
  Vec2 randomPitchBrickSatify{1, 1};
  HapticType hapticBrickSatify{};
  std::vector<Ref<Brick>> _bricks;
  int numBrickCol = 6;
  int numBrickRow = 15;
  float satifyDeltaAngleAllow = 1;  // degrees from flat, either way up
  float satifyRadius = 0.1f;        // units from the centre of a cell
  Ref<AudioSource> audioSource;
  std::vector<Ref<Object>> charactersEndGame;  // hidden until the wall is whole
  std::vector<float> delayCharacterAppear;     // seconds, one for each character
  std::vector<AudioClip> sfxCharacterAppears;
  Vec2 randomPitchCharacterAppears{1, 1};
  float distanceAppearCharacter = 1;  // units below its place that it rises from
  float durationAppearCharacter = 1;  // seconds
  Ease easeAppearCharacter = Ease::OutBack;
  float delayEndGame = 1;

  // The cell that a brick of this size, here and at this angle, would take; none when it is too
  // far from every cell, outside the wall, or not lying flat. Plays the snap when there is one.
  std::optional<BrickCell> CheckBrickSatify(Vec2 position, float angle, Vec2 brickSize);
  // What the cell test works with, for a brick of that size.
  Vec2 Pitch(Vec2 brickSize) const { return brickSize + spacing; }
  Vec2 CellCentre(int row, int column, Vec2 brickSize) const;

  void CheckEndGame();

 protected:
  void OnStart() override;

 private:
  void ShowCharacter(size_t index);

  bool _isEndGame = false;
};

}  // namespace kk::Plinkora::Levels::PlaceBrick
