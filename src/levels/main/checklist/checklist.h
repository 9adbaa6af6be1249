// Some papers start ticked, and the rest are ticked with a tap.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/physics2d/collider.h"
#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"

namespace kk {

enum class PaperStatus { Checked, Unchecked };

class PaperObject : public Component, public PointerListener {
 public:
  PaperStatus paperStatus = PaperStatus::Checked;
  Ref<SpriteRenderer> checkMark;  // on an object of its own
  Ref<Collider2D> coll2D;
  Event<> OnFinish, OnPlaySfx;

  bool IsChecked() const { return paperStatus == PaperStatus::Checked; }
  void SetChecked(bool checked);  // A ticked paper takes no presses.

 private:
  void OnPointerDown() override;
};

class NewLevel68 : public LevelBase {
 public:
  std::vector<Ref<PaperObject>> paperObjects;
  AudioClip clickSound;

 protected:
  void OnStart() override;

 private:
  bool AllChecked() const;
  void CheckWinLevel();
};

}  // namespace kk
