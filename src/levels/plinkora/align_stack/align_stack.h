// A stack of pieces, each pushed out sideways: slide every one back onto the centre line.
#pragma once

#include <vector>

#include "engine/pointer/pointer.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/modifiers.h"

namespace kk::Plinkora::Levels::AlignStack {

// A piece that slides left and right only, in its parent's frame, whose x = 0 is the centre line.
// Let go near it, it glides onto it.
class StackItemToAlign : public Component, public PointerListener {
 public:
  float radiusSnapThreshold = 0.1f;  // greatest |local x| that counts as on the line, in units
  float snapSpeed = 1;               // 1 closes 5/6 of the gap in a frame at 60 a second
  float clampPositionX = 5;          // greatest |local x|, in units
  Ref<AudioSource> audioSource;
  AudioClip sfxStartDrag;
  HapticType hapticStartDrag = HapticType::Selection;
  AudioClip sfxDragging;
  float sfxDraggingVolumeScale = 1;
  HapticType hapticDragging = HapticType::Selection;
  float deltaMoveMakeDraggingFeedback = 1;  // units of travel between two drag sounds

  // Becoming true lets go of the piece.
  BoolModifierWithRegisteredSource isPreventDrag{[this] {
    if (isPreventDrag.Value()) Release();
  }};

  bool IsOnSatifyPosition() const { return _isOnSatifyPosition; }
  bool IsDragging() const { return _isDragging; }

  void Setup();

 protected:
  void OnUpdate() override;

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override { Release(); }
  void Release();
  bool IsNearLine() const;

  bool _isDragging = false;
  bool _isOnSatifyPosition = false;
  float _dragOffsetX = 0;
  float _deltaMove = 0;
};

// Won when every piece of the scene sits on the line.
class LevelAlignStack : public LevelBase {
 public:
  float delayEndGame = 1;
  Event<> onAligned;  // at the win, so that a payoff need not wait for the delay

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<StackItemToAlign>> _stackItems;
  bool _isAllSatified = false;
};

}  // namespace kk::Plinkora::Levels::AlignStack
