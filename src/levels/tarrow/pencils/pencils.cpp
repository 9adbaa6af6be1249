/*
 * Runs a drag puzzle in which blunt pencils are pushed into a sharpener and then sorted over four
 * slots. A press goes through BeganEvent to the pencil's OnDrag, moves shift it, and OnUpdate
 * watches its tip until it reaches the hole; from there two timed routines, one on the pencil and
 * one on the level, run side by side. A release in UpEvent puts the pencil back or swaps it with
 * another slot's. A status is kept on the pencil and on its slot, so changes go through
 * SetPencilStatus, which writes both, redraws and checks for the win.
 */
#include "levels/tarrow/pencils/pencils.h"

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level46 {
namespace {

constexpr int kSettleMs = 100, kMaskDelayMs = 50;
constexpr float kSlotSeconds = 0.1f, kShadowTintSeconds = 0.01f;

// The way into the sharpener and out of it.
constexpr float kHoleReachSquared = 0.01f;
constexpr float kIntoHoleX = 2, kHoleY = 5.21f;
constexpr float kDropInSeconds = 0.2f, kSlideSeconds = 0.5f;
// The pencil has to stay in longer than Level46::Sharpening works. That takes at most 500 + 1000 +
// 16 * 80 = 2780 ms, so the shavings are done before the pencil slides out at 3200.
constexpr int kSharpeningMs = 3200, kComingOutMs = 500;

// The sharpener's work.
constexpr int kBusyOrder = 11, kRestingOrder = 9;
constexpr int kWindUpMs = 500, kFirstShavingMs = 1000, kShavingGapMs = 80, kNoShavingsMs = 1000;
constexpr float kHumSeconds = 3.5f;
constexpr Vec3 kShake{0.05f, 0.1f, 0};
constexpr float kHumIntensity = 0.1f, kHumSharpness = 0.1f;
constexpr int kShavingsPerPencil = 16;
constexpr float kShavingLeft = 0.24f, kShavingRight = 2.98f, kShavingTop = -2.11f,
                kShavingZ = -0.04f;
constexpr float kShavingFloor = -3.25f, kShavingLow = -0.2f, kShavingHigh = 0.1f,
                kShavingFallSeconds = 0.1f;

constexpr float kSwapReach = 0.6f;

bool InSlot(PencilStatus status) {
  return status == PencilStatus::Static || status == PencilStatus::StaticCompleted;
}

}  // namespace

KK_ENUM(PencilStatus, Static, Selected, GoingHolo, HoloCompleted, StaticCompleted,
        SelectedCompleted, HoloOuting);
KK_RECORD(PencilMask, pencilStatus, isHeaderPencil, layerOrder, spriteMaskInteraction,
          colorShadowPencil, sortingOrder);
KK_RECORD(PencilConfig, postStatic, index, gobPencil, pencilLength, pencilStatus);
KK_CLASS(Level46Pencil, Component, trTarget, srPencil, gobHeaderPencil, srPencialShaDow,
         sizeShadowPencil, smPencil, maskPencilPosX, posTargetHolo, isPencialSelected, pencilStatus,
         index, pencilDrag, pencilDrop);
KK_CLASS(Level46, TarrowLevelBase, trBox, srBoxLeft, audioClips, pencilMasks, pencilConfigs,
         isHoloFree, currentPencilSelected, PencilGoingToHolo, PencilQuitingHolo, BreakPencil);

// --- Slots ---

void PencilConfig::Init(int slot) {
  index = slot;
  // The resting place is read off the pencil that starts here, so the pencils must lie in their
  // slots when the level starts.
  postStatic = gobPencil->object()->Position();
  gobPencil->SetPenCilIndex(slot);
}

// Length and index are set before OnDrop, because OnDrop writes the new status to the slot that
// index names and so runs CheckWin on the lengths.
void PencilConfig::SetPencil(Ref<Level46Pencil> pencil, int length) {
  pencilLength = length;
  gobPencil = pencil;
  tween::Move(pencil->object(), postStatic, kSlotSeconds);
  pencil->SetPenCilIndex(index);
  pencil->OnDrop();
}

// --- A pencil ---

void Level46Pencil::OnStart() {
  level_ = StageLevel<Level46>();
  level_->StartTask(SettleAtStart());
}

// The wait gives Level46::OnStart time to fill dictPencilConfigs and hand out the indices;
// SetPencilStatus looks the slot up with at(), which throws if it is not there yet.
Routine Level46Pencil::SettleAtStart() {
  co_await Delay(kSettleMs);
  SetPencilStatus(PencilStatus::Static);
}

void Level46Pencil::SetPenCilIndex(int slot) { index = slot; }

void Level46Pencil::SetPencilStatus(PencilStatus status) {
  log::Error("pencilStatus: {}", EnumName(status));
  pencilStatus = status;
  level_->SetPencilStatus(index, status);
  GetAndApplyMaskConfig();
}

void Level46Pencil::GetAndApplyMaskConfig() { level_->StartTask(ApplyMask()); }

// The status is read after the wait, not when the task starts: after two changes within 50 ms,
// both tasks draw the later one.
Routine Level46Pencil::ApplyMask() {
  co_await Delay(kMaskDelayMs);
  const PencilMask& mask = level_->GetMaskConfigByStatus(pencilStatus);
  srPencil->sortingOrder = mask.layerOrder;
  gobHeaderPencil->Get<SpriteRenderer>()->sortingOrder = mask.layerOrder;
  gobHeaderPencil->SetActive(mask.isHeaderPencil);
  srPencil->maskInteraction = mask.spriteMaskInteraction;
  smPencil->frontSortingOrder = mask.sortingOrder.at(0);
  smPencil->backSortingOrder = mask.sortingOrder.at(1);
  tween::Color(srPencialShaDow, mask.colorShadowPencil, kShadowTintSeconds);
  const Vec2 size = sizeShadowPencil.at(pencilStatus == PencilStatus::StaticCompleted ? 1 : 0);
  srPencialShaDow->object()->SetLocalScale(Vec3(size, 1));
  // Relies on the enum's numbers: 3 to 6 count as sharp, HoloOuting (6) among them, so the mask
  // shifts as the pencil starts to come out.
  const bool sharp = static_cast<int>(pencilStatus) > static_cast<int>(PencilStatus::GoingHolo);
  const Vec3 at = smPencil->object()->LocalPosition();
  smPencil->object()->SetLocalPosition(Vec3(maskPencilPosX.at(sharp ? 1 : 0), at.y, at.z));
}

void Level46Pencil::OnDrag() {
  if (!level_->isHoloFree) return;
  log::Info("Drag: {}", EnumName(pencilStatus));
  switch (pencilStatus) {
    case PencilStatus::Static: SetPencilStatus(PencilStatus::Selected); break;
    case PencilStatus::GoingHolo:
    case PencilStatus::HoloOuting: level_->BreakPencil(); break;
    // A pencil fresh from the sharpener keeps its status while held; OnDrop then makes it
    // StaticCompleted, since anything but Static and Selected counts as sharp there.
    case PencilStatus::HoloCompleted: SetPencilStatus(PencilStatus::HoloCompleted); break;
    case PencilStatus::Selected:
    case PencilStatus::StaticCompleted:
    case PencilStatus::SelectedCompleted: SetPencilStatus(PencilStatus::SelectedCompleted); break;
  }
  isPencialSelected = true;
  AudioManager::PlaySFX(pencilDrag, 1);
}

void Level46Pencil::OnMove(Vec3 pos) { object()->Translate(pos); }

void Level46Pencil::OnDrop() {
  isPencialSelected = false;
  const bool blunt = pencilStatus == PencilStatus::Static || pencilStatus == PencilStatus::Selected;
  SetPencilStatus(blunt ? PencilStatus::Static : PencilStatus::StaticCompleted);
  AudioManager::PlaySFX(pencilDrop, 1);
}

// Hands a held blunt pencil to the sharpener once its tip is within 0.1 units of the hole. An
// offset of (0.05, 0.08) gives 0.0025 + 0.0064 = 0.0089 and is taken; (0.1, 0.05) gives 0.0125 and
// is not.
void Level46Pencil::OnUpdate() {
  if (!isPencialSelected || !level_->isHoloFree) return;
  if (pencilStatus != PencilStatus::Static && pencilStatus != PencilStatus::Selected) return;
  const Vec2 tip(trTarget->Position());
  const Vec2 off = tip - posTargetHolo;
  if (off.x * off.x + off.y * off.y > kHoleReachSquared) return;

  // Cleared together with the blunt status, so that the next frame does not take the same pencil
  // in again.
  isPencialSelected = false;
  SetPencilStatus(PencilStatus::GoingHolo);
  level_->PencilGoingToHolo();
  level_->StartTask(Sharpen());
}

// targetX is fixed before the tweens move the pencil, so that it comes out at the x where it went
// in: taken at x = -1, it slides to -3 and returns to -1.
Routine Level46Pencil::Sharpen() {
  const float targetX = object()->Position().x - kIntoHoleX;
  tween::MoveY(object(), kHoleY, kDropInSeconds);
  tween::MoveX(object(), targetX, kSlideSeconds);

  co_await Delay(kSharpeningMs);
  SetPencilStatus(PencilStatus::HoloOuting);
  tween::MoveX(object(), targetX + kIntoHoleX, kSlideSeconds);

  co_await Delay(kComingOutMs);
  SetPencilStatus(PencilStatus::HoloCompleted);
  level_->PencilQuitingHolo();
  object()->SetParent(FindObject("/img_sharpenerPage_bg"));
}

// --- The level ---

void Level46::OnStart() {
  TarrowLevelBase::OnStart();
  isHoloFree = true;
  dictPencilMasks.clear();
  // Of two masks for one status the later wins; a status with none makes GetMaskConfigByStatus
  // throw.
  for (const PencilMask& mask : pencilMasks) dictPencilMasks[mask.pencilStatus] = mask;
  dictPencilConfigs.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // These point into pencilConfigs, so that vector needs four entries and must not grow or be
    // replaced while the level runs.
    dictPencilConfigs[slot] = &pencilConfigs.at(slot);
    dictPencilConfigs[slot]->Init(slot);
  }
}

