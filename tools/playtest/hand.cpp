/*
 * Turns gestures into pointer events, frame by frame, and finds where a press would reach a thing.
 * Strokes move through StepToward, which shifts aim_ at a limited speed, posts the move if the
 * finger is down, and runs one frame. A Spot is a function asked again in each of those frames, so
 * a moving target is chased. The aim's error is drawn at the press and stays the same until the
 * next one.
 */
#include "playtest/hand.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics2d/queries.h"
#include "engine/pointer/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace kk::playtest {
namespace {

constexpr float kErrorPixels = Hand::kAimError * Screen::kWidth;
constexpr float kTouchSeconds = 0.06f;  // how long a tap stays down
constexpr float kLongestMove = 30;      // seconds spent chasing a target that keeps away

// The last pixel is one less than the size: a width of 540 allows 0 to 539.
Vec2 OnGlass(Vec2 pixels) {
  return Rect{0, 0, Screen::Width() - 1, Screen::Height() - 1}.Clamp(pixels);
}

// Some levels have no pointer listeners and pick by themselves. Where the thing has colliders on a
// named layer, that is the layer they pick on, and its first hit counts. Otherwise any collider
// does.
bool PickedByLevel(Vec2 point, Ref<const Object> thing) {
  const auto colliders = thing->GetAllInChildren<Collider2D>();
  LayerMask layers;
  for (const auto collider : colliders) {
    // Layer 0 does not count as named. Layers 8 and 9 together give the mask 256 + 512 = 768.
    if (const int layer = collider->object()->layer) layers = layers | LayerMask{1u << layer};
  }
  if (layers != LayerMask()) {
    const auto first = physics2d::OverlapPoint(point, layers);
    return first && first->object()->IsWithin(thing);
  }
  return std::ranges::any_of(colliders, [&](Ref<Collider2D> collider) {
    return collider->IsLive() && collider->OverlapPoint(point);
  });
}

// Asks in order of precedence: canvas graphics, then pointer listeners, then the level's own
// picking. The first that finds something decides, so a button over a piece makes the piece
// unreachable even where its collider lies.
bool Reaches(Vec2 pixels, Ref<const Object> thing) {
  if (pixels != OnGlass(pixels)) return false;
  if (const auto graphic = ui::HitTest(pixels)) return graphic->IsWithin(thing);
  if (const auto picked = pointer::Pick(pixels)) return picked->IsWithin(thing);
  if (!Camera::Main() || thing->GetInParent<Canvas>()) return false;
  return PickedByLevel(Camera::Main()->ScreenToWorld(pixels), thing);
}

Rect SearchArea(Ref<const Object> thing) {
  if (thing->GetInParent<Canvas>()) return ui::ScreenRect(thing);
  const auto colliders = thing->GetAllInChildren<Collider2D>();
  if (colliders.empty()) {
    return Rect::FromCenter(Spot(thing).Pixels(), Vec2(Screen::kWidth / 5));
  }
  // Starts as a point inside the first collider, so that the box grows from the thing itself and
  // takes in nothing else.
  Rect area = Rect::FromCenter(Spot(colliders.front()->Bounds().Center()).Pixels(), {0, 0});
  for (const auto collider : colliders) {
    const Rect bounds = collider->Bounds();
    area = area.Including(Spot(bounds.Min()).Pixels()).Including(Spot(bounds.Max()).Pixels());
  }
  return area;
}

}  // namespace

// The camera is looked up at each call, so the pixels stay right when it moves or is replaced.
Spot::Spot(Vec3 world) : locate_([world] { return Vec2(Camera::Main()->WorldToScreen(world)); }) {}

Spot Spot::OnScreen(Vec2 pixels) {
  Spot spot;
  spot.locate_ = [pixels] { return pixels; };
  return spot;
}

Spot Spot::Moving(std::function<Vec2()> world) {
  Spot spot;
  spot.locate_ = [world] { return Spot(world()).Pixels(); };
  return spot;
}

