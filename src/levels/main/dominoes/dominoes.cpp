/*
 * Builds a row of dominoes, lets loose pieces be dragged about, and runs the topple from the first
 * press to the checkpoint. LevelConfig makes the row anew at the start and for each reset.
 * isStartMiniGame on Level16 divides the phases: until it is set, loose pieces can be dragged and
 * a domino hit by a Player object asks for a reset; afterwards dragging is ignored and such hits
 * refill the countdown. When that runs out the replay object shows, and a press on either end
 * domino leads through ResetLevel back to the first phase.
 */
#include "levels/main/dominoes/dominoes.h"

#include "engine/base/random.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/solid.h"
#include "engine/scene/describe.h"
#include "levels/main/common/plane_pointer.h"

namespace kk {
namespace {

constexpr float kPushForce = 1000;   // against the first domino's right, high on its side
constexpr float kPushHeight = 0.5f;  // above its foot
constexpr float kModelHeight = 0.5f;
constexpr float kModelScale = 50;
constexpr float kResetSeconds = 1;
const char* const kPlayer = "Player";

// The first solid of a look takes the domino's colours.
void Paint(Ref<Object> model, const std::vector<Material>& materials) {
  const Ref<Solid> solid = model->GetInChildren<Solid>();
  if (solid && !materials.empty()) solid->material = materials.front();
}

}  // namespace

KK_CLASS(LevelConfig, Component, isShowNodes, dominoBasePrefab, dominoPrefabs, materialDominoStart,
         materialDominoEnd, materialDominoNormal, notePoints, noteRotations, checkpoint, guide,
         SaveNotes);
KK_CLASS(Level16, LevelBase, isStartMiniGame, correctSound, wrongSound, clickSound, maxTime,
         replayObject, countdown, levelConfig, dominoSelect, ResetLevel, OnDominoHit);
KK_CLASS(DominoController, Component, isStart, isEnd, colCheckpoint, ResetLevel);
KK_CLASS(DragableObject3D, Component);

void LevelConfig::OnStart() { SaveNotes(); }

void LevelConfig::SaveNotes() {
  // The guide keeps its place on the first domino, which it would otherwise leave where it fell.
  if (guide) guide->SetParent({}, false);
  // The guide has to be detached before this loop, or it would be destroyed along with the first
  // domino, its parent.
  for (const Ref<Object> child : object()->Children()) DestroyNow(child);

  const size_t count = notePoints.size();
  // Spare rotations are ignored, but too few would send the index in the loop below past the end.
  if (noteRotations.size() < count) {
    Fail("{} note points, but only {} note rotations", count, noteRotations.size());
  }
  for (size_t i = 0; i < count; ++i) {
    const Ref<Object> domino =
        Instantiate(dominoBasePrefab->object(), notePoints[i], noteRotations[i], object());
    domino->name = "Domino " + std::to_string(i);
    Ref<Object> model;
    if (!dominoPrefabs.empty()) {
      const int pick = Random().Range(0, static_cast<int>(dominoPrefabs.size()));
      model = Instantiate(dominoPrefabs[pick], domino);
      model->SetLocalPosition(Vec3(0, kModelHeight, 0));
      model->SetLocalScale(kModelScale);
    }
    const Ref<DominoController> controller = domino->Get<DominoController>();
    if (i == 0) {
      controller->isStart = true;
      controller->isEnd = false;
      if (model) Paint(model, materialDominoStart);
      if (guide) guide->SetParent(domino, false);
    } else if (i == count - 1) {
      controller->isEnd = true;
      controller->colCheckpoint = checkpoint;
      if (model) Paint(model, materialDominoEnd);
    } else {
      controller->isStart = controller->isEnd = false;
      if (model) Paint(model, materialDominoNormal);
    }
  }
}

void Level16::OnStart() {
  LevelBase::OnStart();
  isStartMiniGame = false;
  countdown = maxTime;
  // These three lists run parallel to dominoSelect: Reset uses one index for them all, so each
  // piece adds an entry to each, even where no body is found.
  dominoSelectPos.clear();
  dominoSelectRot.clear();
  dominoSelectRb.clear();
  for (const Ref<Object>& piece : dominoSelect) {
    dominoSelectPos.push_back(piece->Position());
    dominoSelectRot.push_back(piece->Rotation());
    dominoSelectRb.push_back(piece->GetInChildren<Rigidbody3D>());
  }
}

void Level16::OnUpdate() {
  if (isEndingGame || !isStartMiniGame) return;
  // With maxTime at 5, a last hit 3 s into the run shows the replay object about 8 s in.
  if (countdown <= 0) {
    replayObject->SetActive(true);
  } else {
    countdown -= Time::Delta();
  }
}

void Level16::ResetLevel() {
  // Several collisions may ask for a reset within the same second. The flag stays up until Reset
  // has finished, so one routine runs at a time.
  if (startReset) return;
  startReset = true;
  Start(Reset());
}

Routine Level16::Reset() {
  co_await Seconds(kResetSeconds);
  isStartMiniGame = false;
  levelConfig->SaveNotes();
  for (size_t i = 0; i < dominoSelect.size(); ++i) {
    dominoSelect[i]->SetPosition(dominoSelectPos[i]);
    dominoSelect[i]->SetRotation(dominoSelectRot[i]);
    if (const Ref<Rigidbody3D> body = dominoSelectRb[i]) {
      // Moving a body does not stop it: a piece that was falling would carry on from its old place
      // with the speed it had.
      body->SetVelocity(Vec3(0));
      body->SetAngularVelocity(Vec3(0));
    }
  }
  replayObject->SetActive(false);
  countdown = maxTime;
  startReset = false;
}

void DominoController::OnStart() {
  audioSource = Get<AudioSource>();
  rb = Get<Rigidbody3D>();
  mLevel = FindFirst<Level16>();
}

bool DominoController::MayStartOver() const {
  return mLevel->isStartMiniGame && !mLevel->isEndingGame && mLevel->replayObject->IsActive() &&
         !mLevel->isStartReset();
}

void DominoController::OnPointerDown() {
  audioSource->PlayOneShot(mLevel->clickSound);
  if (isStart && !mLevel->isStartMiniGame) {
    // Set before the push, so that the hits that follow count as the run; OnCollisionEnter could
    // otherwise answer them with a reset.
    mLevel->isStartMiniGame = true;
    const Ref<Object> self = object();
    rb->AddForceAtPosition(-kPushForce * self->Right(),
                           self->Position() + kPushHeight * self->Up());
  } else if ((isStart || isEnd) && MayStartOver()) {
    audioSource->PlayOneShot(mLevel->wrongSound);
    mLevel->ResetLevel();
  }
}

void DominoController::OnCollisionEnter(const Collision3D& collision) {
  const bool byPlayer = collision.object && collision.object->tag == kPlayer;
  if (mLevel->isStartMiniGame) {
    audioSource->Play();
    if (byPlayer) mLevel->OnDominoHit();
  } else if (byPlayer && !mLevel->isStartReset()) {
    audioSource->PlayOneShot(mLevel->wrongSound);
    mLevel->ResetLevel();
  }
  // Tested apart from the branches above: what the last domino strikes needs no Player tag here,
  // but it must be the very collider that SaveNotes handed over.
  if (isEnd && collision.collider == colCheckpoint) {
    audioSource->PlayOneShot(mLevel->correctSound);
    mLevel->EndGame();
  }
}

void DragableObject3D::OnStart() {
  mCollider = Get<Collider3D>();
  rb = Get<Rigidbody3D>();
  mLevel = FindFirst<Level16>();
}

Vec3 DragableObject3D::GetMouseAsWorldPoint() const { return PointerOnPlane(mZCoord); }

void DragableObject3D::OnPointerDown() {
  if (mLevel->isStartMiniGame) return;
  mZCoord = Camera::Main()->WorldToScreen(object()->Position()).z;
  mOffset = object()->Position() - GetMouseAsWorldPoint();
  // Kinematic, the piece follows the pointer without gravity or pushes; as a trigger it passes
  // through the row instead of knocking it over. OnPointerUp undoes both.
  rb->isKinematic = true;
  mCollider->isTrigger = true;
}

void DragableObject3D::OnPointerDrag() {
  if (mLevel->isStartMiniGame) return;
  Vec3 position = GetMouseAsWorldPoint() + mOffset;
  // At z 12 the piece is brought back by 0.8 to 11.2, with x and y kept.
  if (position.z > kFarthestZ) position -= (position.z - kFarthestZ) * Vec3(0, 0, 1);
  object()->SetPosition(position);
}

void DragableObject3D::OnPointerUp() {
  if (mLevel->isStartMiniGame) return;
  rb->isKinematic = false;
  mCollider->isTrigger = false;
}

}  // namespace kk
