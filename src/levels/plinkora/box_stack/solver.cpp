#include "playtest/solver.h"

#include <algorithm>
#include <cmath>

#include "levels/plinkora/box_stack/box_stack.h"
#include "levels/plinkora/common/solver_settle.h"

namespace kk::Plinkora::Levels {
namespace {

constexpr float kColumn = 1;   // half the width, around x = 0, in which the stack is built
constexpr float kSide = 3.2f;  // where a box in the way is put

struct Present {
  Ref<const DraggableRigidbody2D> drag;
  Vec2 size, centre, half;  // half: of the box around it, as it lies now
  float tilt = 0;

  explicit Present(Ref<const DraggableRigidbody2D> box) : drag(box) {
    size = box->Get<BoxCollider2D>()->Size();
    centre = box->Rb()->Position();
    const float angle = box->Rb()->Rotation();
    tilt = std::abs(DeltaAngle(0, angle));
    const float c = std::abs(std::cos(Radians(angle))), s = std::abs(std::sin(Radians(angle)));
    half = Vec2(c * size.x + s * size.y, s * size.x + c * size.y) / 2.f;
  }
  bool Upright() const { return tilt < 3; }
  float Top() const { return centre.y + half.y; }
  float Bottom() const { return centre.y - half.y; }
  bool Spans(float low, float high) const {
    return centre.x + half.x > low && centre.x - half.x < high;
  }
};

float HighestTop(const std::vector<Present>& all, float low, float high, float floor,
                 const Present& except) {
  float top = floor;
  for (const Present& each : all) {
    if (each.drag != except.drag && each.Spans(low, high)) top = std::max(top, each.Top());
  }
  return top;
}

void Move(Hand& hand, const std::vector<Present>& all, const Present& box, Vec2 place) {
  const auto body = box.drag->Rb();
  float clear = place.y;
  for (const Present& each : all) clear = std::max(clear, each.Top() + box.size.y / 2 + 0.4f);
  hand.Press(box.centre);
  SetDown(hand, body, place, clear);
  hand.Wait(0.3f);
}

// Builds one stack in the middle, largest box first; what lies in its way goes to the side.
void Solve(Hand& hand) {
  const float floor = See("/Floor")->Position().y;
  std::vector<Present> all;
  for (const auto box : See<LvBoxUp>()->box) all.emplace_back(box);
  if (std::ranges::all_of(all, &Present::Upright)) return hand.Wait(0.3f);

  // The stack so far: upright boxes on the centre line, each on the one below.
  std::vector<const Present*> column;
  for (const Present& each : all) {
    if (each.Upright() && std::abs(each.centre.x) < 0.35f) column.push_back(&each);
  }
  std::ranges::sort(column, {}, [](const Present* each) { return each->centre.y; });
  float top = floor;
  std::vector<const Present*> stacked;
  for (const Present* each : column) {
    if (std::abs(each->Bottom() - top) > 0.15f) break;
    stacked.push_back(each);
    top = each->Top();
  }
  const auto isStacked = [&](const Present& each) {
    return std::ranges::find(stacked, &each) != stacked.end();
  };

  const Present* inWay = nullptr;
  for (const Present& each : all) {
    if (!isStacked(each) && each.Spans(-kColumn, kColumn) && (!inWay || each.Top() > inWay->Top()))
      inWay = &each;
  }
  if (inWay) {
    const float x = inWay->centre.x < 0 ? -kSide : kSide;
    const float below =
        HighestTop(all, x - inWay->size.x / 2, x + inWay->size.x / 2, floor, *inWay);
    return Move(hand, all, *inWay, {x, below + inWay->size.y / 2});
  }

  const Present* next = nullptr;
  for (const Present& each : all) {
    if (!each.Upright() && (!next || each.size.x * each.size.y > next->size.x * next->size.y))
      next = &each;
  }
  Move(hand, all, *next, {0, top + next->size.y / 2});
}

}  // namespace

KK_SOLVER("Level73", Solve);

}  // namespace kk::Plinkora::Levels
