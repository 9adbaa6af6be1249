#pragma once

#include "engine/scene/object.h"

namespace kk {

// A form or popup. It is shown exactly while its object is active.
class UIFormBase : public Component {
 public:
  virtual void Show() { object()->SetActive(true); }
  virtual void Hide() { object()->SetActive(false); }
  virtual void Refresh() {}
  virtual void OnCloseButtonClicked() { Hide(); }

  bool IsShowed() const { return object()->ActiveSelf(); }  // whatever its parents are
};

}  // namespace kk