const PencilMask& Level46::GetMaskConfigByStatus(PencilStatus status) const {
  return dictPencilMasks.at(status);
}

void Level46::BreakPencil() {
  RemoveSelected();
  currentPencilSelected = -1;
}

// Decides which pencil may be held. With all four in their slots it is the one pressed; once one
// is out, it is only that one, known by currentPencilSelected. If slot 2's pencil waits sharpened
// at the machine, a press on slot 0's is refused and one on slot 2's goes through.
void Level46::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (const auto held = Selected<Level46Pencil>()) {
    const PencilStatus status = dictPencilConfigs.at(held->index)->pencilStatus;
    if (status == PencilStatus::GoingHolo || status == PencilStatus::HoloOuting) RemoveSelected();
  }
  bool busy = false;
  for (const auto& [slot, config] : dictPencilConfigs) busy = busy || !InSlot(config->pencilStatus);
  log::Info("BeganEvent: {}", currentPencilSelected);

  const auto pencil = Selected<Level46Pencil>();
  if (!pencil) return RemoveSelected();
  if (!busy) {
    currentPencilSelected = pencil->index;
  } else if (pencil->index != currentPencilSelected) {
    return RemoveSelected();
  }
  pencil->OnDrag();
}

void Level46::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  // The shift is the step since the last move, so lastMovePost has to catch up afterwards, or
  // earlier steps would be added again.
  if (const auto pencil = Selected<Level46Pencil>()) pencil->OnMove(currentMovePost - lastMovePost);
  lastMovePost = currentMovePost;
}

