#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace kk {

// Pages side by side, each as wide as its object's rectangle. They follow a drag, and then settle
// on the next page after a flick or a quarter of the way, or else go back. Pages count from 0.
class PageList : public LayoutGroup, public DragListener {
 public:
  Ref<Object> content;     // Its children are the pages.
  Ref<Object> pagination;  // Its children are Toggles; that of the centred page is turned on.
  int startingPage = 0;    // read at the end of the first frame in which there are pages

  int PageCount() const;
  int CenteredPage() const;
  bool IsSettled() const;
  void GoToPage(int page);  // clamped; it slides there in real time

  void Arrange() override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  int ClampPage(int page) const;
  float PagesDragged(const PointerEvent& event) const;
  void Slide();
  void TurnOnDot() const;

  bool opened_ = false, dragging_ = false;
  int target_ = 0;
  float scroll_ = 0, scrollAtGrab_ = 0, lastScroll_ = 0;  // in pages
  float speed_ = 0;                                       // pages a second
};

}  // namespace kk
