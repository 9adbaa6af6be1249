#pragma once

#include "engine/audio/audio.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"
#include "toolkit/helpers.h"

namespace kk::test {

// Scenes of 9 by 16 units around the origin, with a record of what is heard and felt.
class UtilitiesTest : public SceneTest {
 protected:
  UtilitiesTest() {
    audio::SetListener([this](const audio::Played& sound) { sounds.push_back(sound.clip->name); });
    haptics::SetDevice([this](const haptics::Pulse& pulse) { pulses.push_back(pulse); });
  }
  ~UtilitiesTest() override {
    audio::SetListener({});
    haptics::SetDevice({});
  }

  // Loads those objects beside the camera "Eye", and starts them.
  void Stage(const std::string& objects) {
    Load("objects:\n  Eye: {at: [0, 0, -10], Camera: {fit: [9, 16]}}" + objects);
    Step();
  }

  // In the world. Each runs a frame.
  void Press(Vec2 point) { PressScreen(Camera::Main()->WorldToScreen(point)); }
  void Move(Vec2 point) { MoveScreen(Camera::Main()->WorldToScreen(point)); }

  // Writes `name` into `events` whenever the event is raised.
  template <class... Args>
  void Record(Event<Args...>& event, std::string name) {
    event.Add([this, name](Args...) { events.push_back(name); });
  }

  std::vector<std::string> events, sounds;
  std::vector<haptics::Pulse> pulses;
};

inline auto IsNear(Vec2 point, float tolerance) { return IsAt(point.x, point.y, 0, 0, tolerance); }

}  // namespace kk::test
