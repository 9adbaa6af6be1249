/*
 * Lets the player carry groceries to cells of their kind and ends the level when the cells are
 * full. A release looks for a fitting cell, which marks itself occupied and tells the item its new
 * id; the item then glides to its place, new or old, and the win is checked. Occupancy is held
 * twice, as `status` in the cell and `cellID` in the item, and ChangeCell is what keeps the two in
 * step, so neither should be changed alone.
 */
#include "levels/tarrow/groceries/groceries.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game {
namespace Level45 {
namespace {

constexpr float kReach = 1.0f;     // how near a cell an item must be dropped
constexpr float kGlideSpeed = 20;  // units a second
constexpr float kLift = 1, kLiftSeconds = 0.1f;
constexpr float kHeldZ = -9;
constexpr int kWinDelayMs = 1000;
constexpr std::array kWaitingForBox{2, 3};  // the cells that stand on the box
constexpr const char* kBox = "box4";
constexpr const char* kDoor = "door";

}  // namespace

KK_ENUM(CellItem, Bottle, FastFood, Milk, BoxRice, Oil, Chocolate);
KK_RECORD(Level45CellConfig, cellID, pos, status, cellItem);
KK_CLASS(Level45Cell, Component, level45CellConfig);
KK_CLASS(Level45CellPriority, Level45Cell, cellPrority);
KK_CLASS(Level45Item, Component, cellItem, cellID, sfxPut);
KK_CLASS(Level45, TarrowLevelBase, audioClips, level45Cells, isActiveTouch, cellExp, CreateLevel);

// --- Cells ---

void Level45Cell::OnStart() { level45 = StageLevel<Level45>(); }

// A yes or no, not a length, and depth is ignored. A drop 0.6 across and 0.7 up from the cell is
// about 0.92 away and counts; 0.8 and 0.8 is about 1.13 and does not.
bool Level45Cell::Distance(Vec2 posItemDrop) const {
  return Length(Vec2(level45CellConfig.pos) - posItemDrop) < kReach;
}

void Level45Cell::Init(int cellID, CellItem cell, Vec3 position) {
  level45CellConfig = {.cellID = cellID, .pos = position, .status = false, .cellItem = cell};
  object()->name = "Cell" + EnumName(cell) + "-" + std::to_string(cellID);
  object()->SetPosition(position);
}

void Level45Cell::SetItemToCell(Ref<Object> item) {
  const int id = level45CellConfig.cellID;
  if (std::ranges::find(kWaitingForBox, id) != kWaitingForBox.end()) {
    const auto box = FindObject(std::string("/Stage/") + kBox);
    // Returning here leaves the item's `cellID` and the cell's `status` alone, so the Summon that
    // follows takes the item back to where it came from.
    if (box && box->Get<Level45Item>()->cellID == -1) return;
  }
  level45CellConfig.status = true;
  item->Get<Level45Item>()->ChangeCell(id);
}

void Level45CellPriority::SetItemToCell(Ref<Object> item) {
  const auto takeFirstFree = [&] {
    // The bound leaves out the last id, which is kept as the fallback, and i + 1 also holds for an
    // empty list, where size() - 1 would wrap.
    for (size_t i = 0; i + 1 < cellPrority.size(); ++i) {
      const auto cell = level45->GetLevel45Cell(cellPrority[i]);
      if (!cell || cell->level45CellConfig.status) continue;
      cell->level45CellConfig.status = true;
      item->Get<Level45Item>()->ChangeCell(cellPrority[i]);
      return true;
    }
    return false;
  };
  if (cellPrority.empty() || takeFirstFree()) return;
  if (const auto last = level45->GetLevel45Cell(cellPrority.back())) {
    last->level45CellConfig.status = true;
    item->Get<Level45Item>()->ChangeCell(cellPrority.back());
  }
  // Moving to the last cell has freed the item's former one. If that one is in the list, this pass
  // takes it again and frees the last cell, so the item stays where it was. An item from elsewhere
  // finds nothing free and remains in the last cell.
  takeFirstFree();
}

// --- Groceries ---

void Level45Item::OnStart() {
  level45 = StageLevel<Level45>();
  sprItem = Get<SpriteRenderer>();
  if (cellID == -1) {
    lastPos = object()->Position();
  } else {
    // The lookup is used unchecked, so an id set in the scene must belong to a cell in the level's
    // list. The cell's `status` is not set here and has to be set in the scene as well.
    lastPos = level45->GetLevel45Cell(cellID)->level45CellConfig.pos;
    level45->StartTask(Glide(false));
  }
}

void Level45Item::ChangeCell(int newCellID) {
  // Must come before the new id is stored, or the wrong cell would be freed. An item that was in
  // no cell has -1, which matches none, and frees nothing.
  level45->RemoveItemFromCell(cellID);
  cellID = newCellID;
}

void Level45Item::Summon() {
  // An item that found no cell keeps its earlier `lastPos`, so the same glide serves as placing
  // and as going back.
  if (cellID != -1) {
    if (const auto cell = level45->GetLevel45Cell(cellID)) lastPos = cell->level45CellConfig.pos;
  }
  level45->StartTask(Glide(true));
}

Routine Level45Item::Glide(bool sound) {
  // Ten units take half a second. The length is measured flat, but the move goes to the full
  // `lastPos` and so also undoes the depth given while the item was held.
  const float seconds = Length(Vec2(lastPos) - object()->Position2D()) / kGlideSpeed;
  // A lift still under way would outlast a short glide and leave the item floating above its place.
  tween::Kill(object());
  tween::Move(object(), lastPos, seconds);
  if (!sound) co_return;
  // The sound waits for the landing: a glide of 0.5 seconds is 500 ms.
  co_await Delay(static_cast<int>(seconds * 1000));
  AudioManager::PlaySFX(sfxPut, 1);
}

// --- The level ---

void Level45::OnStart() {
  TarrowLevelBase::OnStart();
  isActiveTouch = true;
}

Ref<Level45Cell> Level45::GetLevel45Cell(int cellID) const {
  for (const auto& cell : level45Cells) {
    if (cell->level45CellConfig.cellID == cellID) return cell;
  }
  return {};
}

void Level45::RemoveItemFromCell(int cellID) {
  if (const auto cell = GetLevel45Cell(cellID)) cell->level45CellConfig.status = false;
}

void Level45::BeganEvent(Vec2 vPos) {
  if (!isActiveTouch) return;
  // Played before the pick, so a press on empty space is heard too.
  AudioManager::PlaySFX(audioClips.at(0), 1);
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected || gobTouchSelected->name == kDoor) return;
  tween::MoveY(gobTouchSelected, gobTouchSelected->Position().y + kLift, kLiftSeconds);
}

