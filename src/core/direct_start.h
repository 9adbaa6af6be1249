#pragma once

#include <string>

namespace kk {

// Goes straight to `scene` once the services of the first scene have started, past the loading
// screen and the slider. The caller loads the first scene as usual. An unknown name throws.
//
// A level's scene is started by the level flow, as the player would start it: at its position in
// the level map, or as its special level. A scene that the map leaves out borrows a position.
void StartDirectly(const std::string& scene);

}  // namespace kk