// Settles the held pencil by its height alone. The first other slot whose resting y is less than
// 0.6 away swaps with it: let go at y = 1.5, it trades with a slot at 1.0 but not with one at 0.8.
// With none near, it goes back to its own slot.
void Level46::UpEvent(Vec2 vPos) {
  if (Selected<Level46Pencil>()) {
    PencilConfig& held = *dictPencilConfigs.at(currentPencilSelected);
    const float y = held.gobPencil->object()->Position().y;
    bool swapped = false;
    for (int slot = 0; slot < kSlots && !swapped; ++slot) {
      if (slot == currentPencilSelected) continue;
      PencilConfig& other = *dictPencilConfigs.at(slot);
      if (std::abs(other.postStatic.y - y) >= kSwapReach) continue;
      // Copied first, because the first SetPencil overwrites other.
      const auto heldPencil = held.gobPencil, otherPencil = other.gobPencil;
      const int heldLength = held.pencilLength, otherLength = other.pencilLength;
      // CheckWin runs inside this call, before the held slot is refilled. That slot still has the
      // status of a pencil in play, so a half-done swap cannot win.
      other.SetPencil(heldPencil, heldLength);
      held.SetPencil(otherPencil, otherLength);
      swapped = true;
    }
    if (!swapped) held.SetPencil(held.gobPencil, held.pencilLength);
    currentPencilSelected = -1;
  }
  TarrowLevelBase::UpEvent(vPos);
}

