/*
 * Gives level builders numbered camera screenshots and a grid layout for demo effects. Capture
 * runs from a key or a direct call, while the grid is laid out by OnValidate, which OnEnable also
 * calls in the editor.
 */
#include "utilities/developer_tools.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/gpu/offscreen_context.h"
#include "engine/platform/platform.h"
#include "engine/render/frame.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(ExportPlayCameraToImage, Component, saveFolderPathFromAssets, filePrefix, fileCounter,
         screenshotKey, usedCamera, Capture);
KK_CLASS(DemoParticleOnStartEditor, Component, _nameOffset, _simulateTime);
KK_CLASS(DemoParticleGroup, Component, _isUseCustomLayout, _numColsCustom, _spacing,
         _isAutoUpdateLayoutOnValidate, _nameOffset, OnValidate, ShowName, HideName);
KK_CLASS(ScceneCollision2dFeedback, Component);
KK_CLASS(DrawGizmoOnParent, Component);

void ExportPlayCameraToImage::OnLateUpdate() {
  if (input::KeyState(screenshotKey).pressed) Capture();
}

void ExportPlayCameraToImage::Capture() {
  if (platform::DataFolder().empty()) Fail("there is no data folder to save an image in");
  // Nothing separates the first two parts, so the folder setting needs its own leading slash: a
  // data folder "/data" with the defaults gives "/data/Screenshots/screenshot0.png".
  const std::string path = fmt::format("{}{}/{}{}.png", platform::DataFolder(),
                                       saveFolderPathFromAssets, filePrefix, fileCounter);
  WriteFile(path, EncodePng(gpu::Capture(BuildFrame(*usedCamera))));
  log::Info("Saved image to {}", path);
  ++fileCounter;
}

void DemoParticleGroup::OnEnable() {
  demoParticles = object()->GetAllInChildren<DemoParticleOnStartEditor>();
  if (platform::IsEditor()) OnValidate();
}

void DemoParticleGroup::OnValidate() {
  if (!_isAutoUpdateLayoutOnValidate) return;
  // Gathered again because children may have come or gone since OnEnable.
  demoParticles = object()->GetAllInChildren<DemoParticleOnStartEditor>();
  const int columns = ColumnCount();
  for (int i = 0; i < std::ssize(demoParticles); ++i) {
    // Fills row by row through integer division: with 2 columns, index 3 lands in cell (1, 1).
    // Without children the column count can be 0, but then the loop does not run and nothing is
    // divided.
    const Vec2 cell(i % columns, i / columns);
    demoParticles[i]->object()->SetPosition(object()->Position() + Vec3(cell * _spacing, 0));
  }
}

int DemoParticleGroup::ColumnCount() const {
  const int count = static_cast<int>(demoParticles.size());
  // Five effects give a root of about 2.24, so 2 columns and 3 rows.
  if (!_isUseCustomLayout) return RoundToInt(std::sqrt(static_cast<float>(count)));
  return _numColsCustom < 1 ? count : _numColsCustom;
}

}  // namespace kk