void Level45::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (gobTouchSelected) {
    const Vec3 delta = currentMovePost - lastMovePost;
    if (gobTouchSelected->name != kDoor) {
      const Vec3 at = gobTouchSelected->Position();
      // The held depth is set anew at each move; picking prefers the lowest z, so the carried item
      // comes before those behind it.
      gobTouchSelected->SetPosition(Vec3(at.x + delta.x, at.y + delta.y, kHeldZ));
    } else {
      gobTouchSelected->Get<Level3::Level45Door>()->OnMove(Vec3(delta.x, delta.y, kHeldZ));
    }
  }
  lastMovePost = currentMovePost;
}

void Level45::UpEvent(Vec2 vPos) {
  // Fetched before the base call at the end, which clears the selection. The door is no
  // Level45Item and passes straight through.
  if (const auto item = Selected<Level45Item>()) {
    const Vec2 p = item->object()->Position2D();
    for (const auto& cell : level45Cells) {
      const Level45CellConfig& config = cell->level45CellConfig;
      // The first match in list order wins, not the nearest, and the search stops there even if
      // the cell then refuses the item.
      if (cell->Distance(p) && config.cellItem == item->cellItem && !config.status) {
        cell->SetItemToCell(item->object());
        break;
      }
    }
    item->Summon();
    StartTask(CheckWin());
  }
  TarrowLevelBase::UpEvent(vPos);
}

Routine Level45::CheckWin() {
  const bool full = std::ranges::all_of(
      level45Cells, [](const auto& cell) { return cell->level45CellConfig.status; });
  if (!full) co_return;
  co_await Delay(kWinDelayMs);
  // Several drops within the delay can each start this task on a full board; the flag lets one of
  // them end the game.
  if (isWinLevel) co_return;
  isWinLevel = true;
  EndGame();
}

void Level45::CreateLevel() {
  const auto panel = FindObject("/CellPanel");
  // Ids follow the order of the stage's children, so the third and fourth groceries get 2 and 3,
  // the cells that wait for the box. Numbering restarts at 0 and the list is not cleared, so begin
  // with an empty one.
  int next = 0;
  for (const auto& child : FindObject("/Stage")->Children()) {
    const auto item = child->Get<Level45Item>();
    if (child->tag != "Tarrow" || !item) continue;
    const auto cell = Instantiate(cellExp, panel)->Get<Level45Cell>();
    cell->Init(next++, item->cellItem, child->Position());
    level45Cells.push_back(&*cell);
  }
}

}  // namespace Level45

namespace Level3 {

KK_CLASS(Level45Door, Component, limitX);

void Level45Door::OnMove(Vec3 pos) {
  // Moves add up on the local x: with a limit of 2.55, a door at 2.4 pushed by 0.3 stops at 2.55.
  // Height and depth are fixed below, whatever `pos` brings.
  const float x = std::clamp(object()->LocalPosition().x + pos.x, -limitX, limitX);
  object()->SetLocalPosition(Vec3(x, -5.71f, -2));
}

}  // namespace Level3
}  // namespace kk::Tarrow::Game