void Level46::PencilGoingToHolo() {
  isHoloFree = false;
  for (const auto& shaving : srBoxLeft) shaving->sortingOrder = kBusyOrder;
  // Hung under trBox, the pencil shakes along with it. This needs the selection, so it comes
  // before RemoveSelected; currentPencilSelected stays as it is, for Sharpening and for the next
  // press.
  if (const auto held = Selected<Level46Pencil>()) held->object()->SetParent(trBox);
  RemoveSelected();
  StartTask(Sharpening());
}

Routine Level46::Sharpening() {
  const int length = dictPencilConfigs.at(currentPencilSelected)->pencilLength;
  co_await Delay(kWindUpMs);

  AudioManager::PlaySFX(audioClips.at(0), 1);
  tween::PunchPosition(trBox, kShake, kHumSeconds, {.vibrato = 100, .elasticity = 1});
  haptics::PlayContinuous(kHumIntensity, kHumSharpness, kHumSeconds);
  co_await Delay(kFirstShavingMs);

  // Length 4 uses shavings 0 to 15 and length 3 uses 16 to 31, so srBoxLeft needs 32 entries.
  // Other lengths leave none and just wait.
  if (length == 4 || length == 3) {
    const size_t first = length == 4 ? 0 : kShavingsPerPencil;
    for (size_t i = first; i < first + kShavingsPerPencil; ++i) {
      const auto shaving = srBoxLeft.at(i)->object();
      shaving->SetActive(true);
      shaving->SetLocalPosition(
          Vec3(Random().Range(kShavingLeft, kShavingRight), kShavingTop, kShavingZ));
      tween::LocalMoveY(shaving, Random().Range(kShavingLow, kShavingHigh) + kShavingFloor,
                        kShavingFallSeconds);
      co_await Delay(kShavingGapMs);
    }
  } else {
    co_await Delay(kNoShavingsMs);
  }
  // The hum was started for 3.5 s, longer than the rest of this routine takes, so it has to be
  // stopped here.
  haptics::StopContinuous();
}

void Level46::PencilQuitingHolo() {
  for (const auto& shaving : srBoxLeft) shaving->sortingOrder = kRestingOrder;
  isHoloFree = true;
}

void Level46::SetPencilStatus(int pencilIndex, PencilStatus pencilStatus) {
  dictPencilConfigs.at(pencilIndex)->pencilStatus = pencilStatus;
  CheckWin();
}

// Passes when the lengths, in slot order, go by steps of one, up or down: 1, 2, 3, 4 and 4, 3, 2,
// 1 both count to four. With 1, 3, 2, 4 the 3 is skipped, the 2 counts, the 4 is skipped, and
// count stops at 2.
void Level46::CheckWin() {
  const PencilConfig& first = *dictPencilConfigs.at(0);
  if (first.pencilStatus != PencilStatus::StaticCompleted) return;
  const auto end = [](int length) { return length == 1 || length == 4; };
  if (!end(first.pencilLength) && !end(dictPencilConfigs.at(3)->pencilLength)) return;
  int count = 1, last = first.pencilLength;
  for (int slot = 1; slot < kSlots; ++slot) {
    const PencilConfig& config = *dictPencilConfigs.at(slot);
    if (config.pencilStatus != PencilStatus::StaticCompleted) continue;
    if (std::abs(config.pencilLength - last) != 1) continue;
    ++count;
    last = config.pencilLength;
  }
  if (count == kSlots && !isWinLevel) {
    // Later status changes come through here too; the flag keeps them from calling EndGame again.
    isWinLevel = true;
    EndGame();
  }
}

}  // namespace kk::Tarrow::Game::Level46
