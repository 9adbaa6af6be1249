#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "helpers.h"
#include "support/scene_test.h"

namespace kk {

// Scenes bind `/Probe/Probe.Note(text)` to the events that a test watches.
class Probe : public Component {
 public:
  void Note(std::string text) { notes += text; }

  std::string notes;
};

class ToolkitTest : public test::SceneTest {
 protected:
  // Loads these objects beside a camera, a Probe, a level and the audio manager. The sounds a, b
  // and c exist. `rest` is for the file's other sections.
  void Stage(const std::string& objects, const std::string& rest = "");

  // The pointer, in the world. Each call runs a frame.
  void Press(Vec2 point) { PressScreen(Camera::Main()->WorldToScreen(point)); }
  void Move(Vec2 point) { MoveScreen(Camera::Main()->WorldToScreen(point)); }

  // What happened since the last call.
  std::string TakeNotes() { return std::exchange(Find<Probe>("Probe")->notes, ""); }
  std::string TakeSounds() { return std::exchange(sounds_, ""); }

 private:
  std::string sounds_;
};

}  // namespace kk
