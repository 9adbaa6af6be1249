/*
 * Ties each paper's status, tick mark and collider together in SetChecked, and looks for the win
 * after each tap through the paper's OnFinish event.
 */
#include "levels/main/checklist/checklist.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace kk {

KK_ENUM(PaperStatus, Checked, Unchecked);
KK_CLASS(PaperObject, Component, paperStatus, checkMark, coll2D);
KK_CLASS(NewLevel68, LevelBase, paperObjects, clickSound);

void PaperObject::SetChecked(bool checked) {
  coll2D->SetEnabled(!checked);
  paperStatus = checked ? PaperStatus::Checked : PaperStatus::Unchecked;
  checkMark->object()->SetActive(checked);
}

void PaperObject::OnPointerDown() {
  // The tick must come before OnFinish, whose handler counts this paper among the checked ones.
  SetChecked(true);
  OnFinish();
  OnPlaySfx();
}

void NewLevel68::OnStart() {
  LevelBase::OnStart();
  for (const auto& paper : paperObjects) {
    // SetChecked raises no events, so dealing out the starting ticks makes no sound and cannot
    // win.
    paper->SetChecked(Random().Range(0, 2) == 1);
    paper->OnPlaySfx.Add(this, [this] { AudioManager::PlaySFX(clickSound, 1); });
    paper->OnFinish.Add(this, &NewLevel68::CheckWinLevel);
  }
  // Only a tap can win, so there must be something to tap.
  if (AllChecked()) paperObjects.at(0)->SetChecked(false);
}

// True for an empty list as well, so OnStart, which then unticks the first paper, needs at least
// one.
bool NewLevel68::AllChecked() const {
  return std::ranges::all_of(paperObjects,
                             [](Ref<PaperObject> paper) { return paper->IsChecked(); });
}

void NewLevel68::CheckWinLevel() {
  if (!AllChecked()) return;

  log::Error("Win");
  EndGame();
}

}  // namespace kk
