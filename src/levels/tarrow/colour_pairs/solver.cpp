#include "playtest/solver.h"

#include <algorithm>

#include "levels/tarrow/colour_pairs/colour_pairs.h"

namespace kk::Tarrow::Game::Level65 {
namespace {

using enum TargetType;

// Where a plug's pins reach into a socket: the socket's middle, below the plug's.
constexpr float kPinsBelow = 0.86f;
constexpr float kMeetY = -0.55f;  // where the socket ends up, between the two rows
constexpr float kInside = 0.3f;   // kept inside an end's box
constexpr float kNear = 0.15f;

struct Pair {
  TargetType plug, socket;
};
// The first of each crossing couple is made first, each nearer its plug, so that the second's
// socket passes neither of the first two on its way.
constexpr Pair kPairs[] = {{Cam1A, Cam1B}, {Do1A, Do1B}, {Xanh3A, Xanh3B}, {Xanh1B, Xanh1A}};
constexpr TargetType kSockets[] = {Cam1B, Do1B, Xanh1A, Xanh2B, Xanh3B};

Ref<const Level65Target> End(TargetType type) {
  for (const auto end : SeeAll<Level65Target>(Among::All)) {
    if (end->targetType == type) return end;
  }
  throw std::runtime_error("no such end");
}

bool Made(TargetType type) { return See<Level65>()->dictTargetType.at(type); }

Vec2 Home(Ref<const Level65Target> end) {
  const auto& box = end->limits;  // top, right, bottom, left
  const Vec2 local((box[1] + box[3]) / 2, (box[0] + box[2]) / 2);
  return local + end->object()->Parent()->Position2D();
}

Vec2 At(Ref<const Level65Target> end) { return end->object()->Position2D(); }

// Where the socket of a pair waits for its plug.
Vec2 Meeting(const Pair& pair) {
  const Vec2 plug = Home(End(pair.plug)), socket = Home(End(pair.socket));
  const float reach = End(pair.socket)->distance - kInside;
  return {plug.x < socket.x ? socket.x - reach : socket.x + reach, kMeetY};
}

// Low along the socket row, and then straight up, so it passes under every other plug.
void CarrySocket(Hand& hand, Ref<const Level65Target> socket, Vec2 to) {
  if (!hand.Grab(socket)) return;
  const float row = Home(socket).y;
  if (std::abs(At(socket).x - to.x) > kNear) {
    hand.Carry(socket, Vec2(At(socket).x, row));
    hand.Carry(socket, Vec2(to.x, row));
  }
  hand.Carry(socket, to);
  hand.Release();
  hand.Wait(0.3f);
}

bool Away(Ref<const Level65Target> end, Vec2 from) { return Distance(At(end), from) > kNear; }

void Solve(Hand& hand) {
  // A socket left up among the plugs goes home first.
  for (const TargetType type : kSockets) {
    const auto socket = End(type);
    if (!socket->object()->IsActive() || Made(type) || !Away(socket, Home(socket))) continue;
    const bool waiting = std::ranges::any_of(
        kPairs, [&](const Pair& p) { return p.socket == type && !Away(socket, Meeting(p)); });
    if (!waiting) return CarrySocket(hand, socket, Home(socket));
  }

  // So does a plug left down where another pair meets. With every socket home, a plug passes none.
  for (const Pair& pair : kPairs) {
    const auto plug = End(pair.plug);
    if (Made(pair.plug) || !Away(plug, Home(plug))) continue;
    if (Away(plug, Meeting(pair) + Vec2(0, kPinsBelow))) {
      hand.DragOnto(plug, Home(plug));
      return hand.Wait(0.3f);
    }
  }

  for (const Pair& pair : kPairs) {
    if (Made(pair.plug)) continue;
    const Vec2 meet = Meeting(pair);
    const auto plug = End(pair.plug);
    if (Away(plug, meet + Vec2(0, kPinsBelow))) {
      hand.DragOnto(plug, meet + Vec2(0, kPinsBelow));
      return hand.Wait(0.3f);
    }
    return CarrySocket(hand, End(pair.socket), meet);
  }

  // The last strand: clip its plug to the wall, and bring up its socket.
  const auto line = See<Level65Line2Xanh>();
  const auto plug = line->level65TargetXanh2A;
  if (!line->object()->IsActive() ||
      std::abs(line->object()->Position().y - line->yTarget) > 0.01f) {
    return hand.Wait(0.3f);
  }
  if (!plug->isLocked && !Made(Xanh2A)) {
    hand.DragOnto(plug, See("/Clip/Lock")->Position2D());
    return hand.Wait(0.4f);
  }
  const auto socket = End(Xanh2B);
  const float top = socket->limits[0] + socket->object()->Parent()->Position().y - kInside / 2;
  const Vec2 pins = At(plug) - Vec2(0, kPinsBelow);
  CarrySocket(hand, socket, Vec2(pins.x, std::min(pins.y - 0.25f, top)));
}

}  // namespace

KK_SOLVER("Level65", Solve);

}  // namespace kk::Tarrow::Game::Level65
