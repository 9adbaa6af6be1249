#pragma once

namespace kk {

// The parts of a frame, in order. In each, the components' steps run first, then the systems,
// then the routines that wait for it.
enum class Phase {
  Load,       // Scenes that were asked for come in.
  Input,      // Pending start steps follow it.
  Interface,  // The interface takes its presses.
  Physics,    // None or more times a frame; Component::OnPhysicsStep
  Pointer,    // presses on colliders
  Update,     // Component::OnUpdate
  Routines,   // timers and service callbacks too
  Tweens,
  Animation,
  Late,        // Component::OnLateUpdate
  Present,     // layout, interpolation, particles, sound; drawing follows it
  EndOfFrame,  // Destruction follows it.
};

// Engine state that lives as long as the World, and may take part in its frames. World::Get makes
// each on first use.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase) {}
};

}  // namespace kk
