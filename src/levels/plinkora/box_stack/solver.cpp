#include "playtest/solver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "levels/plinkora/box_stack/box_stack.h"
#include "levels/plinkora/common/solver_settle.h"

namespace kk::Plinkora::Levels {
namespace {

constexpr float kGap = 0.12f;      // kept between two boxes side by side, and from the walls
constexpr float kFooting = 0.3f;   // of the box below, on each side of a box's middle set on it
constexpr float kHeadroom = 2.5f;  // below the top of the view, for carrying over a pile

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
  // The level sums the tilts of all five, so each must be all but level.
  bool Upright() const { return tilt < 0.8f; }
  // Upright, on its side or upside down: another could stand on it.
  bool IsFlatTopped() const { return std::abs(std::fmod(tilt + 45, 90.f) - 45) < 0.8f; }
  float Area() const { return size.x * size.y; }
  float Top() const { return centre.y + half.y; }
  float Bottom() const { return centre.y - half.y; }
  float Left() const { return centre.x - half.x; }
  float Right() const { return centre.x + half.x; }
  bool Spans(float low, float high) const { return Right() > low && Left() < high; }
  // Whether it lies on `other`, so that lifting the other would drop it.
  bool RestsOn(const Present& other) const {
    return &other != this && Spans(other.Left() + 0.05f, other.Right() - 0.05f) &&
           centre.y > other.centre.y && Bottom() > other.Top() - 0.35f &&
           Bottom() < other.Top() + 0.12f;
  }
};

// What the player sees of the boxes, and where each could be set down upright.
class Room {
 public:
  Room() {
    floor_ = See("/Floor")->Position().y;
    const Rect view = Camera::Main()->ViewRect();
    left_ = view.x + kGap;
    right_ = view.Max().x - kGap;
    ceiling_ = view.Max().y - kHeadroom;
    for (const auto box : See<LvBoxUp>()->box) all_.emplace_back(box);
  }

  // Lifts a box that is in the way of setting a tumbled one upright, or the tumbled one itself,
  // and sets it down where it stands best. False when all stand.
  bool Act(Hand& hand) const {
    std::vector<const Present*> movable;
    for (const Present& each : all_) {
      const Present* top = Uppermost(each);
      if (!each.Upright() && std::ranges::find(movable, top) == movable.end()) {
        movable.push_back(top);
      }
    }
    if (movable.empty()) return false;

    const auto standing = [&](const Present& box) { return IsStanding(box); };
    // The big ones first, while there is floor for them.
    std::ranges::sort(movable, std::greater{}, &Present::Area);
    for (const Present* each : movable) {
      if (const auto place = BestPlace(*each, true, standing)) {
        return Move(hand, *each, *place), true;
      }
    }
    // No room: an upright box on the floor goes onto another, and leaves its floor free.
    for (const Present& each : all_) {
      if (!each.Upright() || !IsClear(each) || each.Bottom() > floor_ + 0.1f) continue;
      if (const auto place = BestPlace(each, false, standing)) {
        return Move(hand, each, *place), true;
      }
    }
    // Or onto one that has tumbled, if it is flat on top; that one comes free again later.
    for (const Present* each : movable) {
      if (const auto place = BestPlace(*each, false, &Present::IsFlatTopped)) {
        return Move(hand, *each, *place), true;
      }
    }
    // Or one from under what leans on it, which then drops.
    for (const Present& each : all_) {
      if (each.Upright() || IsClear(each)) continue;
      if (const auto place = BestPlace(each, true, standing)) return Move(hand, each, *place), true;
    }
    // Nothing better: the widest stretch of floor, or what lies on it. Which box goes there
    // changes as time passes, so that one that will not stand there is not tried for ever.
    const Present& box = *movable[Time::Frame() / 300 % movable.size()];
    const auto [low, high] = WidestStretch(box);
    const float x = std::clamp((low + high) / 2, left_ + box.size.x / 2, right_ - box.size.x / 2);
    Move(hand, box, {x, HighestTop(x - box.size.x / 2, x + box.size.x / 2, box) + box.size.y / 2});
    return true;
  }

