#include <algorithm>

#include "levels/main/key_chains/key_chains.h"
#include "playtest/solver.h"

namespace kk {
namespace {

int TeethOf(Ref<const KeyChain> chain) {
  return static_cast<int>(chain->object()->Find("Key")->Get<KeyObject>()->keyNumber);
}

// The hook on which `chain` belongs, counting from the left: the keys go up from the left, on
// the first hooks of the row.
template <class Level>
void HangInOrder(Hand& hand) {
  const auto level = See<Level>();
  std::vector<Ref<const KeyChain>> chains{level->keyChains.begin(), level->keyChains.end()};
  std::ranges::sort(chains, {}, TeethOf);
  for (size_t i = 0; i < chains.size(); ++i) {
    const Vec2 hook = level->hangers[i]->Position2D() - Vec2(0, KeyChainLevel::kHookDrop);
    const auto chain = chains[i];
    if (chain->Hanged() && Distance(chain->object()->Position2D(), hook) < 0.05f) continue;
    hand.DragOnto(chain, hook);
    hand.Wait(0.4f);
  }
}

// Five keys rising along each row: the lowest numbers on the top row, the rest below, each on the
// first five hooks of its row.
void HangInRows(Hand& hand) {
  const auto level = See<SpecialLevel33>();
  std::vector<Ref<const KeyChain>> chains{level->keyChains.begin(), level->keyChains.end()};
  std::ranges::sort(chains, {}, TeethOf);
  const size_t inARow = SpecialLevel33::kKeysInARow;
  const size_t hooksInARow = level->hangers.size() / 2;
  for (size_t i = 0; i < chains.size(); ++i) {
    const auto& hookObject = level->hangers[i / inARow * hooksInARow + i % inARow];
    const Vec2 hook = hookObject->Position2D() - Vec2(0, KeyChainLevel::kHookDrop);
    const auto chain = chains[i];
    if (chain->Hanged() && Distance(chain->object()->Position2D(), hook) < 0.05f) continue;
    hand.DragOnto(chain, hook);
    hand.Wait(0.4f);
  }
}

}  // namespace

KK_SOLVER("Level59", HangInOrder<Level33New>);
KK_SOLVER("SpecialLevel4", HangInRows);

}  // namespace kk
