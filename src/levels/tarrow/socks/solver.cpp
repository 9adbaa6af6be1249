/*
 * Goes through the slots and drags the right sock that matches the left one onto the place beside
 * it; the drop swaps out what hung there, so left socks stay put.
 */
#include "playtest/solver.h"

#include "levels/tarrow/socks/socks.h"

namespace kk::Tarrow::Game::Level9 {
namespace {

// Brings each left sock its partner.
void Solve(Hand& hand) {
  for (const auto& [slot, pair] : See<Level9>()->dictSocks) {
    const auto& [left, right] = pair;
    for (const auto sock : SeeAll<Level9Sock>()) {
      const bool partner = sock->sockAlign == SockAlign::Right && sock->sockColor == left.sockColor;
      if (partner && sock->intPositionIndex != slot) hand.DragOnto(sock, right.position);
    }
  }
}

}  // namespace

KK_SOLVER("Level9", Solve);

}  // namespace kk::Tarrow::Game::Level9
