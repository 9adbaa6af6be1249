#include "engine/ui/page_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace kk {
namespace {

constexpr float kTurnShare = 0.25f;      // of a page: a drag this long turns it at any speed
constexpr float kFlickSpeed = 0.5f;      // pages a second
constexpr float kSpeedSmoothing = 0.4f;  // the weight of the latest frame
constexpr float kOverscroll = 0.3f;      // the share of a drag that goes on past either end
constexpr float kSlideRate = 11;         // The distance left shrinks by e this often in a second.
constexpr float kCloseEnough = 0.001f;   // pages

}  // namespace

KK_CLASS(PageList, LayoutGroup, content, pagination, startingPage, GoToPage);

int PageList::PageCount() const { return content ? content->ChildCount() : 0; }
int PageList::ClampPage(int page) const { return std::max(0, std::min(page, PageCount() - 1)); }

int PageList::CenteredPage() const {
  return ClampPage(opened_ ? RoundToInt(scroll_) : startingPage);
}

bool PageList::IsSettled() const {
  return opened_ && !dragging_ && scroll_ == static_cast<float>(target_);
}

void PageList::GoToPage(int page) { (opened_ ? target_ : startingPage) = ClampPage(page); }

void PageList::Arrange() {
  const float width = ui::LocalRect(object()).width;
  for (int i = 0; i < PageCount(); ++i) {
    content->Child(i)->SetLocalPosition(Vec2((static_cast<float>(i) - scroll_) * width, 0));
  }
}

void PageList::OnLateUpdate() {
  if (PageCount() == 0) return;
  if (!std::exchange(opened_, true)) {
    target_ = ClampPage(startingPage);
    scroll_ = static_cast<float>(target_);
  }

  if (!dragging_) {
    Slide();
  } else if (Time::RealDelta() > 0) {
    speed_ = Lerp(speed_, (scroll_ - lastScroll_) / Time::RealDelta(), kSpeedSmoothing);
  }
  lastScroll_ = scroll_;
  TurnOnDot();
}

void PageList::OnDisable() { dragging_ = false; }

void PageList::Slide() {
  const float target = static_cast<float>(target_);
  scroll_ = Lerp(target, scroll_, std::exp(-kSlideRate * Time::RealDelta()));
  if (std::abs(scroll_ - target) < kCloseEnough) scroll_ = target;
}

void PageList::TurnOnDot() const {
  const int page = CenteredPage();
  if (pagination && page < pagination->ChildCount()) {
    pagination->Child(page)->Get<Toggle>()->SetOn(true);
  }
}

float PageList::PagesDragged(const PointerEvent& event) const {
  const float width = ui::ScreenRect(object()).width;
  return width > 0 ? (event.pressPosition.x - event.position.x) / width : 0;
}

void PageList::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  scrollAtGrab_ = scroll_;
  speed_ = 0;
}

void PageList::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = scrollAtGrab_ + PagesDragged(event);
  scroll_ = Lerp(Clamp(wanted, 0, static_cast<float>(PageCount() - 1)), wanted, kOverscroll);
}

void PageList::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  // A mouse tends to stop before it lets go, so distance alone must do.
  float page = scroll_ + std::copysign(0.5f - kTurnShare, scroll_ - scrollAtGrab_);
  if (speed_ > kFlickSpeed) page = std::ceil(scroll_);
  if (speed_ < -kFlickSpeed) page = std::floor(scroll_);
  GoToPage(RoundToInt(page));
}

}  // namespace kk
