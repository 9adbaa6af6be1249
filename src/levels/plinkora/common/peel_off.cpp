/*
 * Subscribes to the sheets in Watch and leaves the rest to their events: a sheet that detaches is
 * erased from the caller's own list before the derived level's hooks run. The list is kept by
 * pointer, not copied, so it has to outlive the subscriptions. The handlers follow that pointer
 * unchecked, which is why Watch must come first.
 */
#include "levels/plinkora/common/peel_off.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk::Plinkora {

KK_CLASS(PeelOffLevelBase, LevelBase);

void PeelOffLevelBase::Watch(std::vector<Ref<MeshFoldDraggable>>& sheetsOn, bool oneAtATime) {
  sheetsOn_ = &sheetsOn;
  oneAtATime_ = oneAtATime;
  for (const Ref<MeshFoldDraggable>& sheet : sheetsOn) {
    Tokens& t = tokens_.emplace_back(Tokens{.sheet = sheet});
    t.detached = sheet->onDetached.Add(this, &PeelOffLevelBase::OnDetached);
    if (!oneAtATime) continue;
    t.start = sheet->onStartDrag.Add(this, &PeelOffLevelBase::OnStartDrag);
    t.end = sheet->onEndDrag.Add(this, [this](Ref<MeshFoldDraggable>) { UnblockAll(); });
  }
}

void PeelOffLevelBase::OnDestroy() {
  // Goes by the tokens and not by the shared list: sheets that came off have left that list but
  // are still subscribed.
  for (const Tokens& t : tokens_) {
    if (!t.sheet) continue;
    t.sheet->onDetached.Remove(t.detached);
    t.sheet->onStartDrag.Remove(t.start);
    t.sheet->onEndDrag.Remove(t.end);
  }
  tokens_.clear();
  LevelBase::OnDestroy();
}

void PeelOffLevelBase::OnStartDrag(Ref<MeshFoldDraggable> held) {
  for (const Ref<MeshFoldDraggable>& sheet : *sheetsOn_)
    if (sheet != held) sheet->IsPreventDrag.AddModifier(this);
}

void PeelOffLevelBase::UnblockAll() {
  for (const Ref<MeshFoldDraggable>& sheet : *sheetsOn_) sheet->IsPreventDrag.RemoveModifier(this);
}

void PeelOffLevelBase::OnDetached(Ref<MeshFoldDraggable> sheet) {
  const auto it = std::find(sheetsOn_->begin(), sheetsOn_->end(), sheet);
  if (it == sheetsOn_->end()) return;
  sheetsOn_->erase(it);
  OnSheetOff();
  if (oneAtATime_) UnblockAll();  // A sheet that comes off raises no end of its drag.
  if (sheetsOn_->empty()) OnAllOff();
}

}  // namespace kk::Plinkora
