/*
 * Runs the sock puzzle: a sock is picked up, dragged and dropped on a hanger, where it trades
 * places with the sock on the same side. OnStart files the scene's records in dictSocks by slot
 * and side, and from then on that map says what hangs where. A drop goes from UpEvent through
 * SwapAt to SwapInto, which rewrites two records; a sock that hits no hanger slides back to the
 * position its record keeps. The level ends at a release that finds every slot matched.
 */
#include "levels/tarrow/socks/socks.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level9 {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr int kHangingOrder = 0, kHeldOrder = 2;
constexpr float kFirstSwayDegrees = 5, kSwayDegrees = 3;
constexpr size_t kPickSound = 0, kDropSound = 1;

Tween SwayOnce(Ref<Object> sock, float mostDegrees) {
  const float degrees = Random().Range(-mostDegrees, mostDegrees);
  return tween::PunchRotation(sock, {0, 0, degrees}, Random().Range(1.f, 2.f), {.vibrato = 1});
}

}  // namespace

KK_ENUM(SockColor, a1, a2, a3, a4, a5, a6, a7, a8, a9, none);
KK_ENUM(SockAlign, Left, Right);
KK_RECORD(SockObject, sockIndex, sockColor, sockAlign, sock, position);
KK_CLASS(Level9Sock, Component, intPositionIndex, sockColor, sockAlign);
KK_CLASS(Level9SockSocket, Component, sockSlot);
KK_CLASS(Level9, TarrowLevelBase, sockObjects, sockAudio, musicBG);

// The old tween is killed before Reback starts the flight, since a kill afterwards would stop the
// flight too. The position belongs to the place and not to the sock, so it stays as it is.
void SockObject::Set(Ref<Object> gobSock, int nextSockIndex) {
  log::Info("{} {}", gobSock->Path(), sockIndex);
  sockIndex = nextSockIndex;
  sock = gobSock;
  sockColor = sock->Get<Level9Sock>()->sockColor;
  tween::Kill(sock);
  Reback();
  sock->Get<Level9Sock>()->SetSocketIndex(nextSockIndex);
}

void SockObject::Reback() const { tween::Move(sock, position, kFlightSeconds); }

void Level9Sock::OnStart() {
  spriteRenderer = Get<SpriteRenderer>();
  Start(Sway());
}

Routine Level9Sock::Sway() {
  const Quat rest = object()->LocalRotation();
  co_await SwayOnce(object(), kFirstSwayDegrees);
  while (true) {
    object()->SetLocalRotation(rest);  // A swap cuts a sway short.
    const Tween sway = SwayOnce(object(), kSwayDegrees);
    co_await sway.Ease(Random().Range(0, 3) == 0 ? Ease::InOutQuad : Ease::Linear);
  }
}

void Level9Sock::SetSocketIndex(int socketIndex) {
  intPositionIndex = socketIndex;
  spriteRenderer->sortingOrder = kHangingOrder;
}

void Level9Sock::SelectSock() {
  spriteRenderer->sortingOrder = kHeldOrder;
  log::Info("spriteRenderer");
}

void Level9::OnStart() {
  TarrowLevelBase::OnStart();
  for (SockObject record : sockObjects) {
    record.position = record.sock->Position();
    const int slot = record.sock->Get<Level9Sock>()->intPositionIndex;
    // The first sock of a slot makes the entry and its partner finds it there; Place looks slots
    // up with at, which throws on a missing one.
    dictSocks.try_emplace(slot);
    // The side comes from the record here, but later lookups use the sock's own sockAlign, so the
    // two must agree in the scene data.
    Place(slot, record.sockAlign) = record;
  }
  AudioManager::PlayMusic(musicBG);
}

void Level9::BeganEvent(Vec2 vPos) {
  log::Info("selected sock");
  TarrowLevelBase::BeganEvent(vPos);
  const auto sock = Selected<Level9Sock>();
  if (!sock) return RemoveSelected();

  _lastMovePost = lastMovePost;
  sock->SelectSock();
  AudioManager::PlaySFX(sockAudio.at(kPickSound), 1);
}

