// How a frame's logic grows with the scene. Ten times the objects should cost at most twelve times
// the time.
#include <benchmark/benchmark.h>

#include "engine/physics2d/collider.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

// Each step advances the world by the same 1/60 s, so the simulated work does not depend on how
// fast the machine runs the loop.
constexpr float kFrameSeconds = 1.f / 60;
constexpr int kColumns = 50;
constexpr float kSpacing = 3;  // wide enough that no two colliders touch

class Spinner : public Component {
 protected:
  // The turn is scaled by the frame's time, which makes it 90 per second about z at any step
  // length.
  void OnUpdate() override { object()->Rotate({0, 0, 90 * Time::Delta()}); }
};

class Ticker : public Component {
 protected:
  void OnStart() override { Start(Tick()); }

 private:
  // A wait of 0.1 s spans about six steps of 1/60 s, so in most frames a routine is only waiting
  // and is not resumed.
  Routine Tick() {
    while (true) co_await Seconds(0.1f);
  }
};

void Updates(Object& object) { object.Add<Spinner>(); }
void Routines(Object& object) { object.Add<Ticker>(); }
void Tweens(Object& object) { tween::Scale(&object, 1.2f, 1).Loops(Tween::kForever); }

void Triggers(Object& object) {
  object.Add<Spinner>();
  object.Add<Rigidbody2D>()->SetKinematic(true);
  object.Add<BoxCollider2D>()->isTrigger = true;
}

void FallingBodies(Object& object) {
  object.Add<Rigidbody2D>()->gravityScale = 0.001f;
  object.Add<CircleCollider2D>();
}

template <void (*Equip)(Object&)>
void Frame(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(); ++i) {
    const Ref<Object> object = Object::Create("Thing");
    // The integer division fills the grid row by row: object 120 takes column 20, row 2, and
    // stands at (60, 6).
    object->SetPosition(Vec2(i % kColumns, i / kColumns) * kSpacing);
    Equip(*object);
  }
  // One step runs before the timed loop, so work that only the first step has to do stays out of
  // the measurement.
  world.Step(kFrameSeconds);
  for ([[maybe_unused]] const auto iteration : state) world.Step(kFrameSeconds);
  // A fault in any step turns the result into an error, as a time measured with failing components
  // would mean nothing.
  if (world.Faults() > 0) state.SkipWithError(world.FaultTexts().front().c_str());
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Frame<Updates>)->Apply(Sizes);
BENCHMARK(Frame<Routines>)->Apply(Sizes);
BENCHMARK(Frame<Tweens>)->Apply(Sizes);
BENCHMARK(Frame<Triggers>)->Apply(Sizes);
BENCHMARK(Frame<FallingBodies>)->Apply(Sizes);

}  // namespace
}  // namespace kk

BENCHMARK_MAIN();
