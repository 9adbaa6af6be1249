/*
 * Plays the phone level one tap at a time, choosing each tap afresh from what the display and the
 * note show.
 */
#include "playtest/solver.h"

#include "levels/main/phone/phone.h"

namespace kk {
namespace {

size_t NextKey(std::string_view dialled) {
  constexpr std::string_view kNumber = Level15::REQUIRE_PHONE_NUMBER;
  // The full number must be tested first, since it is also a prefix of itself and would index past
  // the end below. "0533" leads to key 2, and "0534" to delete.
  if (dialled == kNumber) return Level15::kCallKey;
  if (!kNumber.starts_with(dialled)) return Level15::kDeleteKey;
  return kNumber[dialled.size()] - '0';
}

void Solve(Hand& hand) {
  const auto note = See<PhoneNote>();
  const auto level = See<Level15>();
  // Stays false until the fade has fully ended.
  const bool canReadNumber = note->phoneNoteRequired->color.a == 1;
  if (canReadNumber) {
    hand.Tap(level->phoneButtons.at(NextKey(level->inputTxT->text)));
  } else {
    hand.Tap(note);
  }
}

}  // namespace

KK_SOLVER("Level15", Solve);

}  // namespace kk
