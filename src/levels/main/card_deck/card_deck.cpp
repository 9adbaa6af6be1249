/*
 * Registers the level class, which adds nothing to LevelBase.
 */
#include "levels/main/card_deck/card_deck.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Level67_SortCardDeck, LevelBase);

}  // namespace kk