Spot Spot::Follow(Ref<const Object> object) {
  Spot spot;
  // Once the object is destroyed, the finger keeps to the place where it was last located.
  spot.locate_ = [object, lastSeen = Vec2(0)]() mutable {
    if (!object) return lastSeen;
    return lastSeen = object->GetInParent<Canvas>() ? ui::ScreenRect(object).Center()
                                                    : Spot(object->Position()).Pixels();
  };
  // Fills lastSeen at once. Otherwise an object destroyed before the first stroke would send the
  // finger to pixel (0, 0).
  spot.Pixels();
  return spot;
}

std::optional<Vec2> Hand::FreePixel(Thing thing) {
  if (!thing.object || !thing.object->IsActive()) return std::nullopt;

  // Gives 15 by 15 points, each in the middle of its cell: over an area 150 pixels wide they are
  // 10 apart, and the outermost lie 5 inside the edge.
  constexpr int kHalfGrid = 7;
  const Rect area = SearchArea(thing.object);
  std::vector<Vec2> candidates;
  for (int row = -kHalfGrid; row <= kHalfGrid; ++row) {
    for (int column = -kHalfGrid; column <= kHalfGrid; ++column) {
      candidates.push_back(area.Center() + area.Size() * Vec2(column, row) / (2.f * kHalfGrid + 1));
    }
  }
  // Nearest to the centre first, so the search can stop at the first point that passes.
  std::ranges::stable_sort(candidates, {}, [&](Vec2 at) { return Distance(at, area.Center()); });

  std::optional<Vec2> narrow;
  for (const Vec2 at : candidates) {
    if (!Reaches(at, thing.object)) continue;
    const auto holds = [&](float angle) {
      return Reaches(at + Direction(angle) * kErrorPixels * 1.5f, thing.object);
    };
    // With room on all four sides, the aim's error cannot easily carry the press off the thing.
    // Failing that, the most central point that reaches it at all has to do.
    if (std::ranges::all_of(std::array{0.f, 90.f, 180.f, 270.f}, holds)) return at;
    if (!narrow) narrow = at;
  }
  return narrow;
}

Vec2 Hand::Position() const { return Camera::Main()->ScreenToWorld(aim_); }

void Hand::Frame() {
  ++framesSincePress_;
  step_();
}

Vec2 Hand::DrawError() { return random_.InsideUnitCircle() * kErrorPixels; }

// Runs a frame, and says whether the finger got there. A lifted finger is not felt by the screen.
bool Hand::StepToward(Vec2 pixels, float speed) {
  const Vec2 target = OnGlass(pixels);
  // At kTopSpeed the finger covers 4 / 60 of the width in a frame, whatever speed the caller asks
  // for beyond that.
  aim_ = MoveTowards(aim_, target, std::min(speed, kTopSpeed) * Screen::kWidth * kFrame);
  if (down_) input::PostMove(OnGlass(aim_ + error_));
  Frame();
  return aim_ == target;
}

void Hand::Press(Spot spot) {
  // One finger cannot press twice, so a stroke in progress ends first. Then frames pass until the
  // tapping rate allows another press: six a second means about ten frames between presses.
  Release();
  while (framesSincePress_ * kFrame * kTapsPerSecond < 1) Frame();
  MoveTo(spot, kTopSpeed);

  error_ = DrawError();
  down_ = true;
  framesSincePress_ = 0;
  // No moves are posted while the finger is up, so the place must go in before the button;
  // otherwise the press would land where the last stroke ended.
  input::PostMove(OnGlass(aim_ + error_));
  input::PostButton(true);
  Frame();
}

bool Hand::Grab(Thing thing) {
  Release();
  // It may have moved, or been covered, while the finger was on its way.
  constexpr int kLooks = 2;
  // The first look only brings the finger over. The second searches afresh and presses what it
  // finds then.
  for (int look = 1;; ++look) {
    const auto pixel = FreePixel(thing);
    if (!pixel) {
      // Game time must pass on failure too, or a caller that keeps trying would never see the
      // thing appear.
      Wait(0.1f);
      return false;
    }
    if (look == kLooks) {
      Press(Spot::OnScreen(*pixel));
      return true;
    }
    while (framesSincePress_ * kFrame * kTapsPerSecond < 1) Frame();
    MoveTo(Spot::OnScreen(*pixel), kTopSpeed);
  }
}

