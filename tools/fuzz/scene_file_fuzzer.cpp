// A scene file over the engine's components. It is refused, or else it runs and can be drawn;
// faults are allowed.

#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "fuzz/fuzzer.h"

namespace kk::fuzz {
namespace {

constexpr const char* kBundle = "common";
constexpr int kFrames = 3;
constexpr float kFrameSeconds = 0.02f;  // Each has a physics step.

void AddAssets(Package& package) {
  const std::vector<Vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const Rect bounds = Rect::FromCenter({0, 0}, {2, 2});
  const auto pixels = [] { return std::make_shared<const Bitmap>(Bitmap{1, 1, {0, 0, 0, 255}}); };
  package.Add(kBundle, std::make_shared<const SpriteData>(
                           SpriteData{.name = "Box",
                                      .texture = std::make_shared<Texture>(Texture{1, 1, pixels}),
                                      .uv = {0, 0, 1, 1},
                                      .bounds = bounds,
                                      .outline = {square}}));
  package.Add(kBundle, std::make_shared<const ClipData>(ClipData{"pop", 0.1f}));
  package.Add(kBundle, "Spot", {bounds, square});
}

}  // namespace

void Try(std::string_view input) {
  World world;
  AddAssets(world.package());
  try {
    world.LoadNow({"Fuzz", "scene", kBundle, "Fuzz.scene.yaml", std::string(input)},
                  LoadMode::Single);
  } catch (const Error&) {
    return;
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    world.Step(kFrameSeconds, [] { BuildFrame(540, 960); });
  }
}

}  // namespace kk::fuzz
