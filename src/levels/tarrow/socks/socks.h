// Odd socks hang two by two on washing lines, and are swapped until every pair matches.
#pragma once

#include <array>
#include <map>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level9 {

enum class SockColor { a1, a2, a3, a4, a5, a6, a7, a8, a9, none };
enum class SockAlign { Left, Right };

// One side of a slot, and the sock that hangs there now.
struct SockObject {
  int sockIndex = 0;  // the slot
  SockColor sockColor = SockColor::a1;
  SockAlign sockAlign = SockAlign::Left;
  Ref<Object> sock;
  Vec3 position;

  void Set(Ref<Object> gobSock, int nextSockIndex);
  void Reback() const;
};

class Level9Sock : public Component {
 public:
  int intPositionIndex = 0;  // the slot that it is in
  SockColor sockColor = SockColor::a1;
  SockAlign sockAlign = SockAlign::Left;  // It never changes sides.
  Ref<SpriteRenderer> spriteRenderer;

  void SetSocketIndex(int socketIndex);
  void SelectSock();

 protected:
  void OnStart() override;

 private:
  Routine Sway();
};

// Takes drops on a child whose name contains "SocketCollider".
class Level9SockSocket : public Component {
 public:
  int sockSlot = 0;
};

class Level9 : public TarrowLevelBase {
 public:
  std::vector<SockObject> sockObjects;
  std::vector<AudioClip> sockAudio;  // picked, dropped
  AudioClip musicBG;
  std::map<int, std::array<SockObject, 2>> dictSocks;  // by slot, and then by side

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  SockObject& Place(int slot, SockAlign side);
  void SwapAt(Vec2 vPos);
  void SwapInto(int to);
  void LetGo();
  bool Paired(int slot) const;
  void Cheer(int slot);
  bool AllPaired() const;

  Vec3 _lastMovePost;
};

}  // namespace kk::Tarrow::Game::Level9