void Hand::MoveTo(Spot spot, float speed) {
  // Gives up without telling the caller, so arrival is not certain for a target that keeps away.
  for (float spent = 0; spent < kLongestMove; spent += kFrame) {
    if (StepToward(spot.Pixels(), speed)) return;
  }
}

void Hand::MoveBy(Vec2 worldOffset, float speed) { MoveTo(Position() + worldOffset, speed); }

void Hand::Trace(const std::vector<Vec2>& worldPoints, float speed) {
  for (const Vec2 point : worldPoints) MoveTo(point, speed);
}

void Hand::Steer(Spot spot, float speed) { StepToward(spot.Pixels(), speed); }

void Hand::Carry(Spot held, Spot target, float speed) {
  constexpr int kCorrections = 3;
  constexpr float kNearEnough = 2;  // pixels

  const Vec2 error = DrawError();  // The eye is no better than the finger.
  Wait(kTouchSeconds);
  for (int attempt = 0; attempt < kCorrections; ++attempt) {
    // The finger moves by what the held thing lacks. If the thing is 100 pixels short, the finger
    // goes 100 further; if it then lags by 5, the next round adds 5. The error is drawn once, so
    // the rounds close in on one point.
    const Vec2 gap = target.Pixels() + error - held.Pixels();
    if (Length(gap) < kNearEnough) return;
    MoveTo(Spot::OnScreen(aim_ + gap), speed);
    Wait(0.15f);
  }
}

void Hand::Release() {
  // Does nothing, and spends no frame, when the finger is already up, so callers need not check.
  if (!std::exchange(down_, false)) return;
  input::PostButton(false);
  Frame();
}

void Hand::TapAt(Spot spot) { Hold(spot, kTouchSeconds); }

bool Hand::Tap(Thing thing) {
  if (!Grab(thing)) return false;
  Wait(kTouchSeconds);
  Release();
  return true;
}

void Hand::Hold(Spot spot, float seconds) {
  Press(spot);
  Wait(seconds);
  Release();
}

void Hand::Drag(Spot from, Spot to, float speed) {
  Press(from);
  MoveTo(to, speed);
  // The finger rests before it lifts; Flick leaves this out so as to let go in motion.
  Wait(kTouchSeconds);
  Release();
}

bool Hand::DragOnto(Thing piece, Spot target, float speed) {
  if (!Grab(piece)) return false;
  // The press itself may have destroyed the piece, and then there is nothing to carry.
  if (piece.object) Carry(piece.object, target, speed);
  Release();
  return true;
}

void Hand::Flick(Spot from, Vec2 worldOffset, float speed) {
  Press(from);
  MoveBy(worldOffset, speed);
  Release();
}

void Hand::Rub(Rect area, float rowGap, float speed) {
  // Rounded up so that the last row reaches the bottom edge: a height of 2.5 with a gap of 1 gives
  // rows at 0, 1, 2 and 2.5 from the top. The gap must be above zero.
  const int rows = static_cast<int>(std::ceil(area.height / rowGap));
  Press(Vec2(area.x, area.Max().y));
  for (int row = 0; row <= rows; ++row) {
    const float y = std::max(area.Max().y - static_cast<float>(row) * rowGap, area.y);
    const Vec2 left(area.x, y), right(area.Max().x, y);
    // Every other row runs backwards, so each starts on the side where the last one ended.
    Trace(row % 2 == 0 ? std::vector{left, right} : std::vector{right, left}, speed);
  }
  Release();
}

void Hand::Wait(float seconds) {
  // Rounds to whole frames: 0.06 seconds is 3.6 frames, so 4 are run.
  for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

bool Hand::WaitUntil(const std::function<bool()>& condition, float timeout) {
  // The condition is tried before any frame runs, and once more after the last. The timeout counts
  // game time, not time on the wall.
  for (float spent = 0; !condition(); spent += kFrame) {
    if (spent >= timeout) return false;
    Frame();
  }
  return true;
}

}  // namespace kk::playtest
