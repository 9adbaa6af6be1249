// What the peeling levels share: a list of sheets still on, which shrinks as they come off, and,
// where only one may be peeled at a time, the others blocked while one is held.
#pragma once

#include "core/level_base.h"
#include "utilities/fold_drag.h"

namespace kk::Plinkora {

class PeelOffLevelBase : public LevelBase {
 protected:
  void OnDestroy() override;

  // Listens to these sheets, which the list holds. Called from the level's start step.
  void Watch(std::vector<Ref<MeshFoldDraggable>>& sheetsOn, bool oneAtATime);

  virtual void OnSheetOff() = 0;  // after it has left the list
  virtual void OnAllOff() = 0;    // once, when the list has run empty

 private:
  void OnStartDrag(Ref<MeshFoldDraggable> held);
  void UnblockAll();
  void OnDetached(Ref<MeshFoldDraggable> sheet);

  struct Tokens {
    Ref<MeshFoldDraggable> sheet;
    int start = 0, end = 0, detached = 0;
  };
  std::vector<Tokens> tokens_;
  std::vector<Ref<MeshFoldDraggable>>* sheetsOn_ = nullptr;
  bool oneAtATime_ = false;
};

}  // namespace kk::Plinkora
