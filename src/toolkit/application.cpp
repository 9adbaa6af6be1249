/*
 * Passes small requests on to the scene list and the platform's host, and keeps no state.
 */
#include "toolkit/application.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace kk::QxUtils {

void LoadNextScene() {
  const int next = scenes::ActiveBuildIndex() + 1;
  scenes::Load(next < scenes::BuildCount() ? next : 0);
}

void SetWindowTitle(const std::string& title) {
  platform::Host& host = platform::CurrentHost();
  if (!host.HasWindow()) host.SetConsoleTitle(title);
}

bool isOnEditor() { return platform::IsEditor(); }

Quat GetGyro() {
  Quat attitude = platform::CurrentHost().Attitude();
  // A quaternion and its negative are the same rotation, so this equals negating x and y: a
  // mirroring along z.
  attitude.z = -attitude.z;
  attitude.w = -attitude.w;
  return attitude;
}

}  // namespace kk::QxUtils
