// Small questions to the platform, and requests of it.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace kk::QxUtils {

void LoadNextScene();  // in build order; the first follows the last

// Names the terminal, when the game runs without a window.
void SetWindowTitle(const std::string& title);

bool isOnEditor();

// The device's attitude, in the world's left-handed axes.
Quat GetGyro();

}  // namespace kk::QxUtils
