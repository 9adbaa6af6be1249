// A bottle is shared between two cups: holding a cup has the bottle pour into it, and once the
// bottle is empty, the other cup. Both must end with half of it.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "toolkit/water.h"

namespace kk::Level11 {

class Cup;

class Stage : public LevelBase {
 public:
  Ref<QxWaterContainer2D> bottle;
  std::vector<Ref<Cup>> cups;      // exactly two
  float targetCupWaterAmount = 0;  // half of all the liquid, worked out at the start
  float snapThreshold = 0.05f;     // a fraction of the target, and then an amount
  bool isThrowingBottle = false;   // presses are ignored meanwhile

  void OnThrowBottle();  // the empty bottle is on its way out, for a second
  void CheckCups();      // the win: both cups within the threshold of half

 protected:
  void OnStart() override;
  void OnUpdate() override { CheckCups(); }

 private:
  Routine ThrowBottle();
};

// A cup that is filled while it is held: from the bottle while that holds any, else from the
// other cup.
class Cup : public QxWaterContainer2D {
 public:
  Ref<Stage> stage;
  Ref<Object> straw;   // shown when the cup is drunk
  Vec2 bottlePourPos;  // where a source pours from; x is the cup's own, y the scene's
  Ref<Cup> otherCup;   // linked at the start
  Ref<QxWaterContainer2D> pouringContainer;  // the source of the present press
  float suckDur = 3.8f;                      // seconds to drink it empty
  float suckDelay = 1.2f;                    // seconds before drinking starts

  void Suck();
  void OnMouseDown();
  void OnMouseUp();

 protected:
  void OnStart() override;

 private:
  Routine Drink();
};

}  // namespace kk::Level11
