/*
 * Loads the rating popup by key and shows a new copy under the panel.
 */
#include "screens/dialog_canvas.h"

#include "engine/download/keyed.h"
#include "engine/scene/describe.h"
#include "screens/form_base.h"

namespace kk::Tarrow::Game::Level3 {
namespace {

// The key is taken by value because the coroutine outlives the call. A failed load shows nothing.
Routine ShowWhenLoaded(std::string key, Ref<Object> panel) {
  const auto load = download::LoadPrefab(key);
  co_await load;
  if (load->Succeeded()) Instantiate(load->result, panel)->Get<UIFormBase>()->Show();
}

}  // namespace

KK_CLASS(DialogCanvas, Component, trPanel);

void DialogCanvas::ShowDialogRate() { StartTask(ShowWhenLoaded("PopUpRateGame", trPanel)); }

}  // namespace kk::Tarrow::Game::Level3
