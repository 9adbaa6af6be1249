/*
 * Puts an object, or its first child, back on its parent's origin when the pointer acts on it.
 */
#include "toolkit/click_actions.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(OnClickAction, Component, onClick);
KK_CLASS(MouseDownAction, Component, action);
KK_CLASS(ZeroOnClick, Component, acClick);
KK_CLASS(ZeroChildOnClick, Component);

void ZeroOnClick::OnPointerClick() {
  if (!Enabled()) return;
  object()->SetLocalPosition(Vec3(0));
  AudioManager::PlaySFX(acClick);
}

void ZeroChildOnClick::OnPointerDown() {
  // Without a child, the press does nothing.
  if (object()->ChildCount() > 0) object()->Child(0)->SetLocalPosition(Vec3(0));
}

}  // namespace kk
