#pragma once

#include <vector>

#include "screens/form_base.h"

namespace kk {

class QxProgressBar;
class RectTransform;
class Text;

// Lists the groups of content that are downloading, a bar for each, and hides when there are none.
class UIFormDownload : public UIFormBase {
 public:
  static inline Ref<UIFormDownload> Instance;
  static inline bool showedThisSession = false;

  Ref<Object> progBarContainer;
  Ref<Object> prefabProgBar;
  std::vector<Ref<QxProgressBar>> progBars;
  Ref<Text> txtInfo;
  Ref<RectTransform> dialogContainer;
  float collapsedHeight = 0, expandedHeight = 0;  // without and with txtInfo

  void Show() override;
  void Refresh() override;
  void ClickClose();
  void ClickInfo();

 protected:
  void OnCreate() override;
  // It has to be active in its scene to be created; this hides it before it is first drawn.
  void OnStart() override { Refresh(); }
  void OnPhysicsStep() override { Refresh(); }
};

}  // namespace kk
