#pragma once

#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"

namespace kk {

// Turns the parents of a mask and of a sheet's back after the pointer, so that the sheet seems to
// be folded back in the direction of the drag.
class PaperPeeler2D : public Component, public PointerListener {
 public:
  Ref<SpriteMask> frontMask;
  Ref<SpriteRenderer> backRenderer;
  bool isPeeling = false;

  void StartPeeling();
  void StopPeeling() { isPeeling = false; }

 protected:
  void OnPointerDown() override { StartPeeling(); }
  void OnUpdate() override;

 private:
  Vec2 peelStartPos;  // in screen pixels
};

}  // namespace kk
