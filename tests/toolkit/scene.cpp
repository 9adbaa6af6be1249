/*
 * Prepares the scene that the toolkit tests share. Stage adds the clips and the sound listener
 * before it loads the objects, so sounds played while loading are collected too.
 */
#include "scene.h"

#include "core/level_base.h"

namespace kk {

// A level without the services that a real one starts.
class BareLevel : public LevelBase {
  void OnStart() override {}
};

KK_CLASS(BareLevel, LevelBase);
KK_CLASS(Probe, Component, Note);

void ToolkitTest::Stage(const std::string& objects, const std::string& rest) {
  for (const char* name : {"a", "b", "c"}) AddClip(name, 1);
  audio::SetListener([this](const audio::Played& played) { sounds_ += played.clip->name; });
  Load(R"(
objects:
  Camera: {z: -10, Camera: {orthographicSize: 8}}
  Probe: {Probe: {}, BareLevel: {}}
  Audio: {AudioManager: {}}
)" + objects +
       "\n" + rest);
}

}  // namespace kk
