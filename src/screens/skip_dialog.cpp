/*
 * Closes the skip dialog on request, or hands the skipping to SkipLevelForVideo with a callback
 * that hides the dialog.
 */
#include "screens/skip_dialog.h"

#include "engine/scene/describe.h"
#include "screens/actions.h"

namespace kk::Tarrow::Game::Level3 {

KK_CLASS(DialogSkipLevel, Component, Close, Skip);

void DialogSkipLevel::Close() {
  PlayClick();
  object()->SetActive(false);
}

void DialogSkipLevel::Skip() {
  PlayClick();
  SkipLevelForVideo([dialog = object()] { dialog->SetActive(false); });
}

}  // namespace kk::Tarrow::Game::Level3
