// A pantry to fill: each grocery is carried to a free place of its kind on the shelves. Some lie
// in the cupboard below, behind a sliding door; the noodle cups stand on the rice box.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game {
namespace Level45 {

enum class CellItem { Bottle = 0, FastFood = 1, Milk = 2, BoxRice = 3, Oil = 4, Chocolate = 5 };

struct Level45CellConfig {
  int cellID = 0;
  Vec3 pos;             // where its item rests, in the world
  bool status = false;  // occupied
  CellItem cellItem = CellItem::Bottle;
};

class Level45;

// A place on the shelves for one grocery of its kind.
class Level45Cell : public Component {
 public:
  Level45CellConfig level45CellConfig;
  Ref<Level45> level45;

  virtual void SetItemToCell(Ref<Object> item);  // the held item, dropped near it
  bool Distance(Vec2 posItemDrop) const;
  void Init(int cellID, CellItem cell, Vec3 position);

 protected:
  void OnStart() override;
};

// Passes an item on to the first free cell of its list.
class Level45CellPriority : public Level45Cell {
 public:
  std::vector<int> cellPrority;  // cell ids, in order; the last one takes what the others cannot

  void SetItemToCell(Ref<Object> item) override;
};

class Level45Item : public Component {
 public:
  CellItem cellItem = CellItem::Bottle;
  int cellID = -1;  // the cell it is in, if any
  AudioClip sfxPut;
  Ref<SpriteRenderer> sprItem;
  Vec3 lastPos;  // where it goes back to
  Ref<Level45> level45;

  void ChangeCell(int newCellID);
  void Summon();

 protected:
  void OnStart() override;

 private:
  Routine Glide(bool sound);
};

class Level45 : public TarrowLevelBase {
 public:
  std::vector<AudioClip> audioClips;  // 0: a press
  std::vector<Ref<Level45Cell>> level45Cells;
  bool isActiveTouch = false;
  Ref<Object> cellExp;  // a cell, for the layout tool to copy

  Ref<Level45Cell> GetLevel45Cell(int cellID) const;
  // The designer's layout tool: a cell under "CellPanel" for each grocery placed on the stage.
  void CreateLevel();
  void RemoveItemFromCell(int cellID);

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  Routine CheckWin();
};

}  // namespace Level45

namespace Level3 {

// The cupboard's sliding door, dragged sideways only.
class Level45Door : public Component {
 public:
  float limitX = 2.55f;

  void OnMove(Vec3 pos);
};

}  // namespace Level3
}  // namespace kk::Tarrow::Game