 private:
  void Move(Hand& hand, const Present& box, Vec2 place) const {
    float clear = place.y;
    for (const Present& each : all_) clear = std::max(clear, each.Top() + box.size.y / 2 + 0.4f);
    hand.Press(box.centre);
    SetDown(hand, box.drag->Rb(), place, clear);
    hand.Wait(0.3f);
  }

  const Present* Uppermost(const Present& box) const {
    for (const Present& each : all_) {
      if (each.RestsOn(box)) return Uppermost(each);
    }
    return &box;
  }
  bool IsClear(const Present& box) const { return Uppermost(box) == &box; }
  // Upright on the floor, or on one that stands so.
  bool IsStanding(const Present& box) const {
    if (!box.Upright()) return false;
    if (box.Bottom() < floor_ + 0.1f) return true;
    return std::ranges::any_of(
        all_, [&](const Present& under) { return box.RestsOn(under) && IsStanding(under); });
  }

  float HighestTop(float low, float high, const Present& except) const {
    float top = floor_;
    for (const Present& each : all_) {
      if (&each != &except && each.Spans(low, high)) top = std::max(top, each.Top());
    }
    return top;
  }

  // The stretches of floor that `box`, set upright, would have to itself; as if it were lifted.
  std::vector<std::pair<float, float>> Stretches(const Present& box) const {
    std::vector<std::pair<float, float>> taken;
    for (const Present& each : all_) {
      if (&each != &box) {  // Whatever is above the spot is in the way down to it.
        taken.emplace_back(each.Left() - kGap, each.Right() + kGap);
      }
    }
    std::ranges::sort(taken);
    std::vector<std::pair<float, float>> stretches;
    float from = left_;
    for (const auto [low, high] : taken) {
      if (low > from) stretches.emplace_back(from, std::min(low, right_));
      from = std::max(from, high);
    }
    if (right_ > from) stretches.emplace_back(from, right_);
    return stretches;
  }

  std::pair<float, float> WidestStretch(const Present& box) const {
    const auto stretches = Stretches(box);
    if (stretches.empty()) return {0, 0};
    return *std::ranges::max_element(stretches, {}, [](auto s) { return s.second - s.first; });
  }

  // The lowest of: a stretch of floor wide enough (when `onFloor`), taken at its end nearer a wall
  // so that the middle stays open; the top of a box that `isSupport` takes and nothing lies on,
  // over its middle.
  std::optional<Vec2> BestPlace(const Present& box, bool onFloor,
                                const std::function<bool(const Present&)>& isSupport) const {
    const float w = box.size.x, h = box.size.y;
    std::optional<Vec2> best;
    const auto consider = [&](Vec2 place) {
      if (place.y + h / 2 < ceiling_ && (!best || place.y < best->y - 0.01f)) best = place;
    };
    if (onFloor) {
      for (const auto [low, high] : Stretches(box)) {
        if (high - low < w) continue;
        consider({low + high < 0 ? low + w / 2 : high - w / 2, floor_ + h / 2});
      }
    }
    for (const Present& under : all_) {
      if (&under == &box || !isSupport(under) || !IsClear(under)) continue;
      const float x = std::clamp(under.centre.x, left_ + w / 2, right_ - w / 2);
      if (std::abs(x - under.centre.x) > under.half.x - kFooting) continue;
      // Standing on this one alone, clear of any other that it might lean on.
      const bool isAlone = std::ranges::none_of(all_, [&](const Present& other) {
        return &other != &box && &other != &under &&
               other.Spans(x - w / 2 - kGap, x + w / 2 + kGap) && other.Top() > under.Top() - 0.3f;
      });
      if (!isAlone) continue;
      consider({x, under.Top() + h / 2});
    }
    return best;
  }

  std::vector<Present> all_;
  float floor_ = 0, left_ = 0, right_ = 0, ceiling_ = 0;
};

// Sets every tumbled box upright, as low as it will go: on the floor where there is room, else on
// top of one that stands.
void Solve(Hand& hand) {
  // Once all stand, it is for the level to see them still.
  if (!Room().Act(hand)) hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level73", Solve);

}  // namespace kk::Plinkora::Levels
