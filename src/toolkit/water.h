// Liquid that is poured from one vessel into another. Amounts are areas, and shown as litres.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"

namespace kk {

class ParticleSystem;
class QxWaterFlow2D;

// A rectangular vessel. docs/components/toolkit.md shows the objects that a scene gives it.
class QxWaterContainer2D : public Component {
 public:
  Event<> onEmpty;
  bool flyOutOnEmpty = false;    // Once emptied, it stays where it poured.
  Ref<ParticleSystem> fxSplash;  // optional
  Ref<Renderer> waterRenderer;
  Ref<TextRenderer> txtWaterAmount;  // optional
  Ref<Object> center;                // where the search for the bottom starts; itself unless set
  LayerMask wallLayer{1u << 30};
  Ref<Object> waterFlowContainer;  // where a stream is made
  Vec2 flowSpawnOffset;
  Ref<Object> water;      // the surface, moved within a parent that stays upright
  Ref<Object> container;  // whose angle is the tilt
  float maxWaterLevel = 0.95f;
  float containerWidth = 1.33f, containerHeight = 2.4f;
  float containerArea = 1;   // worked out at creation
  float waterLevel = 0.25f;  // the filled fraction
  bool pourLeft = true;
  Ref<QxWaterFlow2D> waterFlowPrefab;
  Ref<Object> openEdge;  // the spout
  bool isPouring = false;
  std::vector<AudioClip> acMerge, acContact;
  Ref<AudioSource> asrc;

  float WaterAmount() const { return containerArea * waterLevel; }
  // What does not fit is lost. Ignored while the level is ending.
  void SetWaterAmount(float amount);

  // Moves to `targetPos`, and tilts and pours until it is stopped or empty or the receiver is full.
  void Pour(Vec3 targetPos, Ref<QxWaterContainer2D> toContainer);
  void StopPour();  // returns upright to where it was created

  void UpdateWaterLevel();  // brings the liquid and the label up to date
  bool IsWaterReachedEdge() const;
  float CalculateDistanceToBtmEdge() const;  // straight down; 0 when no wall is there

  void OnWaterFlowContact(Vec2 point);
  void OnWaterFlowEnd() { asrc->Stop(); }
  void OnEmpty() { onEmpty(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AdjustWaterLevel(float z);
  void ContinuePouring();
  void TurnTowardPourAngle();
  void StartFlow();

  float containerDiagonal = 0;  // half of it
  Vec3 oriPos;
  float rotateSpeed = 0;  // degrees a second
  Ref<QxWaterContainer2D> receiveContainer;
  Ref<QxWaterFlow2D> currentWaterFlow;
};

// A falling stream. Its head falls to the target's surface and fills it; its tail hangs at the
// source's spout while that pours, and then falls too. It is destroyed when the tail arrives.
class QxWaterFlow2D : public Component {
 public:
  Ref<TextRenderer> txtWaterAmount;  // optional
  Ref<LineRenderer> waterFlowLine;
  Ref<QxWaterContainer2D> targetContainer;
  Ref<QxWaterContainer2D> sourceContainer;  // Without one, call OnStopPouring before it first runs.
  Ref<Object> flowTail, flowHead;
  float transferSpeed = 1;  // litres a second

  float WaterAmount() const { return waterAmount; }  // in flight
  void SetWaterAmount(float amount);

  void OnStopPouring() { isPouring = false; }
  void DrawFlow();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void MoveHead();
  void MoveTail();
  float Portion(float available) const;  // what moves in this frame
  float TargetSurface() const { return targetContainer->water->Position().y; }

  float waterAmount = 0;
  bool isMerging = false;
  bool isPouring = true;
};

// Keeps the liquid that a Fill material draws level while its object tilts.
class BottleShaderController : public Component {
 public:
  Ref<Renderer> bottleMaterial;  // the renderer that has it
  float ratio = 1;

  void AdjustWaterRotation();

 protected:
  void OnUpdate() override { AdjustWaterRotation(); }
};

}  // namespace kk
