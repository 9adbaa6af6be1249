/*
 * Shows one progress bar for each entry of QxAddressableManager::bundleProgress. Refresh does the
 * work: it runs on start, on showing and on each physics step, matches the bars to the entries and
 * hides the form once none is left. ClickInfo folds the explanation in and out by itself.
 */
#include "core/download_form.h"

#include "core/addressable_manager.h"
#include "core/audio_manager.h"
#include "core/progress_bar.h"
#include "engine/scene/describe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kk {
namespace {

constexpr float kResizeSeconds = 0.5f;

std::string Caption(const std::string& group) {
  const auto& titles = QxAddressableManager::bundleTitles;
  return fmt::format("{} <color=yellow>({:.1f} MB)</color>",
                     titles.contains(group) ? titles.at(group) : group,
                     QxAddressableManager::bundleSizes[group]);
}

}  // namespace

KK_CLASS(UIFormDownload, UIFormBase, progBarContainer, prefabProgBar, txtInfo, dialogContainer,
         collapsedHeight, expandedHeight, ClickClose, ClickInfo);

void UIFormDownload::OnCreate() {
  Instance = this;
  object()->KeepAcrossLoads();
}

void UIFormDownload::Show() {
  showedThisSession = true;
  UIFormBase::Show();
  Refresh();
}

void UIFormDownload::Refresh() {
  size_t running = 0;
  for (const auto& [group, progress] : QxAddressableManager::bundleProgress) {
    // Bars are created on demand and reused, so progBars grows to the largest number needed at
    // once. With three bars and one entry left, the first is refilled and the loop below switches
    // off the other two.
    if (progBars.size() == running) {
      progBars.push_back(Instantiate(prefabProgBar, progBarContainer)->Get<QxProgressBar>());
    }
    const Ref<QxProgressBar> bar = progBars[running++];
    bar->SetProgress(progress);
    bar->txtTitle->text = Caption(group);
  }
  for (size_t i = 0; i < progBars.size(); ++i) progBars[i]->object()->SetActive(i < running);
  if (running == 0 && IsShowed()) Hide();
}

void UIFormDownload::ClickClose() {
  AudioManager::PlaySFX(CommonSound::Click);
  Hide();
}

void UIFormDownload::ClickInfo() {
  const bool expand = !txtInfo->object()->ActiveSelf();
  txtInfo->object()->SetActive(expand);
  const Vec2 size(dialogContainer->SizeDelta().x, expand ? expandedHeight : collapsedHeight);
  // Ends a resize that is still running, so a quick second click does not leave two tweens pulling
  // at the dialog.
  tween::Kill(dialogContainer);
  tween::Resize(dialogContainer, size, kResizeSeconds);
}

}  // namespace kk
