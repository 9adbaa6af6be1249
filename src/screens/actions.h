// What the buttons of several screens do.
#pragma once

#include <functional>

namespace kk {

inline constexpr char kHomeScene[] = "Home";

void PlayClick();

// Plays a rewarded video. Once it is watched through, `putAway` hides what offered the skip, and
// the level ends as if solved.
void SkipLevelForVideo(std::function<void()> putAway);

}  // namespace kk
