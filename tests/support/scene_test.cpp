/*
 * Gives each test a world of its own, filled from memory or from the baked package, and moves it
 * on in fixed frames. Sprites, clips and documents go into one bundle, so that a scene loaded
 * afterwards can name them. Pointer input is posted first and then takes effect in the frame that
 * the same helper runs. Faults add up in the world, and those that no test has taken are reported
 * by the destructor.
 */
#include "support/scene_test.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace kk::test {
namespace {

constexpr const char* kBundle = "common";

}  // namespace

SceneTest::SceneTest() {
  log::SetListener([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
}

SceneTest::~SceneTest() {
  EXPECT_EQ(TakeFaults(), 0) << ::testing::PrintToString(world.FaultTexts());
  // The listener holds a pointer to this fixture, so it must go before the fixture does.
  log::SetListener({});
}

void SceneTest::UseContent() {
  // Found from the running binary and not from the working directory: build/tests/run mounts
  // build/bin/content.
  const auto tests = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  world.package().Mount(tests.parent_path() / "bin/content");
}

Sprite SceneTest::AddSprite(std::string name, Vec2 size, Vec2 at) {
  const auto white = [] {
    return std::make_shared<const Bitmap>(Bitmap{1, 1, {255, 255, 255, 255}});
  };
  const Vec2 half = size / 2.f;
  // The outline runs counterclockwise from the lower left corner. A size of (2, 2) gives (-1, -1),
  // (1, -1), (1, 1), (-1, 1).
  const auto sprite = std::make_shared<const SpriteData>(
      SpriteData{.name = std::move(name),
                 .texture = std::make_shared<Texture>(Texture{1, 1, white}),
                 .uv = {0, 0, 1, 1},
                 .bounds = Rect::FromCenter({0, 0}, size),
                 .drawnAt = at,
                 .outline = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}});
  world.package().Add(kBundle, sprite);
  return sprite;
}

AudioClip SceneTest::AddClip(std::string name, float seconds) {
  const auto clip = std::make_shared<const ClipData>(ClipData{std::move(name), seconds});
  world.package().Add(kBundle, clip);
  return clip;
}

void SceneTest::AddDocument(std::string kind, std::string name, std::string text) {
  // The name is copied, not moved, because the file path is built from it as well.
  world.package().Add(Document{name, kind, kBundle, name + "." + kind + ".yaml", std::move(text)});
}

void SceneTest::Load(std::string text) {
  world.LoadNow({"Test", "scene", kBundle, "Test.scene.yaml", std::move(text)}, LoadMode::Single);
}

void SceneTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
}

// Rounds to the nearest whole frame: 0.4 seconds are 24 frames, and less than half a frame runs
// none.
void SceneTest::Pass(float seconds) { Step(RoundToInt(seconds / kFrame)); }

Ref<Object> SceneTest::Find(std::string_view path) {
  if (const Ref<Object> object = FindObject(path, Among::All)) return object;
  Fail("no object is called {}", path);
}

void SceneTest::PressScreen(Vec2 point) {
  // The move comes first, so that the button goes down at the new point and not at the old one.
  input::PostMove(point);
  input::PostButton(true);
  Step();
}

void SceneTest::MoveScreen(Vec2 point) {
  input::PostMove(point);
  Step();
}

void SceneTest::Release() {
  input::PostButton(false);
  Step();
}

int SceneTest::TakeFaults() {
  // With 3 faults already taken and 5 in the world, this returns 2 and remembers 5.
  const int before = std::exchange(takenFaults_, world.Faults());
  return world.Faults() - before;
}

}  // namespace kk::test