void Level9::MoveEvent(Vec2 vPos) {
  log::Info("Move sock");
  TarrowLevelBase::MoveEvent(vPos);
  if (gobTouchSelected) gobTouchSelected->Translate(currentMovePost - _lastMovePost);
  _lastMovePost = currentMovePost;
}

void Level9::UpEvent(Vec2 vPos) {
  log::Info("upevent sock");
  // A hanger whose number is not in dictSocks makes at throw in SwapInto before any record
  // changes; the sock is then still selected, and goes home below.
  try {
    SwapAt(vPos);
  } catch (const std::exception& error) {
    log::Info("{}", error.what());
  }
  if (const auto sock = Selected<Level9Sock>()) {
    Place(sock->intPositionIndex, sock->sockAlign).Reback();
    LetGo();
  }
  if (AllPaired()) {
    AudioManager::StopMusic();
    EndGame();
  }
  TarrowLevelBase::UpEvent(vPos);
}

SockObject& Level9::Place(int slot, SockAlign side) {
  return dictSocks.at(slot).at(static_cast<size_t>(side));
}

void Level9::SwapAt(Vec2 vPos) {
  for (const RaycastHit2D& hit : PickAll(vPos)) {
    const auto target = hit.collider->object();
    // Tested at each hit, because a swap lets the sock go: overlapping colliders still give one
    // swap.
    if (gobTouchSelected && target->name.find("SocketCollider") != std::string::npos) {
      SwapInto(target->Parent()->Get<Level9SockSocket>()->sockSlot);
    }
  }
}

void Level9::SwapInto(int to) {
  const auto sock = Selected<Level9Sock>();
  const int from = sock->intPositionIndex;
  // Read before the first Set overwrites it. With a1 in slot 1 and a2 in slot 2, dropping a1 on 2
  // puts a1 in 2 and then a2 in 1. If `to` equals `from`, both calls set the same sock, which just
  // flies home.
  const auto other = Place(to, sock->sockAlign).sock;
  log::Info("nextSockSwapIndex:{} selectedSockIndex:{}", to, from);
  // Noted before the swap, so that only a slot that turns into a pair cheers, not one that was a
  // pair already.
  const bool wasPaired = Paired(to), wasPairedFrom = Paired(from);
  Place(to, sock->sockAlign).Set(gobTouchSelected, to);
  Place(from, sock->sockAlign).Set(other, from);
  LetGo();
  if (!wasPaired && Paired(to)) Cheer(to);
  if (from != to && !wasPairedFrom && Paired(from)) Cheer(from);
  log::Info("swap done");
}

void Level9::LetGo() {
  RemoveSelected();
  AudioManager::PlaySFX(sockAudio.at(kDropSound), 1);
}

bool Level9::Paired(int slot) const {
  // Unpacks the array by side: Left is 0 and Right is 1.
  const auto& [left, right] = dictSocks.at(slot);
  return left.sockColor == right.sockColor;
}

// A hanger that has just become a pair sparkles and chimes, if the scene gave it a "Cheer".
void Level9::Cheer(int slot) {
  const auto hangers = FindAll<Level9SockSocket>();
  const auto hanger = std::ranges::find(hangers, slot, &Level9SockSocket::sockSlot);
  if (hanger == hangers.end()) return;
  const auto cheer = (*hanger)->object()->Find("Cheer");
  if (!cheer) return;
  if (const auto sparkles = cheer->Get<ParticleSystem>()) sparkles->Play();
  if (const auto chime = cheer->Get<AudioSource>()) chime->Play();
}

bool Level9::AllPaired() const {
  return std::ranges::all_of(dictSocks, [](const auto& slot) {
    const auto& [left, right] = slot.second;
    return left.sockColor == right.sockColor;
  });
}

}  // namespace kk::Tarrow::Game::Level9
